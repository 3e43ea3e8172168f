// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "PictureBounds.h"

namespace vorsani {

namespace {

// Marker codes, the byte after 0xFF.
constexpr quint8 SOI = 0xD8;
constexpr quint8 EOI = 0xD9;
constexpr quint8 SOS = 0xDA;
constexpr quint8 TEM = 0x01;

bool isRestart(quint8 code)
{
    return code >= 0xD0 && code <= 0xD7;
}

// Markers that stand alone, without a length after them.
bool standsAlone(quint8 code)
{
    return code == SOI || code == EOI || code == TEM || isRestart(code);
}

} // namespace

bool pictureSizeAffordable(QSize size)
{
    return size.isValid() && qint64(size.width()) * size.height() * 4 <= qint64(MaxPictureMegabytes) << 20;
}

int jpegScanCount(QByteArrayView bytes)
{
    const auto at = [&](qsizetype i) { return quint8(bytes[i]); };
    const qsizetype n = bytes.size();
    if (n < 2 || at(0) != 0xFF || at(1) != SOI)
        return 0;
    int scans = 0;
    qsizetype i = 2;
    for (;;) {
        // The next marker: a decoder passes over anything else (the coded data of a scan, where a
        // 0xFF byte is followed by 0 or is a restart marker, or bytes that should not be there) and
        // over the 0xFF bytes that may pad a marker.
        while (i + 1 < n && !(at(i) == 0xFF && at(i + 1) != 0 && at(i + 1) != 0xFF && !isRestart(at(i + 1))))
            ++i;
        if (i + 1 >= n)
            return scans;
        const quint8 code = at(i + 1);
        i += 2;
        if (code == EOI)
            return scans;
        if (standsAlone(code))
            continue;
        if (i + 1 >= n)
            return scans;
        const qsizetype length = (qsizetype(at(i)) << 8) | at(i + 1); // counts its own two bytes
        if (code == SOS)
            ++scans;
        i += length;
    }
}

} // namespace vorsani
