#include "frmMenu.h"

#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace vorsani {

namespace {

QPushButton *addMenuButton(QWidget *parent, const QString &name, const QString &caption, int y, const QColor &colour)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(twRect(9840, y, 2055, 615));
    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(true);
    button->setFont(font);
    button->setCursor(handCursor());
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 2px outset %2; border-radius: 3px; }"
                                         "QPushButton:pressed { border-style: inset; }")
                              .arg(colour.name(), colour.darker(130).name()));
    return button;
}

} // namespace

frmMenu::frmMenu(QWidget *parent)
    : ScreenFrame(ScreenKind::Menu, parent)
{
    auto *img01 = new QLabel(this);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry(twRect(0, 0, 12015, 8415));
    img01->setFrameShape(QFrame::Box);
    img01->setLineWidth(1);
    loadPicture(img01, QStringLiteral("vorsani1.gif"));

    auto *label3 = new QLabel(QStringLiteral("Maak een keuze :"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    font.setUnderline(true);
    label3->setFont(font);
    label3->move(twPoint(7080, 240));
    label3->adjustSize();

    struct Choice {
        const char *name;
        const char *caption;
        QColor colour;
    };
    const Choice choices[] = {
        {"cmdOefening1", "Oefening 1", QColor(0xFF, 0xFF, 0x00)},
        {"cmdOefening2", "Oefening 2", QColor(0x00, 0xFF, 0x00)},
        {"cmdOefening3", "Oefening 3", QColor(0x00, 0xFF, 0xFF)},
        {"cmdOefening4", "Oefening 4", QColor(0xC0, 0xC0, 0xFF)},
        {"cmdInfo", "De regels", QColor(0xFF, 0xC0, 0xFF)},
    };
    for (int i = 0; i < 5; ++i) {
        QPushButton *button = addMenuButton(this, QLatin1String(choices[i].name),
                                            QString::fromUtf8(choices[i].caption), 240 + 720 * i, choices[i].colour);
        if (i < 4)
            connect(button, &QPushButton::clicked, this, [this, i] { cmdOefening_Click(i + 1); });
        else
            connect(button, &QPushButton::clicked, this, &frmMenu::cmdInfo_Click);
    }

    connect(this, &ScreenFrame::infoClicked, this, &frmMenu::imgInfo_Click);
}

void frmMenu::cmdOefening_Click(int n)
{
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
