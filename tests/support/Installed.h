#pragma once

#include "FakeDialogs.h"
#include "FakeLinkOpener.h"
#include "FakeNavigator.h"
#include "FakeProgramEnd.h"
#include "FakeRandom.h"
#include "FakeSound.h"

namespace fakes {

// Installs the fakes of every seam for one test and takes them away again, so no test has to
// remember a reset. (The pause of the memory game has its own: fakes::Waiter installs itself.)
struct Installed {
    Random random;
    Dialogs dialogs;
    Navigator navigator;
    SoundPlayer sound;
    ProgramEnd programEnd;
    LinkOpener links;

private:
    // After the fakes, so they are taken away before the fakes go.
    vorsani::Seam<vorsani::RandomSource>::Installed randomInstalled{random};
    vorsani::Seam<vorsani::Dialogs>::Installed dialogsInstalled{dialogs};
    vorsani::Seam<vorsani::Navigator>::Installed navigatorInstalled{navigator};
    vorsani::Seam<vorsani::SoundPlayer>::Installed soundInstalled{sound};
    vorsani::Seam<vorsani::ProgramEnd>::Installed programEndInstalled{programEnd};
    vorsani::Seam<vorsani::LinkOpener>::Installed linksInstalled{links};
};

} // namespace fakes
