// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "MusicControl.h"

#include <QtGlobal>

namespace vorsani {

template <>
MusicControl &Seam<MusicControl>::production()
{
    // The host needs the synthesizer of media/; there is nothing sensible to fall back on.
    qFatal("No music host installed: main installs it before the first screen");
}

} // namespace vorsani
