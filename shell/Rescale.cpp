// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Rescale.h"

#include "Look.h"
#include "Pictures.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorsani {

namespace {

int scaled(int value, double ratio)
{
    return static_cast<int>(std::lround(value * ratio));
}

// Lines and margins stay at least one pixel wide.
int scaledLine(int value, double ratio)
{
    return value <= 0 ? value : std::max(1, scaled(value, ratio));
}

QRect scaled(const QRect &r, double ratio)
{
    return {scaled(r.x(), ratio), scaled(r.y(), ratio), scaled(r.width(), ratio), scaled(r.height(), ratio)};
}

QSize scaledSize(const QSize &s, double ratio)
{
    const auto one = [ratio](int v) { return v >= QWIDGETSIZE_MAX ? v : scaled(v, ratio); };
    return {one(s.width()), one(s.height())};
}

// A value as it was first laid out, with its factor, kept on the widget beside the value last set
// from it. While the widget still holds that value, the next factor is worked out from the first
// one; a value the screen changed since (a label moved by a drag) becomes the new first one.
template <typename T, typename Scale>
T fromFirst(QWidget *w, const char *key, const T &now, double from, double to, Scale scale)
{
    const QByteArray first = QByteArray("vorsani.first.") + key;
    const QByteArray last = QByteArray("vorsani.last.") + key;
    const QByteArray factor = QByteArray("vorsani.factor.") + key;
    T base = now;
    double baseFactor = from;
    if (w->property(last.constData()).isValid() && w->property(last.constData()).value<T>() == now) {
        base = w->property(first.constData()).value<T>();
        baseFactor = w->property(factor.constData()).toDouble();
    } else {
        w->setProperty(first.constData(), QVariant::fromValue(now));
        w->setProperty(factor.constData(), from);
    }
    const T result = scale(base, to / baseFactor);
    w->setProperty(last.constData(), QVariant::fromValue(result));
    return result;
}

QString scaledSheet(const QString &sheet, double ratio)
{
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &m : pixels.globalMatch(sheet)) {
        out += sheet.mid(at, m.capturedStart() - at);
        out += QString::number(scaledLine(m.captured(1).toInt(), ratio)) + QStringLiteral("px");
        at = m.capturedEnd();
    }
    return out + sheet.mid(at);
}

void rescaleFont(QWidget *w, double from, double to)
{
    if (!w->testAttribute(Qt::WA_SetFont))
        return;
    QFont f = w->font();
    if (f.pointSizeF() > 0) {
        f.setPointSizeF(fromFirst(w, "points", f.pointSizeF(), from, to, [](double p, double r) { return p * r; }));
    } else if (f.pixelSize() > 0) {
        f.setPixelSize(fromFirst(w, "pixels", f.pixelSize(), from, to, scaledLine));
    }
    w->setFont(f);
}

void rescaleSizes(QWidget *w, double from, double to, bool isWindow)
{
    const QSize minimum = fromFirst(w, "minimum", w->minimumSize(), from, to, scaledSize);
    const QSize maximum = fromFirst(w, "maximum", w->maximumSize(), from, to, scaledSize);
    // In an order that never leaves the minimum above the maximum.
    if (minimum.width() > w->maximumWidth() || minimum.height() > w->maximumHeight()) {
        w->setMaximumSize(maximum);
        w->setMinimumSize(minimum);
    } else {
        w->setMinimumSize(minimum);
        w->setMaximumSize(maximum);
    }
    const QVariant line = w->property(kLineProperty);
    if (line.isValid()) { // a line of the kit keeps its ends in twips, its round ends in pixels
        const QLine ends = line.toLine();
        w->setGeometry(lineBox({ends.x1(), ends.y1()}, {ends.x2(), ends.y2()}, w->property(kLineWidthProperty).toInt()));
    } else if (!isWindow) // the window manager sizes a window
        w->setGeometry(fromFirst(w, "geometry", w->geometry(), from, to,
                                 [](const QRect &r, double ratio) { return scaled(r, ratio); }));
}

void rescaleLines(QWidget *w, double from, double to)
{
    // The frames the kit draws itself; a styled panel takes its lines from the style.
    if (auto *frame = qobject_cast<QFrame *>(w);
        frame && frame->frameShape() != QFrame::NoFrame && frame->frameShape() != QFrame::StyledPanel) {
        frame->setLineWidth(fromFirst(w, "line", frame->lineWidth(), from, to, scaledLine));
        frame->setMidLineWidth(fromFirst(w, "midLine", frame->midLineWidth(), from, to, scaledLine));
    }
    if (auto *label = qobject_cast<QLabel *>(w); label && label->margin() > 0)
        label->setMargin(fromFirst(w, "margin", label->margin(), from, to, scaledLine));
    if (w->property(kGrownMarkProperty).toBool()) // made afresh: at factor 1 the style's own
        fitMarkToText(static_cast<QAbstractButton *>(w));
    else if (!w->styleSheet().isEmpty())
        w->setStyleSheet(fromFirst(w, "sheet", w->styleSheet(), from, to, scaledSheet));
}

// What is drawn at the factor: a stored picture shown at its label's size, the hand pointer.
void redraw(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString stored = label->property(kStoredPictureProperty).toString();
        if (!stored.isEmpty())
            label->setPixmap(storedPicture(stored, label->size(), screenPixelRatio()));
    }
    if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor)
        w->setCursor(handCursor());
}

void rescaleOne(QWidget *w, double from, double to, bool isWindow)
{
    // A label that sized itself to its text does so again in its new font: text does not grow
    // quite in step with the factor.
    auto *label = qobject_cast<QLabel *>(w);
    const bool fitsText = label && !label->text().isEmpty() && label->size() == label->sizeHint();
    rescaleFont(w, from, to);
    rescaleSizes(w, from, to, isWindow);
    rescaleLines(w, from, to);
    if (fitsText)
        label->adjustSize();
    redraw(w);
}

} // namespace

void rescaleWindow(QWidget *window, double from, double to)
{
    if (!window || from <= 0.0 || to <= 0.0 || from == to)
        return;
    rescaleOne(window, from, to, true);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || w->window() != window)
            continue; // a popup of its own, and what lies in it
        rescaleOne(w, from, to, false);
    }
}

} // namespace vorsani
