/*
 * Builds the main menu as a column of buttons over a picture and leads from there to the other
 * screens. An exercise button stores its number in the shared pupil state and opens the direction
 * dialog, while the last button opens the rules; both then close the menu and its help. The info
 * icon of the surrounding frame opens the agreement and only hides the menu.
 */
#include "frmMenu.h"

#include "Look.h"
#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace vorsani {

frmMenu::frmMenu(QWidget *parent)
    : ScreenFrame(ScreenKind::Menu, parent)
{
    pictureArea(playArea(), "img01", {0, 0, 12015, 8415}, QStringLiteral("vorsani1.gif"), true);
    label(playArea(), "Label3", QStringLiteral("Maak een keuze :"), TwPoint{7080, 240}, Font::arial(12).bold().underline());

    struct Choice {
        const char *name;
        const char *caption;
        QColor colour;
    };
    const Choice choices[] = {
        {.name = "cmdOefening1", .caption = "Oefening 1", .colour = Colour::Yellow},
        {.name = "cmdOefening2", .caption = "Oefening 2", .colour = Colour::Green},
        {.name = "cmdOefening3", .caption = "Oefening 3", .colour = Colour::Cyan},
        {.name = "cmdOefening4", .caption = "Oefening 4", .colour = Colour::PaleBlue},
        {.name = "cmdInfo", .caption = "De regels", .colour = Colour::Pink},
    };
    QPushButton *first = nullptr;
    for (int i = 0; i < 5; ++i) {
        // The qualified name is needed because the local variable hides the function button. Rows
        // are 720 twips apart and 615 high, leaving 105 between them; the fifth starts at 240 + 4
        // * 720 = 3120.
        QPushButton *button = vorsani::button(playArea(), choices[i].name, QString::fromUtf8(choices[i].caption),
                                              {9840, 240 + 720 * i, 2055, 615}, Font::arial(14).bold(),
                                              choices[i].colour);
        button->setCursor(handCursor());
        if (!first)
            first = button;
        // Indexes 0 to 3 become exercises 1 to 4; index 4 is the rules button.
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
