// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "HelpScroll.h"

#include "HelpText.h"
#include "Look.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPair>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace vorsani {

HelpScroll::HelpScroll(QString file, int boxHeight, int pitch, int boxWidth)
    : m_file(std::move(file)), m_boxHeight(boxHeight), m_pitch(pitch), m_boxWidth(boxWidth), m_scale(fitFactor())
{
    open();
}

void HelpScroll::open()
{
    readLines();
    m_verschuiving = m_boxHeight;
    m_closeVisible = false;
}

void HelpScroll::refit(int boxWidth)
{
    m_boxWidth = boxWidth;
    m_scale = fitFactor();
    readLines(); // what a line shows of itself depends on the box's width
}

void HelpScroll::readLines()
{
    m_regels = readHelpFile(m_file);
    if (m_boxWidth > 0) {
        for (QString &line : m_regels)
            line = HelpCanvas::visiblePart(line, m_boxWidth);
    }
    ++m_generation;
}

bool HelpScroll::advance()
{
    const int last = AantalRegels();
    // With a box of 300, a pitch of 18 and 10 lines, the last top starts at 480 and reaches -26
    // after 506 ticks; tick 507 ends the pass, as passLength() says. The restart tick also moves
    // the text, so later passes take one tick less.
    const bool passOver = last > 0 && designedTop(last) < -25;
    if (passOver) {
        open();
        // Set after open(), which hides the button.
        m_closeVisible = true;
    }
    --m_verschuiving;
    return passOver;
}

int HelpScroll::lineTop(int i) const
{
    if (m_scale == 1.0)
        return designedTop(i);
    return static_cast<int>(std::lround(designedTop(i) * m_scale));
}

QColor HelpScroll::lineColour(int y)
{
    if (y >= 245)
        return Qt::white;
    if (y <= 30)
        return Qt::black;
    // For y over 30 the blue part is already capped at 255, so only red and green fade: y = 100
    // gives (109, 109, 255).
    const int redGreen = std::min(255, static_cast<int>(std::lround(y * 255.0 / 235.0)));
    const int blue = std::min(255, static_cast<int>(std::lround(y * 255.0 / 25.0)));
    return QColor(redGreen, redGreen, blue);
}

QImage helpSurface(QSize size, QColor fill)
{
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(fill);
    return image;
}

void blockCopy(QImage &to, const QImage &from)
{
    if (to.size() != from.size() || to.format() != from.format() || to.bytesPerLine() != from.bytesPerLine()) {
        to = from.copy();
        return;
    }
    std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
}

namespace {

// Images of one size, one of each kind, for every canvas of that size.
using SurfacesBySize = QHash<QPair<int, int>, QImage>;
QPair<int, int> sizeKey(QSize size)
{
    return {size.width(), size.height()};
}

// Worked out in twips as designed: bands 5 twips apart, each 6 twips high, so the
// steps are a third of a pixel and the gradient looks smooth.
void paintGradient(QImage &surface)
{
    const double w = std::round(surface.width() * 15.0);
    const double h = std::round(surface.height() * 15.0);
    const double step = -1275.0 / h;
    double c = 255;
    QPainter painter(&surface);
    painter.scale(1.0 / 15.0, 1.0 / 15.0);
    for (int y = 0; y <= h; y += 5) {
        const int blue = std::clamp(static_cast<int>(std::lround(c)), 0, 255);
        painter.fillRect(QRectF(QPointF(-1, y - 1), QPointF(w, y + 5)), QColor(0, 0, blue));
        c += step;
    }
}

} // namespace

HelpCanvas::HelpCanvas(QSize inner)
    : m_size(inner), m_font(lineFont())
{
    m_fontHeight = qCeil(QFontMetricsF(m_font, &work()).height());
    TekenAchtergrond();
}

namespace {
constexpr int kLinePoints = 12;
}

QFont HelpCanvas::lineFont()
{
    QFont font = Font::arial(kLinePoints).bold();
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int HelpCanvas::linePitch()
{
    return kLinePoints + 6;
}

QString HelpCanvas::visiblePart(const QString &line, int boxWidth)
{
    static const QImage screenLike = helpSurface(QSize(1, 1), Qt::black);
    const QFontMetricsF metrics(lineFont(), &screenLike);
    // Every letter is at least a pixel wide, so no box shows more letters than this.
    const qsizetype most = 2 * static_cast<qsizetype>(boxWidth + 2 * metrics.maxWidth());
    // The length is tested first, so a huge line is never measured whole. For a box of 400 and a
    // widest letter of 20, the limit is 880 letters and the width to gather is 440.
    if (line.size() <= most && metrics.horizontalAdvance(line) <= boxWidth)
        return line;
    // Grown from the middle outwards until it covers the box and a widest letter on each side.
    const qreal needed = boxWidth + 2 * metrics.maxWidth();
    qsizetype left = line.size() / 2;
    qsizetype right = left;
    qreal width = 0;
    while (width < needed && right - left < most && (left > 0 || right < line.size())) {
        if (right < line.size())
            width += metrics.horizontalAdvance(line.at(right++));
        if (left > 0)
            width += metrics.horizontalAdvance(line.at(--left));
    }
    return line.mid(left, right - left);
}

void HelpCanvas::TekenAchtergrond()
{
    // The gradient is the same at every pass and in every window: painted once for each size,
    // then only handed on. Every holder only reads it.
    static SurfacesBySize backgrounds;
    QImage &shared = backgrounds[sizeKey(m_size)];
    if (shared.isNull()) {
        shared = helpSurface(m_size, Qt::black);
        paintGradient(shared);
    }
    m_picBackBuffer = shared;
}

QImage &HelpCanvas::work() const
{
    // Held here alone, so that drawing into it never has to copy it first.
    static SurfacesBySize surfaces;
    QImage &surface = surfaces[sizeKey(m_size)];
    if (surface.isNull())
        surface = helpSurface(m_size, Qt::black);
    return surface;
}

const QImage &HelpCanvas::picBuffer() const
{
    return work();
}

const HelpCanvas::LaidOutLine &HelpCanvas::laidOut(const QString &text)
{
    // By the text, the width it is centred in and the font: every window of one kind lays out the
    // same lines. Only lines that reached the box are kept, at most a few files' worth.
    static QHash<QString, LaidOutLine> lines;
    const QString key = QString::number(m_size.width()) + QLatin1Char('|') + m_font.key() + QLatin1Char('|') + text;
    if (const auto found = lines.constFind(key); found != lines.cend())
        return *found;
    if (lines.size() > 4 * MaxHelpRegels)
        lines.clear();
    LaidOutLine line;
    line.text.setTextFormat(Qt::PlainText);
    line.text.setPerformanceHint(QStaticText::AggressiveCaching);
    line.text.setText(text);
    line.text.prepare(QTransform(), m_font);
    const double width = QFontMetricsF(m_font, &work()).horizontalAdvance(text);
    line.x = qRound(m_size.width() / 2.0 - width / 2.0);
    return *lines.insert(key, line);
}

void HelpCanvas::compose(const HelpScroll &scroll)
{
    QImage &surface = work();
    blockCopy(surface, m_picBackBuffer);
    QPainter painter(&surface);
    painter.setFont(m_font);
    const int height = surface.height();
    for (int i = 1; i <= scroll.AantalRegels(); ++i) {
        const int y = scroll.lineTop(i);
        // Lines wholly above or below the box leave no pixel; they cost nothing.
        if (y >= height)
            break;
        if (y + m_fontHeight <= 0 || scroll.HelpRegels().at(i - 1).isEmpty())
            continue;
        const LaidOutLine &line = laidOut(scroll.HelpRegels().at(i - 1));
        painter.setPen(HelpScroll::lineColour(scroll.designedTop(i)));
        painter.drawStaticText(QPoint(line.x, y), line.text);
    }
}

} // namespace vorsani
