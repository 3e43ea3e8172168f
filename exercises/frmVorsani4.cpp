// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmVorsani4.h"

#include "Accessible.h"
#include "Announcer.h"
#include "Twips.h"
#include "Vorsani4Model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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
    // From the answer box Tab goes to the list it is filled from, then to what judges it.
    setTabOrder(txtAntwoord, cboOpgave);
    setTabOrder(cboOpgave, cmdJuist);
    refresh();
}

void frmVorsani4::cboOpgave_Click(int index)
{
    model.pick(index);
    // An arrow on the closed list picks without a word of its own.
    if (index >= 0 && index < cboOpgave->count())
        announce(this, cboOpgave->itemText(index));
}

QString frmVorsani4::answeringKeys() const
{
    return QStringLiteral("Met Tab kom je bij de lijst: kies je antwoord met de pijltjes en druk op Enter: Enter "
                          "kijkt het na, nog eens Enter geeft de volgende vraag.");
}

void frmVorsani4::fillList()
{
    cboOpgave->clear();
    cboOpgave->addItems(model.entries());
    for (int i = 0; i < cboOpgave->count(); ++i)
        cboOpgave->setItemData(i, spokenText(cboOpgave->itemText(i)), Qt::AccessibleTextRole);
    cboOpgave->setCurrentIndex(-1); // nothing chosen until the pupil picks
}

} // namespace vorsani
