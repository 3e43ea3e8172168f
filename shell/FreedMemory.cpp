// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "FreedMemory.h"

#include <cstdlib> // says which C library this is: __GLIBC__ is not the compiler's own

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorsani {

bool giveBackFreedMemory()
{
#if defined(__GLIBC__)
    return malloc_trim(0) == 1;
#else
    return false;
#endif
}

} // namespace vorsani
