// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <QSize>

#include <cstdint>
#include <vector>

// Picture files made in the test, good ones and ones that cost a decoder far more than their size
// says, so that no megabytes of them are kept in the tree.
namespace fakes {

// A JPEG of one colour, written by Qt (libjpeg); progressive: libjpeg's script of ten scans (six
// for grey).
inline QByteArray jpeg(QSize size, bool progressive, bool grey = false)
{
    QImage image(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

namespace detail {
inline int be16(const QByteArray &b, qsizetype i)
{
    return (quint8(b[i]) << 8) | quint8(b[i + 1]);
}
} // namespace detail

// The same JPEG with its last scan (a refinement of one component) written `times` more before its
// end: libjpeg warns ("Inconsistent progression sequence") and decodes every one of them.
inline QByteArray withLastScanRepeated(const QByteArray &jpeg, int times)
{
    // Coded data never holds 0xFF 0xDA, so the last one is the last scan's marker.
    const qsizetype last = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    const QByteArray scan = jpeg.mid(last, end - last);
    QByteArray out = jpeg.left(end);
    out.reserve(out.size() + scan.size() * times + 2);
    for (int k = 0; k < times; ++k)
        out += scan;
    return out + QByteArray("\xFF\xD9", 2);
}

// The same JPEG with a frame header that claims `size`: the decoder makes room for all of it and
// fills what the short data leaves out.
inline QByteArray claiming(QByteArray jpeg, QSize size)
{
    for (qsizetype i = 2; i + 9 < jpeg.size() && quint8(jpeg[i]) == 0xFF;) {
        const quint8 code = quint8(jpeg[i + 1]);
        if (code == 0xC0 || code == 0xC1 || code == 0xC2) {
            jpeg[i + 5] = char(size.height() >> 8);
            jpeg[i + 6] = char(size.height());
            jpeg[i + 7] = char(size.width() >> 8);
            jpeg[i + 8] = char(size.width());
            break;
        }
        i += 2 + detail::be16(jpeg, i + 2);
    }
    return jpeg;
}

// A GIF of one colour: a logical screen of `screen` and one frame of `frame` from its top left,
// the frame's pixels LZW-coded as an encoder codes a flat area: each code stands for one pixel more
// than the one before, up to the table's 4096 entries, then the longest over and over (about 2700
// pixels a byte: 30000 x 30000 pixels take 330 KB).
inline QByteArray gif(QSize screen, QSize frame)
{
    QByteArray b("GIF89a");
    const auto word = [&b](int v) {
        b += char(v & 0xFF);
        b += char(v >> 8);
    };
    word(screen.width());
    word(screen.height());
    b += char(0x80); // a global colour table of two entries
    b += char(0);
    b += char(0);
    b += QByteArray("\xC8\x78\x28\xFF\xFF\xFF", 6);
    b += char(0x2C);
    word(0);
    word(0);
    word(frame.width());
    word(frame.height());
    b += char(0);
    constexpr int minCodeSize = 2, clear = 1 << minCodeSize, end = clear + 1, tableSize = 4096;
    b += char(minCodeSize);

    QByteArray data;
    std::uint32_t bits = 0;
    int held = 0;
    int width = minCodeSize + 1;
    const auto put = [&](int code) {
        bits |= std::uint32_t(code) << held;
        held += width;
        for (; held >= 8; held -= 8, bits >>= 8)
            data += char(bits & 0xFF);
    };
    // The table as the decoder builds it: after every code but the first, the previous code's
    // pixels and one more. The code it is about to add may be sent already (it is then the
    // previous code's pixels and one more, the same here).
    std::vector<int> pixels(tableSize, 0);
    pixels[0] = 1;
    int next = end + 1, previous = 0;
    put(clear);
    for (qint64 left = qint64(frame.width()) * frame.height(); left > 0;) {
        int code = 0;
        if (previous > 0 && next < tableSize && previous + 1 <= left) {
            code = next;
        } else {
            for (int c = next - 1; c > end && code == 0; --c)
                code = pixels[c] > 0 && pixels[c] <= left ? c : 0;
        }
        const int length = code == next ? previous + 1 : pixels[code];
        put(code);
        left -= length;
        if (previous > 0 && next < tableSize) {
            pixels[next++] = previous + 1;
            if (next == (1 << width) && width < 12)
                ++width;
        }
        previous = length;
    }
    put(end);
    if (held > 0)
        data += char(bits & 0xFF);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        b += char(block.size());
        b += block;
    }
    b += char(0);
    b += char(0x3B);
    return b;
}

} // namespace fakes
