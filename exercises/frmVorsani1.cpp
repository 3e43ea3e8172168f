// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmVorsani1.h"

#include "Accessible.h"
#include "Announcer.h"
#include "Twips.h"
#include "Vorsani1Model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorsani {

namespace {
const SeriesLayout kLayout{
    .label3 = {240, 1200, 4320, 420},
    .cmdJuistX = 2640,
    .cmdVolgendeX = 2520,
    .cmdNogEensX = 1080,
    .img01 = {4680, 0, 7335, 8415},
    .img01Border = true,
    .frame1X = 3840,
    .txtAntwoordX = 3960,
};
}

frmVorsani1::frmVorsani1(Vorsani1Model &model, QWidget *parent)
    : SeriesScreen(ScreenKind::Vorsani1, model, kLayout, QStringLiteral("Tik je antwoord in :"), parent)
    , model(model)
{
    lblAntwoord = label(playArea(), "lblAntwoord", QString(), TwRect{240, 1680, 4155, 540}, Font::arial(18).bold(),
                        Colour::DarkBlue, Qt::AlignCenter);
    lblAntwoord->setFrameShape(QFrame::Box);
    lblAntwoord->setLineWidth(px(1)); // grows with the screen, as the picture areas' borders do
    setFill(lblAntwoord, Colour::LightYellow); // a read-back, not a second box to type in

    cmdWissen = button(playArea(), "cmdWissen", QStringLiteral("Wissen"), {240, 2400, 1695, 855}, buttonFont());
    connect(cmdWissen, &QPushButton::clicked, this, &frmVorsani1::cmdWissen_Click);
    setTabOrder(cmdJuist, cmdWissen);
    // The box itself lies below the play area at the designed size; the caret shows here instead.
    showCaretWhileFocused(lblAntwoord, txtAntwoord);
    refresh();
}

void frmVorsani1::cmdWissen_Click()
{
    // The keyboard goes back first, so what is said follows the pupil to the emptied box.
    txtAntwoord->setFocus();
    model.clearAnswer();
    announce(this, QStringLiteral("Je antwoord is gewist."));
}

QString frmVorsani1::answeringKeys() const
{
    return QStringLiteral("Tik je antwoord in en druk op Enter: Enter kijkt het na, nog eens Enter geeft de "
                          "volgende vraag.");
}

void frmVorsani1::refresh()
{
    SeriesScreen::refresh();
    showFitted(lblAntwoord, model.lblAntwoord(), 18, lblAntwoord->width() - px(8));
    setSpoken(lblAntwoord, model.lblAntwoord());
    cmdWissen->setVisible(model.juistShown());
    cmdWissen->setEnabled(model.juistShown());
}

} // namespace vorsani
