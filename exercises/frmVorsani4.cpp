/*
 * Puts a drop-down list of answers and a picture timer on the shared series screen. Entries flow
 * from the model into the combo box at construction and again on entriesChanged; the pupil's
 * choice goes back as an index through pick(), and each timeout asks the model for the next
 * picture.
 */
#include "frmVorsani4.h"

#include "Accessible.h"
#include "Twips.h"
#include "Vorsani4Model.h"

#include <QComboBox>
#include <QTimer>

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

frmVorsani4 *frmVorsani4::open(Vorsani4Model &model, QWidget *parent)
{
    return openModel(model) ? new frmVorsani4(model, parent) : nullptr;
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
    // activated is emitted only for a choice made by the user, so the index changes that
    // fillList() makes never reach pick().
    connect(cboOpgave, &QComboBox::activated, this, &frmVorsani4::cboOpgave_Click);
    connect(&model, &Vorsani4Model::entriesChanged, this, &frmVorsani4::fillList);
    fillList();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(Vorsani4Model::Timer1Interval);
    connect(Timer1, &QTimer::timeout, this, &frmVorsani4::Timer1_Timer);
    Timer1->start();
    refresh();
}

void frmVorsani4::cboOpgave_Click(int index)
{
    model.pick(index);
}

void frmVorsani4::Timer1_Timer()
{
    model.nextPicture();
}

void frmVorsani4::fillList()
{
    cboOpgave->clear();
    cboOpgave->addItems(model.entries());
    // Adding items to an empty combo box makes the first one current, so this reset must come
    // after addItems().
    cboOpgave->setCurrentIndex(-1); // nothing chosen until the pupil picks
}

} // namespace vorsani
