// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Twips.h"

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QAbstractScrollArea;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;

// The look of every screen, in one place: named colours, Arial at a point size, labels, coloured
// buttons, options and check boxes, picture areas, lines, the light-yellow frames and the keyboard's
// mark, all placed in twips. Because every size passes through here and Twips.h, the fit factor
// enlarges every screen alike. Names are objectNames; any string type will do.
namespace vorsani {

namespace Colour {
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor DarkBlue{0x00, 0x00, 0x80};
inline const QColor DarkRed{0x80, 0x00, 0x00};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor LightYellow{0xFF, 0xFF, 0xC0};
inline const QColor LightGrey{0xE0, 0xE0, 0xE0};
inline const QColor Grey{0x80, 0x80, 0x80};
inline const QColor PlacedGrey{0x7F, 0x7F, 0x7F}; // text that is done with, still 3 to 1 on LightGrey
inline const QColor MenuGrey{0xF0, 0xF0, 0xF0};
inline const QColor DeepRed{0xC0, 0x00, 0x00};   // the numbers to convert, the pupil's name
inline const QColor DeepBlue{0x00, 0x00, 0xC0};  // the farewell words
inline const QColor PaleCyan{0xC0, 0xFF, 0xFF};
inline const QColor PaleBlue{0xC0, 0xC0, 0xFF};
inline const QColor Pink{0xFF, 0xC0, 0xFF};
inline const QColor LightCyan{0x80, 0xFF, 0xFF};
inline const QColor DarkCyan{0x00, 0xB0, 0xB0};
} // namespace Colour

// Arial at a designed point size; the QFont it gives is scaled by the fit factor.
class Font {
public:
    static Font arial(double points) { return Font(points); }

    Font bold(bool on = true) const;
    Font underline(bool on = true) const;
    Font withPoints(double points) const;

    double points() const { return m_points; }
    bool isBold() const { return m_bold; }
    bool isUnderline() const { return m_underline; }

    QFont qfont() const;
    operator QFont() const { return qfont(); }

private:
    explicit Font(double points) : m_points(points) {}

    double m_points;
    bool m_bold = false;
    bool m_underline = false;
};

// Colours of a widget's own palette.
void setTextColour(QWidget *widget, const QColor &colour);

// A label that sizes itself to its text, at a place in twips. Transparent background.
QLabel *label(QWidget *parent, QAnyStringView name, const QString &text, TwPoint at, const Font &font,
              const QColor &colour = Colour::Black);
// A label of a given size in twips.
QLabel *label(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
              const QColor &colour = Colour::Black, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A push button; with a face colour it gets that face, a darker outset border and black text.
QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
                    const QColor &face = QColor());

// An option (radio button) or a check box with its caption; the keyboard's mark shows on it.
QRadioButton *option(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font);
QCheckBox *checkBox(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font);
// The mark of an option or check box of the kit at the size of its text, at the factor of now.
void fitMarkToText(QAbstractButton *control);
inline constexpr char kGrownMarkProperty[] = "vorsani.grownMark";

// A picture area that shows a Beeld picture stretched over it (empty name: left empty).
QLabel *pictureArea(QWidget *parent, QAnyStringView name, TwRect where, const QString &beeldName = QString(),
                    bool border = false);
// The inside of such an area, where its picture shows, in device-independent pixels.
QSize pictureAreaInside(TwRect where, bool border = false);

// Shows a picture stored with the program (Pictures.h) at the label's size, sharp on the screen;
// the label keeps its name, so the picture is drawn afresh when the label grows with the factor.
void showStoredPicture(QLabel *label, const QString &name);
inline constexpr char kStoredPictureProperty[] = "vorsani.storedPicture";

// A filled rectangle (shapes, coloured bars) that lets clicks through.
QFrame *shape(QWidget *parent, QAnyStringView name, TwRect where, const QColor &fill);

// A straight line from one point to another, `width` designed pixels wide. Lets clicks through.
QWidget *line(QWidget *parent, QAnyStringView name, TwPoint from, TwPoint to, int width, const QColor &colour);
// Where such a line stands at the factor of now; the line keeps its ends in twips (a QLine) and
// its width under these names.
QRect lineBox(TwPoint from, TwPoint to, int width);
inline constexpr char kLineProperty[] = "vorsani.line";
inline constexpr char kLineWidthProperty[] = "vorsani.lineWidth";

// The light-yellow frame with a dark-blue title, as the music chooser and the settings frames have.
QGroupBox *yellowFrame(QWidget *parent, QAnyStringView name, const QString &title, TwRect where, const Font &font);

// A finger that swipes over the text box scrolls it, as pupils expect on a touch screen, rather
// than selecting its text; the mouse still selects.
void scrollByTouch(QAbstractScrollArea *box);

// Only the widget's own background (QPalette::Window), so buttons inside keep their faces.
void setFill(QWidget *widget, const QColor &colour);
// The face of a button the style draws (QPalette::Button), with black text.
void setFace(QWidget *widget, const QColor &face);
// Paper and ink of a text box (QPalette::Base and QPalette::Text).
void setPaper(QWidget *widget, const QColor &paper, const QColor &ink);
// Only the caption of an option (QPalette::WindowText); its mark keeps the style's colour.
void setCaptionColour(QWidget *widget, const QColor &colour);

// A coloured button with a border of its own colour and corners of `radius` designed pixels.
QPushButton *button(QWidget *parent, QAnyStringView name, const QString &text, TwRect where, const Font &font,
                    const QColor &face, const QColor &border, int radius);

// The light-yellow frame with `titleRoom` designed pixels above its border for the title.
QGroupBox *yellowFrame(QWidget *parent, QAnyStringView name, const QString &title, TwRect where, const Font &font,
                       int titleRoom);

// Where the keyboard's mark stands: on the edge of a control the program draws itself (a label, a
// card), or inside the bevel of a control the style draws (a button, an option, a list).
enum class MarkPlace { Edge, InsideBevel };
// The keyboard's mark, the same on every control: a frame of dark-blue dots on white within `box`.
void drawFocusMark(QPainter &painter, const QRect &box, MarkPlace place = MarkPlace::Edge);

} // namespace vorsani
