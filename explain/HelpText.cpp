// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpText.h"

#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <iconv.h>

namespace vorsani {

namespace {

// Owns one iconv conversion descriptor.
class Converter {
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (valid())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`; a byte the source code page does not know becomes `replacement`.
    QByteArray convert(const QByteArray &in, const QByteArray &replacement)
    {
        QByteArray out;
        // One Windows-1252 byte never needs more than three bytes of UTF-8.
        QByteArray buffer(in.size() * 3 + 16, Qt::Uninitialized);
        char *src = const_cast<char *>(in.constData());
        size_t srcLeft = static_cast<size_t>(in.size());
        while (srcLeft > 0) {
            char *dst = buffer.data();
            size_t dstLeft = static_cast<size_t>(buffer.size());
            const size_t done = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer.constData(), buffer.size() - static_cast<qsizetype>(dstLeft));
            if (done != static_cast<size_t>(-1))
                break;
            if (errno == EILSEQ || errno == EINVAL) {
                out.append(replacement);
                ++src;
                --srcLeft;
            } else if (errno != E2BIG) {
                break;
            }
        }
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

QString noHelpLine()
{
    return QStringLiteral("Voor dit scherm is geen uitleg beschikbaar.");
}

QString decodeWindows1252(const QByteArray &bytes)
{
    Converter converter("UTF-8", "WINDOWS-1252");
    if (!converter.valid())
        return QString::fromLatin1(bytes); // no converter installed: the common letters still read right
    return QString::fromUtf8(converter.convert(bytes, QByteArrayLiteral("\xEF\xBF\xBD")));
}

QStringList splitHelpLines(const QString &text, int maxLines)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        QString line = text.mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.append(line);
        if (last)
            break;
        start = end + 1;
    }
    return lines;
}

QStringList readHelpFile(const QString &path)
{
    // A FIFO, a device or a flood in its place is a missing text.
    QStringList lines;
    if (const auto bytes = readRegularFile(path, MaxTextBytes))
        lines = splitHelpLines(decodeWindows1252(*bytes));
    if (lines.isEmpty())
        lines.append(noHelpLine());
    return lines;
}

} // namespace vorsani
