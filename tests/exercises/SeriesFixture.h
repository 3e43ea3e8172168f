// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "LogicInstalled.h"
#include "WorkingFolder.h"

// A working folder holding the two data files of exercises 1 and 4.
struct SeriesData {
    fakes::WorkingFolder folder{QStringLiteral(VORSANI_TEST_DATA "/oefening14"),
                                {QStringLiteral("vorsani.txt"), QStringLiteral("vorsani2.txt")}};
};

// The data and the fakes the models use.
struct SeriesFixture : fakes::LogicInstalled, SeriesData {};
