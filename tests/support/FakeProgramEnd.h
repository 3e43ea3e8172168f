// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "frmEinde.h"

namespace fakes {

// Counts the ends of the program instead of ending the test.
class ProgramEnd final : public vorsani::ProgramEnd {
public:
    void end() override { ++ends; }

    int ends = 0;
};

} // namespace fakes
