// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "PictureBounds.h"
#include "RegularFile.h"

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

class QLabel;

namespace vorsani {

// The first frame of a Beeld picture, at `shown` pixels when it is larger; a null image when it is
// missing, no regular file, larger than MaxPictureBytes, no GIF or JPEG, or beyond the bounds of
// PictureBounds.h (judged before anything is decoded).
QImage readBeeldPicture(const QString &beeldName, QSize shown = {});

// Shows a Beeld picture stretched over the whole label (first frame of a GIF).
// A missing or unreadable file leaves the area empty.
void loadPicture(QLabel *area, const QString &beeldName);

// The pictures a screen shows again and again (the cycle of exercises 2 and 4), each decoded once
// at the size of its area for as long as the screen keeps this, and again only when its file has
// changed. A picture that cannot be read is remembered as such too. Holds the pictures at the
// area's latest size only.
class PictureCache {
public:
    // As loadPicture, from what is kept while the file is the one decoded.
    void load(QLabel *area, const QString &beeldName);

private:
    struct Kept {
        QString path;
        QSize shown;
        FileStamp stamp;
        QPixmap picture;
    };
    std::vector<Kept> m_kept;
};

// Starts decoding a Beeld picture off the screen's thread, at `shown` device pixels (the inside of
// the area that will show it), for a screen that is about to open. A picture area that loads that
// picture at that size then takes it ready (once) instead of decoding it on the screen's thread.
void preparePicture(const QString &beeldName, QSize shown);
// Whether a prepared picture waits for its area.
bool picturePrepared(const QString &beeldName, QSize shown);

// Whether the Beeld picture is there and reads as a picture: a game that cannot do without it asks
// at its opening.
bool pictureReadable(const QString &beeldName);

// A picture stored with the program, ":/img/<name>", e.g. "goed.png" or "toolbar/help.png".
// Empty pixmap when it is not there.
QPixmap storedPicture(const QString &name);

// A stored picture smooth-scaled to `size` (device-independent pixels) at `pixelRatio` device pixels
// to each, taken from its @2x twin when that is sharper.
QPixmap storedPicture(const QString &name, QSize size, qreal pixelRatio);
// Device pixels to a device-independent pixel on the screens the program uses.
qreal screenPixelRatio();

// The hand pointer of clickable controls; falls back to the system's pointing hand.
QCursor handCursor();

} // namespace vorsani
