// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Pictures.h"

#include "Folders.h"
#include "Twips.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>
#include <vector>

namespace vorsani {

namespace {

// Whether the picture in `bytes` may be decoded, from its header and structure alone. The program's
// pictures are GIF and JPEG, the two kinds whose cost can be told beforehand; a small file may
// still claim a huge picture, and a progressive JPEG may repeat its scans thousands of times.
bool affordable(QImageReader &reader, QByteArrayView bytes)
{
    const QByteArray format = reader.format(); // from the content, whatever the name says
    if (format != "gif" && format != "jpeg")
        return false;
    return pictureSizeAffordable(reader.size()) && (format != "jpeg" || jpegScanCount(bytes) <= MaxJpegScans);
}

QImage readPictureFile(const QString &path, QSize shown)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxPictureBytes);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    if (!affordable(reader, *bytes))
        return {};
    reader.setAllocationLimit(MaxPictureMegabytes);
    const QSize full = reader.size();
    if (!shown.isEmpty() && shown.width() < full.width() && shown.height() < full.height())
        reader.setScaledSize(shown);
    return reader.read(); // only the first frame of an animated GIF
}

} // namespace

QImage readBeeldPicture(const QString &beeldName, QSize shown)
{
    return readPictureFile(beeldPath(beeldName), shown);
}

namespace {

// Pictures being decoded (or decoded) for a screen about to open; only the screen's thread
// touches the list, the decoding runs on a thread of its own and hands back a QImage.
struct PreparedPicture {
    QString path;
    QSize shown;
    std::shared_future<QImage> image;
};
std::vector<PreparedPicture> &preparedPictures()
{
    static std::vector<PreparedPicture> prepared;
    return prepared;
}

// By its path: a picture prepared from another program folder is not the one asked for.
auto findPrepared(const QString &beeldName, QSize shown)
{
    std::vector<PreparedPicture> &prepared = preparedPictures();
    const QString path = beeldPath(beeldName);
    return std::find_if(prepared.begin(), prepared.end(),
                        [&](const PreparedPicture &p) { return p.path == path && p.shown == shown; });
}

// The prepared picture, waiting for the end of its decoding if need be; decoded here without one.
QImage takePicture(const QString &beeldName, QSize shown)
{
    const auto found = findPrepared(beeldName, shown);
    if (found == preparedPictures().end())
        return readBeeldPicture(beeldName, shown);
    QImage image = found->image.get();
    preparedPictures().erase(found); // the area holds it now; nothing else keeps it
    return image;
}

} // namespace

void preparePicture(const QString &beeldName, QSize shown)
{
    if (findPrepared(beeldName, shown) != preparedPictures().end())
        return;
    // QImage and its reader may be used on any thread (QPixmap may not); the folder is looked up here.
    const QString path = beeldPath(beeldName);
    std::shared_future<QImage> image;
    try {
        image = std::async(std::launch::async, [path, shown] {
                    // In the format a pixmap keeps, so that making one of it is no more than a move.
                    const QImage image = readPictureFile(path, shown);
                    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                         : QImage::Format_RGB32);
                }).share();
    } catch (const std::system_error &) {
        return; // no thread to be had: the area decodes it itself
    }
    preparedPictures().push_back({path, shown, std::move(image)});
}

bool picturePrepared(const QString &beeldName, QSize shown)
{
    return findPrepared(beeldName, shown) != preparedPictures().end();
}

namespace {

// Pictures are decoded at the size the area shows them, never larger than the file: a full-screen
// background then takes the memory of the screen, not of the picture, and is not scaled a second
// time.
QSize shownPixels(const QLabel *area)
{
    return area->contentsRect().size() * screenPixelRatio();
}

void show(QLabel *area, const QPixmap &picture)
{
    area->setScaledContents(true);
    if (picture.isNull())
        area->clear();
    else
        area->setPixmap(picture);
}

} // namespace

void loadPicture(QLabel *area, const QString &beeldName)
{
    if (area)
        show(area, QPixmap::fromImage(takePicture(beeldName, shownPixels(area))));
}

void PictureCache::load(QLabel *area, const QString &beeldName)
{
    if (!area)
        return;
    const QString path = beeldPath(beeldName);
    const QSize shown = shownPixels(area);
    // Asked before the file is read: a file that changes while it is read is read again next time.
    const std::optional<FileStamp> stamp = fileStamp(path);
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(),
                                   [&](const Kept &k) { return k.path == path && k.shown == shown; });
    if (kept != m_kept.end() && stamp && kept->stamp == *stamp) {
        show(area, kept->picture);
        return;
    }
    const QPixmap picture = QPixmap::fromImage(takePicture(beeldName, shown));
    std::erase_if(m_kept, [&](const Kept &k) { return k.path == path || k.shown != shown; });
    if (stamp)
        m_kept.push_back({path, shown, *stamp, picture});
    show(area, picture);
}

bool pictureReadable(const QString &beeldName)
{
    return !readBeeldPicture(beeldName).isNull();
}

QPixmap storedPicture(const QString &name)
{
    return QPixmap(QStringLiteral(":/img/") + name);
}

QPixmap storedPicture(const QString &name, QSize size, qreal pixelRatio)
{
    const QPixmap plain = storedPicture(name);
    if (plain.isNull() || size.isEmpty())
        return plain;
    const QSize pixels(qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio));
    if (pixels == plain.size() && pixelRatio == plain.devicePixelRatio())
        return plain;
    // Enlarged from the sharper twin where there is one.
    QString twin = name;
    twin.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    QPixmap source(QStringLiteral(":/img/") + twin);
    if (source.isNull() || pixels.width() <= plain.width())
        source = plain;
    QPixmap fitted = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(pixelRatio);
    return fitted;
}

qreal screenPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QCursor handCursor()
{
    const QPixmap hand = storedPicture(QStringLiteral("hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    if (fitFactor() == 1.0)
        return QCursor(hand, 12, 1);
    // The pointer grows with the screens, its hot spot (the finger tip) with it.
    const int side = px(hand.width());
    return QCursor(storedPicture(QStringLiteral("hand.png"), QSize(side, side), 1.0),
                   static_cast<int>(std::lround(12 * fitFactor())), static_cast<int>(std::lround(1 * fitFactor())));
}

} // namespace vorsani
