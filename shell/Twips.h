#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace vorsani {

// Layouts are designed in twips, 15 to a pixel at 96 dpi.
constexpr int tw(int twips) { return (twips + 7) / 15; }
inline QPoint twPoint(int x, int y) { return {tw(x), tw(y)}; }
inline QSize twSize(int w, int h) { return {tw(w), tw(h)}; }
inline QRect twRect(int x, int y, int w, int h) { return {tw(x), tw(y), tw(w), tw(h)}; }

} // namespace vorsani
