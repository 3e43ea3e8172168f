// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PupilState.h"

namespace vorsani {

// Every caller shares one state, built on the first call.
PupilState &pupil()
{
    static PupilState state;
    return state;
}

QString naamOfVriendje(const QString &naam)
{
    // Spaces alone count as a name.
    return naam.isEmpty() ? QStringLiteral("vriendje") : naam;
}

} // namespace vorsani
