// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

// The numeral engine: pure functions, no state, no widgets.
namespace vorsani {

// Decimal text (1 to 4 digits, leading zeros allowed, value 1..3999) to the Roman numeral.
// The caller checks the range; "0042" gives "XLII".
QString ZetOmNaarLetters(const QString &getal);

// Any text to the decimal value of its subtractive reading, as text ("" gives "0").
// Applies no writing rules: "IIII" gives "4". Letters other than M D C L X V I count 0.
// The sum is a signed 16-bit number, as the converter never passes more than 16 letters.
QString ZetOmNaarGetal(const QString &letters);

// True when the text is a correctly written Roman numeral (the empty text included);
// melding is then untouched. Otherwise false, with melding set to the Dutch message of the
// first writing rule the text breaks.
bool ControleerLetters(const QString &letters, QString &melding);

// Number of positions at which zoek starts in tekst (overlaps counted), case-sensitive.
qint32 TelHoeVaak(const QString &tekst, const QString &zoek);

// True when a occurs (any case) somewhere after the first occurrence of b (exact case).
bool VolgtNa(const QString &a, const QString &b, const QString &tekst);

} // namespace vorsani
