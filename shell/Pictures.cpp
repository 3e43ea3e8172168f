#include "Pictures.h"

#include "Folders.h"

#include <QImageReader>
#include <QLabel>

namespace vorsani {

void loadPicture(QLabel *area, const QString &beeldName)
{
    if (!area)
        return;
    QImageReader reader(beeldPath(beeldName));
    const QImage first = reader.read(); // only the first frame of an animated GIF
    area->setScaledContents(true);
    if (first.isNull()) {
        area->clear();
        return;
    }
    area->setPixmap(QPixmap::fromImage(first));
}

QPixmap storedPicture(const QString &name)
{
    return QPixmap(QStringLiteral(":/img/") + name);
}

QCursor handCursor()
{
    const QPixmap hand = storedPicture(QStringLiteral("hand.png"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, 12, 1);
}

} // namespace vorsani
