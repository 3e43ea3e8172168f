// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "FakeRandom.h"
#include "FakeSound.h"

namespace fakes {

// The fakes of the seams the exercise models use (chance and the sound player), for tests that
// link the models' library alone; Installed adds those of the screens.
struct LogicInstalled {
    Random random;
    SoundPlayer sound;

private:
    vorsani::Seam<vorsani::RandomSource>::Installed randomInstalled{random};
    vorsani::Seam<vorsani::SoundPlayer>::Installed soundInstalled{sound};
};

} // namespace fakes
