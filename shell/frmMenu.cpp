// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmMenu.h"

#include "Look.h"
#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "Twips.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vorsani {

namespace {

constexpr TwRect kImg01{0, 0, 12015, 8415};
constexpr bool kImg01Border = true;
QString img01Picture()
{
    return QStringLiteral("vorsani1.gif");
}
// The size the background is decoded at: the inside of its area on the screen, in device pixels.
QSize img01Shown()
{
    return pictureAreaInside(kImg01, kImg01Border) * screenPixelRatio();
}

struct Choice {
    const char *name;
    const char *caption;
    QColor colour;
};
const Choice kChoices[] = {
    {.name = "cmdOefening1", .caption = "Oefening 1", .colour = Colour::Yellow},
    {.name = "cmdOefening2", .caption = "Oefening 2", .colour = Colour::Green},
    {.name = "cmdOefening3", .caption = "Oefening 3", .colour = Colour::Cyan},
    {.name = "cmdOefening4", .caption = "Oefening 4", .colour = Colour::PaleBlue},
    {.name = "cmdInfo", .caption = "De regels", .colour = Colour::Pink},
};
Font choiceFont()
{
    return Font::arial(14).bold();
}
QString label3Text()
{
    return QStringLiteral("Maak een keuze :");
}
Font label3Font()
{
    return Font::arial(12).bold().underline();
}

// Draws the menu's texts once, off the screen, in the fonts the menu shows them in: the fonts are
// then loaded and their letters rendered before the first menu paints.
void readyFonts()
{
    QImage scratch(px(400), px(60), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const auto draw = [&painter](const Font &font, const QString &text) {
        painter.setFont(font);
        painter.drawText(QPoint(0, px(40)), text);
    };
    for (const Choice &choice : kChoices)
        draw(choiceFont(), QString::fromUtf8(choice.caption));
    draw(label3Font(), label3Text());
    for (const MusicOption &option : musicOptions())
        draw(Font::arial(9), QString::fromUtf8(option.caption));
    draw(Font::arial(9).bold(), QStringLiteral(" Kies de muziek :"));
    draw(Font::arial(9), QStringLiteral("O.K."));
}

} // namespace

void frmMenu::prepare()
{
    preparePicture(img01Picture(), img01Shown());
    readyFonts();
}

bool frmMenu::prepared()
{
    return picturePrepared(img01Picture(), img01Shown());
}

frmMenu::frmMenu(QWidget *parent)
    : ScreenFrame(ScreenKind::Menu, parent)
{
    pictureArea(playArea(), "img01", kImg01, img01Picture(), kImg01Border);
    label(playArea(), "Label3", label3Text(), TwPoint{7080, 240}, label3Font());

    QPushButton *first = nullptr;
    for (int i = 0; i < 5; ++i) {
        QPushButton *button = vorsani::button(playArea(), kChoices[i].name, QString::fromUtf8(kChoices[i].caption),
                                              {9840, 240 + 720 * i, 2055, 615}, choiceFont(), kChoices[i].colour);
        button->setCursor(handCursor());
        if (!first)
            first = button;
        if (i < 4)
            connect(button, &QPushButton::clicked, this, [this, i] { cmdOefening_Click(i + 1); });
        else
            connect(button, &QPushButton::clicked, this, &frmMenu::cmdInfo_Click);
    }

    connect(this, &ScreenFrame::infoClicked, this, &frmMenu::imgInfo_Click);
    // The keyboard starts on the first choice; arrows and Tab go on from there, Enter chooses.
    first->setFocus(Qt::OtherFocusReason);
}

void frmMenu::cmdOefening_Click(int n)
{
    // Stored first, since frmKeuze reads it while being built: with an old 1 still there, exercise
    // 2 would be offered mixed questions.
    pupil().Oefening = n;
    navigator().openDirectionDialog();
    close();
    navigator().closeHelp(HelpMenu);
}

void frmMenu::cmdInfo_Click()
{
    navigator().openInfo();
    close();
    navigator().closeHelp(HelpMenu);
}

void frmMenu::imgInfo_Click()
{
    // Hidden, not closed: the agreement screen comes back to a new menu.
    navigator().openAgreement();
    hide();
}

} // namespace vorsani
