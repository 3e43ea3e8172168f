// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "FullScreenWindow.h"
#include "Navigator.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vorsani {

class ClickLabel;

enum class ScreenKind { Menu, Vorsani1, Vorsani2, Vorsani3, Vorsani4, Info };

// What differs between the six main screens. x positions and sizes in twips; -1 = no such icon.
struct FrameDesign {
    const char *objectName = "";
    const char *caption = "";
    int shp1X = 120;
    int shp1Width = 3735;
    int imgInfoX = -1;
    int imgMuziekX = 240;
    int imgMuziek2X = 960;
    int imgHelpX = 1680;
    int imgInstellenX = -1;
    int imgSluitenX = -1;
    int fraMuziekX = 840;
    int fraMuziekY = 3840;
    HelpKind help = HelpMenu;
    bool titleTimer = true;
    bool closeToFarewell = false;   // the menu's close icon says goodbye; the others go back to a menu
    QColor bottomLine = Qt::white;  // the title-bar text colour
    QColor rightLine = Qt::white;
};

const FrameDesign &frameDesign(ScreenKind kind);

// One music option of the chooser: its caption and the track number it selects.
struct MusicOption {
    const char *caption;
    const char *tag;
};
const std::array<MusicOption, 7> &musicOptions();

// The play-area edge lines Line4 (bottom) and Line5 (right), also used by screens without the frame.
void addPlayAreaLines(QWidget *playArea, const QColor &bottom, const QColor &right);

// The frame of the six main screens: toolbar, music chooser, play-area lines and scrolling title.
// Screens subclass it and build their own controls into playArea(); the frame stays on top of them.
class ScreenFrame : public FullScreenWindow {
    Q_OBJECT
public:
    explicit ScreenFrame(ScreenKind kind, QWidget *parent = nullptr);

    ScreenKind kind() const { return m_kind; }
    const FrameDesign &design() const { return frameDesign(m_kind); }

    // TitelTekst becomes 30 spaces and the caption as it reads now.
    void StartTitel();
    QString TitelTekst() const { return m_titelTekst; }
    // One tick of the title: rotate left by one character and show it as the caption.
    void tmrTitel_Timer();

    // Puts the toolbar, chooser and lines back above the screen's own controls.
    void raiseFrame();

    void imgMuziek_Click();
    // Once the music host has done what the icon asked, the icon tells whether the music plays.
    void speakMusicState();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();
    void imgHelp_Click();
    void imgSluiten_Click();

signals:
    void instellenClicked();   // imgInstellen (exercises 1, 3, 4)
    void infoClicked();        // imgInfo (menu)

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ClickLabel *addIcon(const char *name, int x, const QString &picture, const QString &tip);
    void buildChooser();
    void toolbarLastInTabOrder();

    ScreenKind m_kind;
    QString m_titelTekst;
    QTimer *m_tmrTitel = nullptr;
    QFrame *m_shp1 = nullptr;
    QGroupBox *m_fraMuziek = nullptr;
    ClickLabel *m_imgMuziek2 = nullptr;
    ClickLabel *m_imgMuziek = nullptr;
    // After the music icon: waits until the music host has done what it was asked, then says so.
    QTimer *m_musicState = nullptr;
    int m_musicStateTicks = 0;
    std::array<QRadioButton *, 7> m_optMuziek{};
    QWidgetList m_frameWidgets;
    QPointer<QWidget> m_keyboardBeforeChooser;
};

} // namespace vorsani
