// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// The data-line reader on any file a teacher could save: no crash, and a line is either whole and
// of its file's form, or refused with what is wrong and where.
#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

QString folder()
{
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/vorsani-fuzz-%1").arg(getpid());
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    // First byte: which file and which line is asked for; the rest is the file.
    const bool second = data[0] & 0x80;
    const int r = data[0] & 0x7F;
    const QString path = folder() + (second ? QStringLiteral("/vorsani2.txt") : QStringLiteral("/vorsani.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }
    const vorsani::DataLine line = vorsani::LeesRegel(path, r, 4);
    if (line.ok() == line.fields.isEmpty())
        std::abort();
    if (!line.ok() && line.error.file != path)
        std::abort();
    if (line.ok() && line.fields.size() < 4)
        std::abort();
    return 0;
}
