// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmIntro.h"

#include "Dialogs.h"
#include "Look.h"
#include "MusicControl.h"
#include "Navigator.h"
#include "Pictures.h"
#include "PupilState.h"
#include "Twips.h"
#include "frmMenu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace vorsani {

namespace {

constexpr int kTimer1Interval = 3000;
// The menu, the name prompt and the music are readied while the splash waits, once the splash itself is on
// the screen; one piece at a time, so that the screen's thread is never held for long.
constexpr int kPrepareAfter = 300;

// The name prompt's buttons carry the style's icons, and the first of those reads the desktop's
// icon theme from disk: read now, it is ready when the prompt comes.
void readyThePrompt()
{
    QStyle *style = QApplication::style();
    style->standardIcon(QStyle::SP_DialogOkButton);
    style->standardIcon(QStyle::SP_DialogCancelButton);
}

} // namespace

QString NaamUitAntwoord(const std::optional<QString> &answer)
{
    return naamOfVriendje(answer.value_or(QString()));
}

QString frmIntro::promptTitle()
{
    return QStringLiteral("JE NAAM IS ...");
}

QString frmIntro::promptText()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                          "Gebruik in dit scherm even de knop 'HELP'\r\n"
                          "voor iets meer uitleg bij dit programma.");
}

frmIntro::frmIntro(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vorsani"));
    setFixedSize(twSize(7125, 5385));
    setFill(this, Colour::LightGrey);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setGeometry(rect());
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);

    // The logo is decoded once the splash is on its way to the screen, before its first paint:
    // starting waits for nothing the pupil cannot see yet.
    QLabel *logo = pictureArea(frame, "imgLogo", {120, 120, 3255, 2175});
    QTimer::singleShot(0, logo, [logo] {
        logo->setPixmap(storedPicture(QStringLiteral("logo.png"), logo->size(), screenPixelRatio()));
    });

    // The intro's texts wrap within their boxes.
    QLabel *const texts[] = {
        label(frame, "Label1", QStringLiteral("Vorsani"), TwRect{3480, 480, 3495, 975}, Font::arial(36).bold(),
              Colour::Red, Qt::AlignCenter),
        label(frame, "lblVersion", QStringLiteral("Versie 1.0"), TwRect{3480, 1560, 3495, 375}, Font::arial(10),
              Colour::Black, Qt::AlignCenter),
        label(frame, "lblIntro3",
              QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TALMIQ\" VOOR MEER UITLEG."),
              TwRect{240, 2640, 6645, 1095}, Font::arial(11).bold(), Colour::DarkBlue, Qt::AlignCenter),
        label(frame, "lblDank", QStringLiteral("Met dank aan : All Internet Community - ..."),
              TwRect{240, 4440, 6645, 375}, Font::arial(9), Colour::Black, Qt::AlignLeft | Qt::AlignVCenter),
    };
    for (QLabel *text : texts)
        text->setWordWrap(true);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kTimer1Interval);
    m_timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may come 5 % early
    // The step waits in the name prompt; the timer must not fire into it again meanwhile.
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

void frmIntro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    if (!m_started && !m_timer1->isActive()) {
        m_timer1->start();
        QTimer::singleShot(kPrepareAfter, this, [] { frmMenu::prepare(); });
        QTimer::singleShot(kPrepareAfter * 2, this, [] { readyThePrompt(); });
        // The synthesizer starts on the music thread, but on one slow core its burst would still
        // slow the step; here nothing else is busy. The start tune waits for the step.
        QTimer::singleShot(kPrepareAfter * 3, this, [] { music().prepare(); });
    }
}

void frmIntro::Timer1_Timer()
{
    if (m_timer1->interval() != kTimer1Interval || m_started)
        return;
    m_started = true;
    m_timer1->stop();

    MusicControl &host = music(); // the host is made now, and that starts the start tune
    host.StartMuziek();
    host.MuziekAanUit();
    host.MuziekAanUit();

    QWidget *menu = navigator().openMenu();
    // The menu covers the splash where the newest window comes on top; a compositor that keeps
    // small fixed windows above full ones (sway) would show the splash over the menu until the
    // name is typed. So it goes out of sight now, and closes when the step ends.
    if (menu && menu->isVisible())
        hide();

    const std::optional<QString> answer = dialogs().prompt(menu, promptTitle(), promptText());
    pupil().Naam = NaamUitAntwoord(answer);

    close();
}

} // namespace vorsani
