// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ConverterModel.h"

#include "Numerals.h"

namespace vorsani {

namespace {

// Both sets are searched case-sensitively, so a letter has to be a capital before it is looked up.
const QString kDigits = QStringLiteral("0123456789");
const QString kRomanLetters = QStringLiteral("MDCLXVI");

// The value of the leading digits; the empty text gives 0. Capped so that a long run of
// digits cannot overflow: anything above the range is rejected the same way.
int leadingValue(const QString &text)
{
    int v = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // The cap keeps v * 10 + 9 at 10000009 or less, well inside an int, and a capped value
        // stays above 3999 however many digits follow.
        v = qMin(v * 10 + (c.unicode() - u'0'), 1000000);
    }
    return v;
}

// The box of a decimal number that is not one from 1 to 3999.
ConverterModel::Melding foutjeMelding()
{
    return {QStringLiteral("OEPS ! EEN FOUTJE !"),
            QStringLiteral("Er is geen of een ongeldig getal ingevuld.\r\nVul a.u.b. een getal tussen 1 en 3999 in.")};
}

} // namespace

void ConverterModel::setMode(Mode mode)
{
    // Only the model is emptied here; the panel clears its own box and sets the new maximum length
    // after this call.
    m_mode = mode;
    m_input.clear();
    m_result.clear();
}

int ConverterModel::limit(Mode mode)
{
    // 3999 takes four digits. The longest standard numeral, MMMDCCCLXXXVIII (3888), takes 15
    // letters, so 16 holds every valid one.
    return mode == Mode::DecimaalNaarRomeins ? 4 : 16;
}

QString ConverterModel::prompt() const
{
    return m_mode == Mode::DecimaalNaarRomeins
        ? QStringLiteral("Vul een decimaal (Arabisch) getal in tussen 1 en 3999 :")
        : QStringLiteral("Vul een Romeins getal in tussen I en MMMCMXCIX :");
}

QString ConverterModel::resultCaption() const
{
    return m_mode == Mode::DecimaalNaarRomeins
        ? QStringLiteral("Dit getal komt overeen met het Romeinse getal :")
        : QStringLiteral("Dit getal komt overeen met het decimaal (Arabisch) getal :");
}

std::optional<QChar> ConverterModel::filterKey(Mode mode, QChar c)
{
    // Control characters count as admitted here, so sanitise and refusedPaste have to test for
    // them themselves.
    if (c.unicode() < 32)
        return c;
    if (mode == Mode::DecimaalNaarRomeins)
        return kDigits.contains(c) ? std::optional<QChar>(c) : std::nullopt;
    // Only the plain ASCII letters are capitalised; other scripts' letters are simply not admitted.
    if (c >= u'a' && c <= u'z')
        c = QChar(c.unicode() - 32);
    return kRomanLetters.contains(c) ? std::optional<QChar>(c) : std::nullopt;
}

QString ConverterModel::sanitise(Mode mode, const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (c.unicode() < 32)
            continue;
        if (const auto admitted = filterKey(mode, c))
            kept += *admitted;
    }
    return kept;
}

std::optional<ConverterModel::Melding> ConverterModel::refusedPaste(const QString &resulting) const
{
    // The length is taken from the unfiltered text, so in decimal mode "12345" is refused rather
    // than cut to 1234.
    bool typeable = resulting.size() <= limit();
    for (QChar c : resulting)
        typeable = typeable && c.unicode() >= 32 && filterKey(c).has_value();
    if (typeable)
        return std::nullopt;
    if (m_mode == Mode::DecimaalNaarRomeins)
        return foutjeMelding();
    return Melding{QStringLiteral("ONGELDIG Romeins getal !"),
                   QStringLiteral("Er is een ongeldig Romeins getal ingevuld.\r\n"
                                  "Vul a.u.b. een Romeins getal in met alleen de letters M, D, C, L, X, V en I.")};
}

void ConverterModel::setInput(const QString &text)
{
    // Filtering comes before cutting, so dropped characters take up no room: in decimal mode
    // "1a2b3" becomes "123", where cutting first would leave "12".
    m_input = sanitise(text).left(limit());
    m_result.clear();
}

std::optional<ConverterModel::Melding> ConverterModel::convert()
{
    if (m_mode == Mode::DecimaalNaarRomeins) {
        const int v = leadingValue(m_input);
        // ZetOmNaarLetters checks no range: 4000 would come out as "M", as there is no five letter
        // for the thousands. Empty input and "0000" both read as 0 and stop here too.
        if (v < 1 || v > 3999)
            return foutjeMelding();
        m_result = ZetOmNaarLetters(m_input);
        return std::nullopt;
    }
    QString melding;
    // The check has to come first, because ZetOmNaarGetal would read "IIII" as 4 without
    // complaint. Empty input passes it and gives "0".
    if (!ControleerLetters(m_input, melding))
        return Melding{QStringLiteral("ONGELDIG Romeins getal !"), melding};
    m_result = ZetOmNaarGetal(m_input);
    return std::nullopt;
}

} // namespace vorsani
