#pragma once

#include "MusicControl.h"
#include "Navigator.h"
#include "Vorsani1Model.h"
#include "Vorsani2Model.h"
#include "Vorsani3Model.h"
#include "Vorsani4Model.h"

#include <functional>
#include <memory>

namespace vorsani {

// The program's roads: which window each step opens, the one music host and the help windows.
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

private:
    MusicFactory m_makeMusic;
    std::unique_ptr<MusicControl> m_music;
    // Each exercise is one object for the whole run; only its window is made anew.
    Vorsani1Model m_oefening1;
    Vorsani2Model m_oefening2;
    Vorsani3Model m_oefening3;
    Vorsani4Model m_oefening4;
};

} // namespace vorsani
