// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmEinde.h"

#include "Announcer.h"
#include "Look.h"
#include "Pictures.h"
#include "PupilState.h"
#include "ScreenFrame.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vorsani {

namespace {

constexpr int kTimer1Interval = 3500;

// The name stands beside "Bedankt," (at 7560, 600 twips), up to the play area's right edge and
// above the thanks below it (at 1200).
constexpr TwRect kNaamRoom{7560, 600, kPlayAreaWidth - 120 - 7560, 1200 - 600};
constexpr double kNaamPoints = 20;
// The smallest the name may become; the thanks below it are this size too.
constexpr double kNaamLeastPoints = 12;

// The name in the designed large font, the label as wide as the name. A name too long for the
// room gets a smaller font on the same line as "Bedankt,", and if need be a second line, so the
// whole name stays readable on the screen (at the designed size too); what even two lines cannot
// hold is cut off by the room, never drawn over the other texts.
void showName(QLabel *lblNaam, const QString &naam, const QLabel *bedankt)
{
    lblNaam->setTextFormat(Qt::PlainText);
    lblNaam->setText(naam);
    const QRect room = twRect(kNaamRoom);
    Font font = Font::arial(kNaamPoints).bold();
    lblNaam->setFont(font);
    lblNaam->adjustSize(); // grows with the name
    if (lblNaam->width() <= room.width())
        return;
    while (font.points() > kNaamLeastPoints && QFontMetrics(font).horizontalAdvance(naam) > room.width())
        font = font.withPoints(font.points() - 1);
    lblNaam->setFont(font);
    const QFontMetrics fitted(font);
    if (fitted.horizontalAdvance(naam) <= room.width()) {
        // One line: its letters stand on the line of "Bedankt,".
        const QFontMetrics designed(bedankt->font());
        const int baseline = bedankt->y() + (bedankt->height() - designed.height()) / 2 + designed.ascent();
        lblNaam->adjustSize();
        lblNaam->move(room.x(), baseline - (lblNaam->height() - fitted.height()) / 2 - fitted.ascent());
        return;
    }
    lblNaam->setWordWrap(true);
    lblNaam->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNaam->setGeometry(room);
}

class EndNow final : public ProgramEnd {
public:
    void end() override
    {
        // No screen, no music host, no static gets to run its teardown: the process simply stops.
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

// The thank-you text separates its phrases with runs of spaces, meant to put each phrase on a
// line of its own. Text layout lets such runs hang at a line end, so the label shows every run
// as a line break while its text stays as written.
class PhraseLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        static const QRegularExpression run(QStringLiteral(" {2,}"));
        QString shown = text();
        shown.replace(run, QStringLiteral("\n"));
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, shown);
    }
};

} // namespace

template <>
ProgramEnd &Seam<ProgramEnd>::production()
{
    static EndNow real;
    return real;
}

frmEinde::frmEinde(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmEinde"), QStringLiteral("  VORSANI"), parent)
{
    pictureArea(playArea(), "imgEinde", {0, 120, 5655, 8175}, QStringLiteral("vorsani4.gif"));

    const QLabel *bedankt = label(playArea(), "Label2", QStringLiteral("Bedankt,"), TwRect{5640, 600, 1815, 495},
                                  Font::arial(kNaamPoints).bold(), Colour::DeepBlue);

    QLabel *lblNaam = label(playArea(), "lblNaam", QString(), TwPoint{7560, 600}, Font::arial(kNaamPoints).bold(),
                            Colour::DeepRed);
    showName(lblNaam, naamOfVriendje(pupil().Naam), bedankt);

    auto *label1 = new PhraseLabel(
        QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                       "Bedankt voor je moeite en ...          tot een volgende keer !"),
        playArea());
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(Font::arial(12).bold());
    setTextColour(label1, Colour::DeepBlue);
    label1->setGeometry(twRect(5640, 1200, 4815, 1455));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Read out at once: the program ends before a screen reader would get to it by itself.
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    const QString thanks = bedankt->text() + QLatin1Char(' ') + lblNaam->text() + QStringLiteral(". ")
                           + label1->text().replace(run, QStringLiteral(" "));
    QTimer::singleShot(0, this, [this, thanks] { announce(this, thanks); });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTimer1Interval);
    m_timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may end the program 5 % early
    connect(m_timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
    m_timer1->start();
}

void frmEinde::Timer1_Timer()
{
    if (m_timer1->interval() != kTimer1Interval)
        return;
    Seam<ProgramEnd>::get().end();
}

} // namespace vorsani
