// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArray>

#include <random>

namespace fakes {

// `size` bytes of noise, the same at every run.
inline QByteArray garbage(int size)
{
    std::mt19937 engine(16);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = static_cast<char>(engine() & 0xFF);
    return bytes;
}

} // namespace fakes
