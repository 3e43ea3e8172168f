// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <QStringList>

#include <vector>

namespace vorsani {

// The film-credit scroll of one help window, without any widget: which lines there are,
// where each stands, in which colour, and when a pass is over.
// It scrolls in pixels of the unenlarged box, one a tick, so a pass takes as many ticks at every
// fit factor; only where a line is drawn is enlarged, by the factor of the moment it was made.
class HelpScroll {
public:
    // `boxHeight`: inner height of the unenlarged box in pixels; `pitch`: unenlarged pixels from
    // one line's top to the next. With a `boxWidth` (screen pixels), each line is cut to what a
    // box that wide shows of it (HelpCanvas::visiblePart).
    HelpScroll(QString file, int boxHeight, int pitch, int boxWidth = 0);

    // Reads the file again, puts every line below the box and hides the close button.
    void open();
    // Draws from now on at the fit factor of this moment, in a box `boxWidth` screen pixels wide;
    // where the text stands and whether the close button shows stay as they are.
    void refit(int boxWidth);

    // One tick after the lines were drawn at the present offset: at the end of a pass the
    // text starts again from the bottom and the close button shows. Returns true then.
    bool advance();

    const QStringList &HelpRegels() const { return m_regels; }
    int AantalRegels() const { return static_cast<int>(m_regels.size()); }
    int Verschuiving() const { return m_verschuiving; }
    int pitch() const { return m_pitch; }
    bool closeVisible() const { return m_closeVisible; }
    // Changes each time the lines are read, so drawings cached per line can be dropped.
    int generation() const { return m_generation; }

    // Top of line i (1 to AantalRegels) in the unenlarged box.
    int designedTop(int i) const { return m_pitch * i + m_verschuiving; }
    // Top of line i in the box on the screen: worked out from the unenlarged place each tick, so
    // steps of a fraction of a pixel add up without drift and the lines keep their spacing.
    int lineTop(int i) const;
    // Ticks from the opening to the end of the first pass.
    int passLength() const { return m_pitch * AantalRegels() + m_boxHeight + 27; }

    // By the line's top in the unenlarged box: white low in the box, bluer as the line rises,
    // black in the top 30 pixels.
    static QColor lineColour(int y);

private:
    void readLines();

    QString m_file;
    int m_boxHeight;
    int m_pitch;
    int m_boxWidth;
    double m_scale;
    QStringList m_regels;
    int m_verschuiving = 0;
    bool m_closeVisible = false;
    int m_generation = 0;
};

// The off-screen surfaces of a help window: the background, painted once per pass, and the
// work image into which each tick draws the lines over a copy of that background.
// What every window of one size draws alike is kept once for all of them: the background (the
// gradient is the same at every pass), the work image (a tick composes and hands its image on
// before any other window composes) and each line laid out in the font.
class HelpCanvas {
public:
    explicit HelpCanvas(QSize inner);

    // The font of the lines; its designed point size plus 6 is the line pitch in unenlarged pixels.
    static QFont lineFont();
    static int linePitch();
    // What a box `boxWidth` pixels wide shows of a centred line: the line itself when it fits,
    // else its middle with a letter more than the box at each side. However long the line,
    // drawing it then costs no more than drawing a line as wide as the box.
    static QString visiblePart(const QString &line, int boxWidth);

    // Blue at the top to black at the bottom, in bands of 5 twips.
    void TekenAchtergrond();
    // The background copied in, then every line that reaches into the box.
    void compose(const HelpScroll &scroll);

    const QImage &picBackBuffer() const { return m_picBackBuffer; }
    // The work image shared by every canvas of this size: what the last compose drew.
    const QImage &picBuffer() const;

private:
    struct LaidOutLine {
        int x = 0;
        QStaticText text;
    };
    const LaidOutLine &laidOut(const QString &text);
    QImage &work() const;

    QImage m_picBackBuffer;
    QSize m_size;
    QFont m_font;
    int m_fontHeight = 0;
};

// Pixel block copy between two images of the same size and format.
void blockCopy(QImage &to, const QImage &from);

// A fresh image for the help surfaces: 32-bit, 96 dots per inch so point sizes match the screen.
QImage helpSurface(QSize size, QColor fill);

} // namespace vorsani
