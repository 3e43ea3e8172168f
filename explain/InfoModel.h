// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

namespace vorsani {

// What the information screen shows, without its widgets. The seven buttons are numbered
// 1 to 7 as cmdInfo1..cmdInfo7; touching one (mouse over it, or keyboard focus) calls hover().
class InfoModel {
public:
    enum class Element { Picture, LongText, ShortText, Converter };

    InfoModel();

    // Runs the steps of button 1..7. A hidden Afspraken button cannot be touched: returns false
    // and changes nothing. Otherwise true, also when the same button is touched again.
    bool hover(int button);

    Element element() const { return m_element; }
    bool headingVisible() const { return m_element != Element::Picture; }
    QString heading() const { return m_heading; }
    bool afsprakenVisible() const { return m_afspraken; } // cmdInfo4 and cmdInfo5, visible and enabled together
    // The text for the visible box of the current element (empty for the picture and the converter).
    QString text() const;

    static int buttonCount() { return 7; }
    static QString buttonCaption(int button);
    // What touching the button shows.
    static Element buttonElement(int button);

    // The six teaching texts; every line, the last one too, ends with CR LF.
    QString txtInfo1, txtInfo2, txtInfo3, txtInfo4, txtInfo5, txtInfo6;

private:
    Element m_element = Element::Picture;
    QString m_heading;
    int m_source = 0; // 1..6 for txtInfo1..txtInfo6, 0 for none: a copy then reads its own texts
    bool m_afspraken = false;
};

} // namespace vorsani
