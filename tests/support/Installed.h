#pragma once

#include "FakeDialogs.h"
#include "FakeNavigator.h"
#include "FakeRandom.h"
#include "FakeSound.h"

namespace fakes {

// Installs the fakes of every seam for one test and takes them away again, so no test has to
// remember a reset.
struct Installed {
    Installed()
    {
        vorsani::setRandomSource(&random);
        vorsani::setDialogs(&dialogs);
        vorsani::setNavigator(&navigator);
        vorsani::setSoundPlayer(&sound);
    }
    ~Installed()
    {
        vorsani::setRandomSource(nullptr);
        vorsani::setDialogs(nullptr);
        vorsani::setNavigator(nullptr);
        vorsani::setSoundPlayer(nullptr);
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

    Random random;
    Dialogs dialogs;
    Navigator navigator;
    SoundPlayer sound;
};

} // namespace fakes
