// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ScreenFrame.h"

#include "Accessible.h"
#include "Announcer.h"
#include "ClickLabel.h"
#include "Look.h"
#include "MusicControl.h"
#include "Pictures.h"
#include "Twips.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace vorsani {

namespace {

// Twips. The bar spans 7440 to 8295 and the icons 7560 to 8190, so the icons lie within the bar
// and both stay inside the play area's height of 8400.
constexpr int kIconY = 7560;
constexpr int kIconSize = 630;
constexpr int kShp1Y = 7440;
constexpr int kShp1Height = 855;

// Edge lines use the title-bar text colour (white); exercise 3 draws its right edge in the menu colour.
const std::array<FrameDesign, 6> kFrames{{
    {.objectName = "frmMenu", .caption = "  VORSANI", .shp1X = 240, .imgInfoX = 360, .imgMuziekX = 1080,
     .imgMuziek2X = 1800, .imgHelpX = 2520, .imgSluitenX = 3240, .fraMuziekX = 960, .help = HelpMenu,
     .closeToFarewell = true},
    {.objectName = "frmVorsani1", .caption = "  VORSANI  -  OEFENING  1", .imgInstellenX = 2400,
     .imgSluitenX = 3120, .help = HelpOefening1},
    {.objectName = "frmVorsani2", .caption = "  VORSANI  -  OEFENING  2", .shp1Width = 3015, .imgSluitenX = 2400,
     .fraMuziekX = 120, .help = HelpOefening2},
    {.objectName = "frmVorsani3", .caption = "  VORSANI  -  OEFENING  3", .imgInstellenX = 2400,
     .imgSluitenX = 3120, .help = HelpOefening3, .rightLine = Colour::MenuGrey},
    {.objectName = "frmVorsani4", .caption = "  VORSANI  -  OEFENING  4", .imgInstellenX = 2400,
     .imgSluitenX = 3120, .help = HelpOefening4},
    {.objectName = "frmInfo", .caption = " VORSANI  -  DE  REGELS  EN  ANDERE  INFORMATIE", .shp1Width = 3015,
     .imgSluitenX = 2400, .help = HelpInfo, .titleTimer = false},
}};

// The row is the button's index and the tag is the track handed on; the two differ, as button 3
// hands on "7". Captions and clicks both look up by row, so a caption and its tag must move
// together.
const std::array<MusicOption, 7> kMusic{{
    {"even dansen ?", "5"},
    {"Iers deuntje 1", "1"},
    {"kleine symfonie", "2"},
    {"Iers deuntje 2", "7"},
    {"piano-muziek", "4"},
    {"Iers deuntje 3", "3"},
    {"regendansje", "6"},
}};

} // namespace

const FrameDesign &frameDesign(ScreenKind kind)
{
    return kFrames[static_cast<std::size_t>(kind)];
}

const std::array<MusicOption, 7> &musicOptions()
{
    return kMusic;
}

void addPlayAreaLines(QWidget *playArea, const QColor &bottom, const QColor &right)
{
    // 2 pixels wide along the bottom and right edges of the play area, centred on the edge.
    const int width = tw(kPlayAreaWidth);
    const int height = tw(kPlayAreaHeight);
    // At factor 1 the area is 800 by 560 pixels: Line4 starts at row 559 and is 801 wide, Line5
    // starts at column 799 and is 561 high. The extra pixel makes them meet in the corner.
    shape(playArea, "Line4", {}, bottom)->setGeometry(0, height - px(1), width + px(1), px(2));
    shape(playArea, "Line5", {}, right)->setGeometry(width - px(1), 0, px(2), height + px(1));
}

ScreenFrame::ScreenFrame(ScreenKind kind, QWidget *parent)
    : FullScreenWindow(QLatin1String(frameDesign(kind).objectName), QString::fromUtf8(frameDesign(kind).caption), parent)
    , m_kind(kind)
{
    const FrameDesign &s = design();
    QWidget *const area = playArea();

    m_shp1 = shape(area, "shp1", {s.shp1X, kShp1Y, s.shp1Width, kShp1Height}, Colour::LightYellow);
    m_shp1->setAttribute(Qt::WA_TransparentForMouseEvents, false); // the bar takes stray clicks itself
    m_frameWidgets << m_shp1;

    if (s.imgInfoX >= 0) {
        ClickLabel *info = addIcon("imgInfo", s.imgInfoX, QStringLiteral("toolbar/info.png"),
                                   QStringLiteral("Over TALMIQ"));
        connect(info, &ClickLabel::clicked, this, &ScreenFrame::infoClicked);
    }
    m_imgMuziek = addIcon("imgMuziek", s.imgMuziekX, QStringLiteral("toolbar/muziek.png"),
                          QStringLiteral("MUZIEK : aan / uit"));
    connect(m_imgMuziek, &ClickLabel::clicked, this, &ScreenFrame::imgMuziek_Click);
    m_musicState = new QTimer(this);
    m_musicState->setInterval(50);
    connect(m_musicState, &QTimer::timeout, this, &ScreenFrame::speakMusicState);
    m_imgMuziek2 = addIcon("imgMuziek2", s.imgMuziek2X, QStringLiteral("toolbar/muziek2.png"),
                           QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    connect(m_imgMuziek2, &ClickLabel::clicked, this, &ScreenFrame::imgMuziek2_Click);
    connect(addIcon("imgHelp", s.imgHelpX, QStringLiteral("toolbar/help.png"), QStringLiteral("HELP : Uitleg")),
            &ClickLabel::clicked, this, &ScreenFrame::imgHelp_Click);
    if (s.imgInstellenX >= 0) {
        connect(addIcon("imgInstellen", s.imgInstellenX, QStringLiteral("toolbar/instellen.png"),
                        QStringLiteral("INSTELLINGEN")),
                &ClickLabel::clicked, this, &ScreenFrame::instellenClicked);
    }
    const QString closePicture = s.closeToFarewell ? QStringLiteral("toolbar/sluiten_menu.png")
                                                   : QStringLiteral("toolbar/sluiten.png");
    connect(addIcon("imgSluiten", s.imgSluitenX, closePicture, QStringLiteral("AFSLUITEN")),
            &ClickLabel::clicked, this, &ScreenFrame::imgSluiten_Click);

    const int before = area->children().size();
    addPlayAreaLines(area, s.bottomLine, s.rightLine);
    for (int i = before; i < area->children().size(); ++i)
        m_frameWidgets << qobject_cast<QWidget *>(area->children().at(i));

    buildChooser();

    m_tmrTitel = new QTimer(this);
    m_tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    m_tmrTitel->setInterval(600);
    m_tmrTitel->setTimerType(Qt::PreciseTimer); // a coarse timer may come 5 % early
    connect(m_tmrTitel, &QTimer::timeout, this, &ScreenFrame::tmrTitel_Timer);
    if (s.titleTimer) {
        StartTitel();
        m_tmrTitel->start();
    }
    // A screen's own control added after the frame would cover the toolbar; the frame is lifted again.
    area->installEventFilter(this);
}

ClickLabel *ScreenFrame::addIcon(const char *name, int x, const QString &picture, const QString &tip)
{
    auto *icon = new ClickLabel(playArea());
    icon->setObjectName(QLatin1String(name));
    icon->setGeometry(twRect(x, kIconY, kIconSize, kIconSize));
    showStoredPicture(icon, picture);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    icon->setToolTip(tip);
    setSpoken(icon, tip);
    m_frameWidgets << icon;
    return icon;
}

void ScreenFrame::buildChooser()
{
    const FrameDesign &s = design();
    m_fraMuziek = yellowFrame(playArea(), "fraMuziek", QStringLiteral(" Kies de muziek :"),
                              {s.fraMuziekX, s.fraMuziekY, 2295, 3495}, Font::arial(9).bold());
    const Font plain = Font::arial(9);

    for (int i = 0; i < 7; ++i) {
        QRadioButton *opt = option(m_fraMuziek, QStringLiteral("optMuziek%1").arg(i), QString::fromUtf8(kMusic[i].caption),
                                   {120, 360 + 360 * i, 2055, 345}, plain);
        connect(opt, &QRadioButton::clicked, this, [this, i] { optMuziek_Click(i); });
        m_optMuziek[i] = opt;
    }
    QPushButton *ok = button(m_fraMuziek, "cmdMuziekKeuze", QStringLiteral("O.K."), {720, 3000, 855, 375}, plain);
    setSpoken(ok, QStringLiteral("O.K."), QStringLiteral("Kies de muziek"));
    connect(ok, &QPushButton::clicked, this, &ScreenFrame::cmdMuziekKeuze_Click);
    // Arrows go over the tracks; Enter takes the one chosen, as O.K. does.
    for (QRadioButton *opt : m_optMuziek)
        pressOnEnter(opt, ok);

    m_fraMuziek->hide();
    m_frameWidgets << m_fraMuziek;
}

// It reads the current window title, so a screen with a new caption must set that first. Called
// again after a tick, it would pad the already rotated text with 30 more spaces.
void ScreenFrame::StartTitel()
{
    m_titelTekst = QString(30, QLatin1Char(' ')) + windowTitle();
}

void ScreenFrame::tmrTitel_Timer()
{
    if (m_titelTekst.isEmpty())
        return;
    // "ABC" becomes "BCA". The 30 spaces of padding are used up after 30 ticks, 18 seconds at 600
    // ms. The check above keeps at(0) from reading an empty string.
    m_titelTekst = m_titelTekst.mid(1) + m_titelTekst.at(0);
    setWindowTitle(m_titelTekst);
}

void ScreenFrame::raiseFrame()
{
    for (QWidget *w : std::as_const(m_frameWidgets))
        w->raise();
}

void ScreenFrame::imgMuziek_Click()
{
    music().MuziekAanUit();
    m_musicStateTicks = 0;
    m_musicState->start();
}

void ScreenFrame::speakMusicState()
{
    const std::optional<bool> aan = music().muziekAan();
    // A host that rebuilds its synthesizer may take a while; after some seconds nobody waits for the words.
    if (!aan && ++m_musicStateTicks < 100)
        return;
    m_musicState->stop();
    if (!aan)
        return;
    const QString state = *aan ? QStringLiteral("De muziek speelt.") : QStringLiteral("De muziek staat uit.");
    setSpoken(m_imgMuziek, m_imgMuziek->toolTip(), state);
    announce(this, state);
}

void ScreenFrame::imgMuziek2_Click()
{
    // Noted before the focus moves below. It may be null, and the QPointer becomes null if the
    // control is deleted meanwhile; cmdMuziekKeuze_Click handles both.
    m_keyboardBeforeChooser = QApplication::focusWidget();
    m_fraMuziek->show();
    // The keyboard goes into the chooser, on the track that plays now (or the first), before the
    // icon that opened it is switched off.
    QRadioButton *start = m_optMuziek[0];
    for (QRadioButton *opt : m_optMuziek)
        if (opt->isChecked())
            start = opt;
    start->setFocus(Qt::TabFocusReason);
    m_imgMuziek2->setEnabled(false);
}

void ScreenFrame::optMuziek_Click(int index)
{
    m_optMuziek[index]->setChecked(true);
    music().setTxtMuziek(QString::fromLatin1(kMusic[index].tag));
}

void ScreenFrame::cmdMuziekKeuze_Click()
{
    // The keyboard goes back to where the chooser was opened before the chooser hides, so it does
    // not wander to whatever control comes next.
    const bool keyboardInside = m_fraMuziek->isAncestorOf(QApplication::focusWidget());
    m_imgMuziek2->setEnabled(true);
    if (keyboardInside) {
        // Where the keyboard was when the chooser opened: the answer box for a mouse pupil,
        // the chooser's icon for a keyboard pupil.
        QWidget *back = m_keyboardBeforeChooser;
        if (!back || !back->isEnabled() || !back->isVisible() || m_fraMuziek->isAncestorOf(back) || back->window() != window())
            back = m_imgMuziek2;
        back->setFocus(Qt::TabFocusReason);
    }
    m_fraMuziek->hide();
    music().KiesMuziek();
}

void ScreenFrame::imgHelp_Click()
{
    navigator().openHelp(design().help);
}

void ScreenFrame::imgSluiten_Click()
{
    if (design().closeToFarewell) {
        navigator().openFarewell();
        close();
        return;
    }
    // Kept in a local so that the call after close() reads nothing from this object.
    const HelpKind help = design().help;
    navigator().openMenu();
    close();
    navigator().closeHelp(help);
}

// Tab goes over the screen's own controls first and then the toolbar, so the first Tab of a screen
// lands on what the pupil came to do there.
void ScreenFrame::toolbarLastInTabOrder()
{
    // Qt only orders after a control that can take the focus.
    QWidget *last = nullptr;
    // The focus chain is a ring, so the walk ends on coming back to this window; last is then the
    // final control that accepts focus.
    for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus)
            last = w;
    if (!last)
        return;
    // Each icon is hung behind the previous one. If the walk already ended on an icon, as it can
    // on a later show, the icons still come out in list order.
    for (QWidget *w : std::as_const(m_frameWidgets)) {
        if (!qobject_cast<ClickLabel *>(w) || w == last)
            continue;
        setTabOrder(last, w);
        last = w;
    }
}

void ScreenFrame::showEvent(QShowEvent *event)
{
    raiseFrame();
    toolbarLastInTabOrder();
    FullScreenWindow::showEvent(event);
}

bool ScreenFrame::eventFilter(QObject *watched, QEvent *event)
{
    // ChildAdded can arrive while the child is still being constructed, so its pointer is only
    // compared here. Raising widgets sends no ChildAdded, so this does not trigger itself.
    if (watched == playArea() && event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType() && !m_frameWidgets.contains(static_cast<QWidget *>(child)))
            raiseFrame();
    }
    return FullScreenWindow::eventFilter(watched, event);
}

} // namespace vorsani
