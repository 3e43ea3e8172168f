// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmKeuze.h"

#include "Accessible.h"
#include "Look.h"
#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "ScreenFrame.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vorsani {

// Builds the screen on which the pupil picks a direction, and carries that choice on to the
// exercise. The constructor needs pupil().Oefening to be set already, as the menu does before it
// opens this dialog. A click stores the direction in pupil().Richting at once; Sluiten then opens
// the exercise, so the two screens share nothing but the pupil's state.
frmKeuze::frmKeuze(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmKeuze"), QStringLiteral("  VORSANI  ----   KIES WELKE OEFENINGEN JE WIL :"),
                       parent)
{
    pictureArea(playArea(), "img01", {0, 0, 11970, 8430}, QStringLiteral("rome2.jpg"));

    struct Option {
        const char *name;
        const char *caption;
        TwRect where;
    };
    const Option options[] = {
        {.name = "opt1", .caption = "van decimale (Arabische) cijfers naar Romeinse cijfers",
         .where = {2280, 0, 7275, 315}},
        {.name = "opt2", .caption = "van Romeinse cijfers naar decimale (Arabische) cijfers",
         .where = {2280, 360, 7275, 330}},
        {.name = "opt3", .caption = "gemengde oefeningen", .where = {2280, 720, 3315, 330}},
    };
    const Font font = Font::arial(10).bold();
    QRadioButton *buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        QRadioButton *opt = option(playArea(), options[i].name, QString::fromUtf8(options[i].caption),
                                   options[i].where, font);
        opt->setAutoFillBackground(true);
        setFace(opt, Colour::LightYellow);
        setCaptionColour(opt, Colour::DeepRed);
        // i is copied into the lambda, so opt1 to opt3 pass 1 to 3 after the loop has ended.
        connect(opt, &QRadioButton::clicked, this, [this, i] { opt_Click(i + 1); });
        buttons[i] = opt;
    }
    // setChecked() does not emit clicked, so opt_Click does not run here; the matching Richting is
    // stored by hand further down.
    buttons[0]->setChecked(true);

    QPushButton *sluiten = button(playArea(), "cmdSluiten", QStringLiteral("Sluiten"), {5160, 1200, 1215, 495}, font,
                                  Colour::Cyan, Colour::DarkCyan, 3);
    connect(sluiten, &QPushButton::clicked, this, &frmKeuze::cmdSluiten_Click);
    // Arrows choose the direction, Enter goes on with it.
    for (QRadioButton *opt : buttons)
        pressOnEnter(opt, sluiten);

    addPlayAreaLines(playArea(), Colour::White, Colour::White);

    pupil().Richting = Richting::NaarRomeins;
    if (pupil().Oefening != 1) {
        // Mixed questions exist for exercise 1 only.
        buttons[2]->setEnabled(false);
        // The loop above has already made the button, so the array stays complete for
        // pressOnEnter.
        buttons[2]->setVisible(false);
    }
}

void frmKeuze::opt_Click(int richting)
{
    // The number is cast straight to the enum, so the order of the options must follow the values
    // of Richting.
    pupil().Richting = Richting(richting);
}

void frmKeuze::cmdSluiten_Click()
{
    // Oefening and Richting are both settled by now.
    navigator().openExercise(pupil().Oefening);
    close();
}

} // namespace vorsani
