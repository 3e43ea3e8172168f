#pragma once

#include "MusicControl.h"
#include "Navigator.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vorsani {

class HelpWindow;

// The program's roads: which window each step opens, the one music host and the help windows.
// It is the one owner of the windows it opens: it holds them weakly (each deletes itself when
// closed), answers which one is open, and deletes those still open when it goes.
class AppNavigator final : public Navigator {
public:
    using MusicFactory = std::function<std::unique_ptr<MusicControl>()>;

    // The host is made on first use; tests hand in a factory for a silent one.
    explicit AppNavigator(MusicFactory makeMusic = {});
    ~AppNavigator() override;

    void openMenu() override;
    void openDirectionDialog() override;
    void openExercise(int n) override;
    void openInfo() override;
    void openAgreement() override;
    void openFarewell() override;
    void openHelp(HelpKind kind) override;
    void closeHelp(HelpKind kind) override;
    MusicControl &music() override;
    QWidget *menuWindow() override;

    // Help windows of this kind that are showing.
    int helpWindowCount(HelpKind kind) const;

private:
    void showFullScreen(QWidget *window, QPointer<QWidget> &slot);

    MusicFactory m_makeMusic;
    std::unique_ptr<MusicControl> m_music;
    // Each exercise is one object for the whole run; only its window is made anew.
    Vorsani1Model m_oefening1;
    Vorsani2Model m_oefening2;
    Vorsani3Model m_oefening3;
    Vorsani4Model m_oefening4;

    QPointer<QWidget> m_menu;
    // The one full-screen window beside the menu: direction dialog, exercise, information,
    // agreement or farewell. The menu stays hidden behind the agreement screen.
    QPointer<QWidget> m_screen;
    QList<QPointer<HelpWindow>> m_help;
    // A second after the windows last changed, what the closed ones freed goes back to the system.
    QTimer m_settled;
};

} // namespace vorsani
