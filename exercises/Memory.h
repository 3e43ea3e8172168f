// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QtGlobal>
#include <span>

// Shuffling the cards of the memory game.
namespace vorsani {

// Entries 1 to n of `a` become a random order of 1 to n (entry 0 is left alone).
// Draws from the exercises' random generator without reseeding it. `a` must hold n + 1 entries.
void Schud(int n, std::span<qint16> a);

} // namespace vorsani
