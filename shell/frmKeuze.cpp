#include "frmKeuze.h"

#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "ScreenFrame.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vorsani {

frmKeuze::frmKeuze(QWidget *parent)
    : QWidget(parent)
{
    setUpFullScreenWindow(this, QStringLiteral("frmKeuze"),
                          QStringLiteral("  VORSANI  ----   KIES WELKE OEFENINGEN JE WIL :"));

    auto *img01 = new QLabel(this);
    img01->setObjectName(QStringLiteral("img01"));
    img01->setGeometry(twRect(0, 0, 11970, 8430));
    loadPicture(img01, QStringLiteral("rome2.jpg"));

    struct Option {
        const char *name;
        const char *caption;
        QRect where;
    };
    const Option options[] = {
        {"opt1", "van decimale (Arabische) cijfers naar Romeinse cijfers", twRect(2280, 0, 7275, 315)},
        {"opt2", "van Romeinse cijfers naar decimale (Arabische) cijfers", twRect(2280, 360, 7275, 330)},
        {"opt3", "gemengde oefeningen", twRect(2280, 720, 3315, 330)},
    };
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    QRadioButton *buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto *opt = new QRadioButton(QString::fromUtf8(options[i].caption), this);
        opt->setObjectName(QLatin1String(options[i].name));
        opt->setGeometry(options[i].where);
        opt->setFont(font);
        opt->setAutoFillBackground(true);
        QPalette p = opt->palette();
        p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
        p.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
        opt->setPalette(p);
        connect(opt, &QRadioButton::clicked, this, [this, i] { opt_Click(i + 1); });
        buttons[i] = opt;
    }
    buttons[0]->setChecked(true);

    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    sluiten->setGeometry(twRect(5160, 1200, 1215, 495));
    sluiten->setFont(font);
    sluiten->setStyleSheet(QStringLiteral("QPushButton { background-color: #00FFFF; color: black;"
                                          " border: 2px outset #00B0B0; border-radius: 3px; }"
                                          "QPushButton:pressed { border-style: inset; }"));
    connect(sluiten, &QPushButton::clicked, this, &frmKeuze::cmdSluiten_Click);

    addPlayAreaLines(this, Qt::white, Qt::white);

    pupil().Richting = 1;
    if (pupil().Oefening != 1) {
        // Mixed questions exist for exercise 1 only.
        buttons[2]->setEnabled(false);
        buttons[2]->setVisible(false);
    }
}

void frmKeuze::opt_Click(int richting)
{
    pupil().Richting = static_cast<std::int16_t>(richting);
}

void frmKeuze::cmdSluiten_Click()
{
    navigator().openExercise(pupil().Oefening);
    close();
}

} // namespace vorsani
