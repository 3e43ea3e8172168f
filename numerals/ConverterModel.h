// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>
#include <optional>

namespace vorsani {

// "De Omzetter" without its widgets: the chosen direction, the typed number and the answer.
// The panel forwards every edit here and draws what this says.
class ConverterModel {
public:
    enum class Mode { DecimaalNaarRomeins, RomeinsNaarDecimaal };

    // What a rejected number makes the panel say in its message box.
    struct Melding {
        QString titel;
        QString tekst;
        bool operator==(const Melding &) const = default;
    };

    Mode mode() const { return m_mode; }
    // Changing direction always starts over: empty input, empty result, the new limit.
    void setMode(Mode mode);

    int limit() const { return limit(m_mode); }
    static int limit(Mode mode);
    QString prompt() const;         // lblInput
    QString resultCaption() const;  // lblOutput2

    // The key filter. Characters below 32 (Backspace, Enter, control keys) pass unchanged;
    // otherwise the admitted character, upper-cased in Roman mode, or nothing when swallowed.
    static std::optional<QChar> filterKey(Mode mode, QChar c);
    std::optional<QChar> filterKey(QChar c) const { return filterKey(m_mode, c); }

    // Text put in by an input method: every character through the key filter, control characters
    // dropped, so only what could have been typed reaches the numeral engine. No limit applied here.
    static QString sanitise(Mode mode, const QString &text);
    QString sanitise(const QString &text) const { return sanitise(m_mode, text); }

    // Pasted or dropped text, given as what the box would hold with it. Every character of it could
    // have been typed and it fits the limit: nothing, and the paste goes in as typing would put it.
    // Otherwise the box that refuses it: keeping only the admitted characters, or cutting at the
    // limit, would convert another number than the one pasted ("1.5" would become 15).
    std::optional<Melding> refusedPaste(const QString &resulting) const;

    QString input() const { return m_input; }
    // Any change of the input empties the result, so a result shown always belongs to the input.
    // The text is sanitised and cut to the limit, as the box itself would.
    void setInput(const QString &text);

    QString result() const { return m_result; }
    void clearResult() { m_result.clear(); }

    // "Zet het getal om": fills the result, or gives the box to show and leaves everything as it was.
    std::optional<Melding> convert();

private:
    Mode m_mode = Mode::DecimaalNaarRomeins;
    QString m_input;
    QString m_result;
};

} // namespace vorsani
