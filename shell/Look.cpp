// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Look.h"

#include "Accessible.h"
#include "Pictures.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScroller>
#include <QScrollerProperties>
#include <QStyle>

#include <algorithm>

namespace vorsani {

// Changes a copy, as its two neighbours do, so a shared Font stays as it was and calls can be
// chained.
Font Font::bold(bool on) const
{
    Font f = *this;
    f.m_bold = on;
    return f;
}

Font Font::underline(bool on) const
{
    Font f = *this;
    f.m_underline = on;
    return f;
}

Font Font::withPoints(double points) const
{
    Font f = *this;
    f.m_points = points;
    return f;
}

QFont Font::qfont() const
{
    QFont f(QStringLiteral("Arial"));
    // The only place where the font is scaled: m_points stays the designed size, so a Font derived
    // from another is never enlarged twice. At a fit factor of 1.5, 12 points become 18.
    f.setPointSizeF(m_points * fitFactor());
    f.setBold(m_bold);
    f.setUnderline(m_underline);
    return f;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    // Labels draw with WindowText, push buttons with ButtonText and text boxes with Text; setting
    // all three lets one call serve any of them.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    widget->setPalette(p);
}

QLabel *label(QWidget *parent, QAnyStringView name, const QString &text, TwPoint at, const Font &font,
              const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name.toString());
    l->setFont(font);
    setTextColour(l, colour);
    l->move(twPoint(at));
    // Must follow setFont, since the size is worked out from the text in that font. It is done
    // once: a caller that changes the text later has to adjust the size again.
    l->adjustSize();
    return l;
}

QLabel *label(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
              const QColor &colour, Qt::Alignment align)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name.toString());
    l->setFont(font);
    setTextColour(l, colour);
    l->setAlignment(align);
    l->setGeometry(twRect(where));
    return l;
}

QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
                    const QColor &face)
{
    // A valid face goes to the longer overload, which calls back here without one. The default
    // QColor is invalid, so that second call takes the plain path below and the two do not call
    // each other endlessly.
    if (face.isValid())
        return button(parent, name, text, where, font, face, face.darker(130), 3);
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name.toString());
    b->setGeometry(twRect(where));
    b->setFont(font);
    b->setAutoDefault(true); // Enter presses the button that has the focus, as Space does
    markFocus(b);
    return b;
}

namespace {

// The style draws the mark of an option or a check box at its own size whatever the text; on an
// enlarged (or reduced) screen the mark and the room beside it follow the text. At the designed
// size the style's own drawing is left exactly as it is.
void growMark(QAbstractButton *control, QStyle::PixelMetric width, QStyle::PixelMetric height,
              QStyle::PixelMetric spacing)
{
    control->setProperty(kGrownMarkProperty, true);
    control->setStyleSheet(QString()); // the style's own sizes are measured, not the last ones
    if (fitFactor() == 1.0)
        return;
    const QStyle *style = control->style();
    const auto scaled = [&](QStyle::PixelMetric metric) {
        return QString::number(std::max(1, qRound(style->pixelMetric(metric, nullptr, control) * fitFactor())));
    };
    const QString type = QString::fromLatin1(control->metaObject()->className());
    control->setStyleSheet(QStringLiteral("%1 { spacing: %4px; } %1::indicator { width: %2px; height: %3px; }")
                               .arg(type, scaled(width), scaled(height), scaled(spacing)));
}

// The part options and check boxes share. Growing the mark is left to the callers, as each kind
// has its own style metrics.
template<typename Control>
Control *choice(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font)
{
    auto *c = new Control(text, parent);
    c->setObjectName(name.toString());
    c->setGeometry(twRect(where));
    c->setFont(font);
    markFocus(c);
    return c;
}

} // namespace

void fitMarkToText(QAbstractButton *control)
{
    if (qobject_cast<QRadioButton *>(control))
        growMark(control, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_ExclusiveIndicatorHeight,
                 QStyle::PM_RadioButtonLabelSpacing);
    else
        growMark(control, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight, QStyle::PM_CheckBoxLabelSpacing);
}

QRadioButton *option(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font)
{
    QRadioButton *o = choice<QRadioButton>(parent, name, text, where, font);
    fitMarkToText(o);
    return o;
}

QCheckBox *checkBox(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font)
{
    QCheckBox *c = choice<QCheckBox>(parent, name, text, where, font);
    fitMarkToText(c);
    return c;
}

namespace {

// QLabel stretches a picture without smoothing; an area draws it smooth-scaled over its inside, at the
// screen's own pixel density, so an enlarged or high-density screen shows it sharp.
class PictureArea final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Takes over only for a picture that must be stretched; an empty area or an unscaled one is
    // left to QLabel.
    void paintEvent(QPaintEvent *event) override
    {
        const QPixmap picture = pixmap();
        if (picture.isNull() || !hasScaledContents()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // QLabel's own painting is skipped on this path, so the frame has to be drawn here or a
        // bordered area would lose its border.
        drawFrame(&painter);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(contentsRect(), picture);
    }
};

} // namespace

namespace {
int pictureBorder()
{
    return px(1);
}
} // namespace

QSize pictureAreaInside(TwRect where, bool border)
{
    const int frame = border ? pictureBorder() : 0; // a plain box is as wide as its line
    return twRect(where).size() - QSize(2 * frame, 2 * frame);
}

QLabel *pictureArea(QWidget *parent, QAnyStringView name, TwRect where, const QString &beeldName, bool border)
{
    auto *area = new PictureArea(parent);
    area->setObjectName(name.toString());
    area->setGeometry(twRect(where));
    area->setScaledContents(true);
    if (border) {
        area->setFrameShape(QFrame::Box);
        area->setLineWidth(pictureBorder());
    }
    if (!beeldName.isEmpty())
        loadPicture(area, beeldName);
    return area;
}

void showStoredPicture(QLabel *label, const QString &name)
{
    label->setProperty(kStoredPictureProperty, name);
    label->setPixmap(storedPicture(name, label->size(), screenPixelRatio()));
}

QFrame *shape(QWidget *parent, QAnyStringView name, TwRect where, const QColor &fill)
{
    auto *s = new QFrame(parent);
    s->setObjectName(name.toString());
    s->setGeometry(twRect(where));
    setFill(s, fill);
    s->setAttribute(Qt::WA_TransparentForMouseEvents);
    return s;
}

namespace {

// Room round a line of `width` designed pixels for its round ends.
int lineMargin(int width)
{
    return (px(width) + 1) / 2 + 1;
}

// A line drawn in its own bounding box, so slanted lines (an arrow head) need no painting by the screen.
// Its ends are kept as corners of the box, so the line follows the box when it is laid out at
// another factor.
QRect lineBoxAt(TwPoint from, TwPoint to, int width)
{
    const int margin = lineMargin(width);
    return QRect(twPoint(from), twPoint(to)).normalized().adjusted(-margin, -margin, margin, margin);
}

class LineWidget final : public QWidget {
public:
    LineWidget(QWidget *parent, TwPoint from, TwPoint to, int width, const QColor &colour)
        : QWidget(parent), m_width(width), m_colour(colour), m_fromLeft(from.x <= to.x),
          m_fromTop(from.y <= to.y), m_upright(from.x == to.x), m_level(from.y == to.y)
    {
        setProperty(kLineProperty, QVariant::fromValue(QLine(from.x, from.y, to.x, to.y)));
        setProperty(kLineWidthProperty, width);
        setGeometry(lineBoxAt(from, to, width));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const int m = margin();
        const int left = m, right = width() - 1 - m, top = m, bottom = height() - 1 - m;
        const QPoint from(m_fromLeft ? left : right, m_fromTop ? top : bottom);
        const QPoint to(m_upright ? from.x() : (m_fromLeft ? right : left), m_level ? from.y() : (m_fromTop ? bottom : top));
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, !m_upright && !m_level);
        p.setPen(QPen(m_colour, px(m_width), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }

private:
    int margin() const { return lineMargin(m_width); }

    int m_width; // designed pixels
    QColor m_colour;
    bool m_fromLeft;
    bool m_fromTop;
    bool m_upright;
    bool m_level;
};

} // namespace

QRect lineBox(TwPoint from, TwPoint to, int width)
{
    return lineBoxAt(from, to, width);
}

QWidget *line(QWidget *parent, QAnyStringView name, TwPoint from, TwPoint to, int width, const QColor &colour)
{
    auto *l = new LineWidget(parent, from, to, width, colour);
    l->setObjectName(name.toString());
    return l;
}

QGroupBox *yellowFrame(QWidget *parent, QAnyStringView name, const QString &title, TwRect where, const Font &font)
{
    return yellowFrame(parent, name, title, where, font, 8);
}

namespace {

// Keeps a finger's touches on a text box for the scroll alone. Left unaccepted, Qt makes mouse
// presses and moves of them, and the finger selects the text it passes over as it scrolls.
// The scroll's gesture sees the touches before any widget does.
class TouchScrollsOnly final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            event->accept();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

void scrollByTouch(QAbstractScrollArea *box)
{
    QScroller::grabGesture(box->viewport(), QScroller::TouchGesture);
    box->viewport()->installEventFilter(new TouchScrollsOnly(box->viewport()));
    // The text stops where the finger leaves it, with no bounce past its ends.
    QScrollerProperties properties = QScroller::scroller(box->viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.0);
    properties.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, 0.0);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    QScroller::scroller(box->viewport())->setScrollerProperties(properties);
}

void setFill(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    // Without this a child widget does not paint its Window colour and the parent would show
    // through.
    widget->setAutoFillBackground(true);
}

void setFace(QWidget *widget, const QColor &face)
{
    QPalette p = widget->palette();
    // Works through the palette alone, so the style keeps drawing its own bevel, unlike the
    // coloured button with its style sheet.
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, Colour::Black);
    widget->setPalette(p);
}

void setPaper(QWidget *widget, const QColor &paper, const QColor &ink)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, paper);
    p.setColor(QPalette::Text, ink);
    widget->setPalette(p);
}

void setCaptionColour(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
                    const QColor &face, const QColor &border, int radius)
{
    QPushButton *b = button(parent, name, text, where, font);
    // The sheet fixes the text colours as well, black or grey when disabled, so setTextColour has
    // no visible effect on such a button. Pressing changes only the border from outset to inset.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %5;"
                                    " border: %3px outset %2; border-radius: %4px; }"
                                    "QPushButton:pressed { border-style: inset; }"
                                    "QPushButton:disabled { color: %6; }")
                         .arg(face.name(), border.name(), QString::number(px(2)), QString::number(px(radius)),
                              Colour::Black.name(), Colour::Grey.name()));
    return b;
}

QGroupBox *yellowFrame(QWidget *parent, QAnyStringView name, const QString &title, TwRect where, const Font &font,
                       int titleRoom)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name.toString());
    frame->setGeometry(twRect(where));
    frame->setFont(font);
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox#%1 { background-color: %5; border: %2px solid %6; margin-top: %3px; }"
        "QGroupBox#%1::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: %4px; padding: 0px %2px; color: %7; background-color: %5; }")
                             .arg(frame->objectName(), QString::number(px(1)), QString::number(px(titleRoom)),
                                  QString::number(px(6)), Colour::LightYellow.name(), Colour::Grey.name(),
                                  Colour::DarkBlue.name()));
    return frame;
}

void drawFocusMark(QPainter &painter, const QRect &box, MarkPlace place)
{
    const int w = px(2);
    // The pen is centred on the path: half its width inside the edge, or clear of a style's bevel.
    const QRect path = place == MarkPlace::Edge ? box.adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2)
                                                : box.adjusted(w, w, -w - 1, -w - 1);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Dark-blue dots on white: one of the two stands out against any ground, the red of a card
    // as much as the light yellow of a frame.
    painter.setPen(QPen(Qt::white, w, Qt::SolidLine));
    painter.drawRect(path);
    painter.setPen(QPen(Colour::DarkBlue, w, Qt::DotLine));
    painter.drawRect(path);
    painter.restore();
}

} // namespace vorsani
