#include "Pictures.h"

#include "Folders.h"
#include "Twips.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>

#include <cmath>

namespace vorsani {

QImage readBeeldPicture(const QString &beeldName, QSize shown)
{
    const std::optional<QByteArray> bytes = readRegularFile(beeldPath(beeldName), MaxPictureBytes);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(MaxPictureMegabytes); // a small file may still claim a huge picture
    const QSize full = reader.size();
    if (full.isValid() && !shown.isEmpty() && shown.width() < full.width() && shown.height() < full.height())
        reader.setScaledSize(shown);
    return reader.read();                           // only the first frame of an animated GIF
}

void loadPicture(QLabel *area, const QString &beeldName)
{
    if (!area)
        return;
    // Decoded at the size the area shows it, never larger than the file: a full-screen background
    // then takes the memory of the screen, not of the picture, and is not scaled a second time.
    const QImage first = readBeeldPicture(beeldName, area->contentsRect().size() * screenPixelRatio());
    area->setScaledContents(true);
    if (first.isNull()) {
        area->clear();
        return;
    }
    area->setPixmap(QPixmap::fromImage(first));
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
