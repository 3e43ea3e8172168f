// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
// The numeral engine on any text: no crash, no sanitizer report, and whatever the rule check
// accepts reads back unchanged through both conversions.
#include "Numerals.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The converter takes at most 16 characters; the engine must cope with more all the same.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    QString melding;
    const bool accepted = vorsani::ControleerLetters(text, melding);
    const QString getal = vorsani::ZetOmNaarGetal(text);
    vorsani::TelHoeVaak(text, QStringLiteral("IV"));
    vorsani::VolgtNa(QStringLiteral("x"), QStringLiteral("I"), text);

    // The check tests capitals only and lets other characters through ("ix" breaks no rule); the
    // converter's key filter makes sure it only ever sees the seven capitals.
    const bool capitals = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return QStringLiteral("MDCLXVI").contains(c);
    });
    if (accepted && capitals) {
        const int value = getal.toInt();
        if (value < 1 || value > 3999 || vorsani::ZetOmNaarLetters(getal) != text)
            std::abort();
    }
    if (!accepted && melding.isEmpty())
        std::abort(); // a refusal always says which rule

    // Every number the converter passes on converts to a numeral that the check accepts.
    if (size >= 2) {
        const int n = (data[0] << 8 | data[1]) % 3999 + 1;
        const QString letters = vorsani::ZetOmNaarLetters(QString::number(n));
        QString m;
        if (!vorsani::ControleerLetters(letters, m) || vorsani::ZetOmNaarGetal(letters) != QString::number(n))
            std::abort();
    }
    return 0;
}
