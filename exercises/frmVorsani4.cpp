#include "frmVorsani4.h"

#include "Accessible.h"
#include "Twips.h"
#include "Vorsani4Model.h"

#include <QComboBox>

namespace vorsani {

namespace {
const SeriesLayout kLayout{
    .label3 = {240, 1080, 3780, 720},
    .cmdJuistX = 1320,
    .cmdVolgendeX = 1200,
    .cmdNogEensX = 960,
    .img01 = {4680, 120, 7215, 8175},
    .img01Border = false,
    .frame1X = 4080,
    .txtAntwoordX = 4200,
};
}

frmVorsani4::frmVorsani4(Vorsani4Model &model, QWidget *parent)
    : SeriesScreen(ScreenKind::Vorsani4, model, kLayout,
                   QStringLiteral("Klik op het pijltje en kies je antwoord uit de lijst:"), parent)
    , model(model)
{
    cboOpgave = new QComboBox(playArea());
    cboOpgave->setObjectName(QStringLiteral("cboOpgave"));
    cboOpgave->setGeometry(twRect(240, 1920, 3735, 405));
    cboOpgave->setFont(Font::arial(12).bold());
    setSpoken(cboOpgave, QStringLiteral("Kies je antwoord uit de lijst"),
              QStringLiteral("Pijltjes kiezen, Alt en pijltje omlaag opent de lijst"));
    markFocus(cboOpgave);
    connect(cboOpgave, &QComboBox::activated, this, &frmVorsani4::cboOpgave_Click);
    connect(&model, &Vorsani4Model::entriesChanged, this, &frmVorsani4::fillList);
    fillList();
    refresh();
}

void frmVorsani4::cboOpgave_Click(int index)
{
    model.pick(index);
}

void frmVorsani4::fillList()
{
    cboOpgave->clear();
    cboOpgave->addItems(model.entries());
    cboOpgave->setCurrentIndex(-1); // nothing chosen until the pupil picks
}

} // namespace vorsani
