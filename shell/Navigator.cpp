// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Navigator.h"

#include <QtGlobal>

namespace vorsani {

template <>
Navigator &Seam<Navigator>::production()
{
    // The roads need the whole program; there is nothing sensible to fall back on.
    qFatal("No navigator installed: main installs the program's roads before the first screen");
}

} // namespace vorsani
