// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// The help-file reader on any bytes: decoding and splitting never crash, and never give more
// lines than a window holds.
#include "HelpText.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = vorsani::splitHelpLines(vorsani::decodeWindows1252(bytes));
    if (lines.size() > vorsani::MaxHelpRegels)
        std::abort();

    static const QString path = QDir::tempPath() + QStringLiteral("/vorsani-fuzz-help-%1.txt").arg(getpid());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(bytes);
    }
    const QStringList read = vorsani::readHelpFile(path);
    if (read.isEmpty() || read.size() > vorsani::MaxHelpRegels)
        std::abort();
    return 0;
}
