#pragma once

#include "Installed.h"
#include "WorkingFolder.h"

// The fakes of every seam and a working folder holding the two data files of exercises 1 and 4.
struct SeriesFixture : fakes::Installed {
    fakes::WorkingFolder folder{QStringLiteral(VORSANI_TEST_DATA "/oefening14"),
                                {QStringLiteral("vorsani.txt"), QStringLiteral("vorsani2.txt")}};
};
