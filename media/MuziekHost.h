#pragma once

#include "MusicControl.h"

#include <memory>

namespace vorsani {

// The one background-music host of the run. Creating it runs its set-up, which starts the start tune.
std::unique_ptr<MusicControl> createMusicHost();

} // namespace vorsani
