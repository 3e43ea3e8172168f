// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

namespace vorsani {

// Hands the heap's free pages back to the system. The C library keeps what was freed for the next
// allocation, so a closed screen or a rested synthesizer would otherwise still count as the
// program's memory. Takes a few milliseconds; call it when the pupil is not waiting. Says whether
// any went back.
bool giveBackFreedMemory();

} // namespace vorsani
