// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Folders.h"

#include <QString>

namespace fakes {

// Pictures, help texts and sounds come from `folder` while this lives; by default from the program
// folder of the build, where Beeld, Data and Geluid lie beside the program.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString &folder = built()) { vorsani::setProgramFolder(folder); }
    ~ProgramFolder() { vorsani::setProgramFolder(QString()); }
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    static QString built() { return qEnvironmentVariable("VORSANI_PROGRAM_DIR"); }
};

} // namespace fakes
