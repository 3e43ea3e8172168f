// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Installed.h"
#include "SeriesFixture.h"

// The data and the fakes of every seam, for the screens of exercises 1 and 4.
struct SeriesScreenFixture : fakes::Installed, SeriesData {};
