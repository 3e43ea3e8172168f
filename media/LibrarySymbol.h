// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

#include <dlfcn.h>

namespace vorsani {

// Looks up one function of a library opened with dlopen; the first one missing is named in
// `missing`, so that one line can say what the installed library lacks.
template<class F> bool resolveSymbol(void *handle, const char *name, F &into, QString &missing)
{
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (!into && missing.isEmpty())
        missing = QString::fromLatin1(name);
    return into != nullptr;
}

} // namespace vorsani
