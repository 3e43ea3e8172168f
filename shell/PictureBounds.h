// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArrayView>
#include <QSize>

// What decoding a picture from Beeld may cost the screen that shows it, judged from the file's
// header and structure before anything is decoded. A file beyond these bounds is refused as a
// picture that cannot be read: its area stays empty.
namespace vorsani {

// The whole picture at 4 bytes a pixel (4096 x 4096), whatever size it is shown at: a progressive
// JPEG keeps all its coefficients while it decodes, however small the area.
constexpr int MaxPictureMegabytes = 64;
// Encoders write about ten scans (libjpeg's progressive script: ten for colour, six for grey);
// every scan is one more pass over all of the picture's blocks, however few bytes it takes.
constexpr int MaxJpegScans = 32;

// Whether a picture of `size` pixels stays within MaxPictureMegabytes.
bool pictureSizeAffordable(QSize size);

// The scans of a JPEG file: its start-of-scan markers up to the end-of-image marker (or the end of
// the bytes), found by walking the markers as a decoder does: a segment is passed over by its
// length (so a thumbnail inside an APP segment does not count), the coded data of a scan up to its
// next marker. 0 for bytes that do not start as a JPEG.
int jpegScanCount(QByteArrayView bytes);

} // namespace vorsani
