// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "FakeDialogs.h"
#include "FakeLinkOpener.h"
#include "FakeMusic.h"
#include "FakeNavigator.h"
#include "FakeProgramEnd.h"
#include "LogicInstalled.h"

namespace fakes {

// Installs the fakes of every seam for one test and takes them away again, so no test has to
// remember a reset. (The pause of the memory game has its own: fakes::Waiter installs itself.)
struct Installed : LogicInstalled {
    Dialogs dialogs;
    Navigator navigator;
    Music music;
    ProgramEnd programEnd;
    LinkOpener links;

private:
    // After the fakes, so they are taken away before the fakes go.
    vorsani::Seam<vorsani::Dialogs>::Installed dialogsInstalled{dialogs};
    vorsani::Seam<vorsani::Navigator>::Installed navigatorInstalled{navigator};
    vorsani::Seam<vorsani::MusicControl>::Installed musicInstalled{music};
    vorsani::Seam<vorsani::ProgramEnd>::Installed programEndInstalled{programEnd};
    vorsani::Seam<vorsani::LinkOpener>::Installed linksInstalled{links};
};

} // namespace fakes
