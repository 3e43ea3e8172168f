// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace fakes {

// Answers every box at once and remembers it. A test runs code while a box is "open" through
// onMessage or whilePrompting, as a pupil clicking behind a box would.
class Dialogs final : public vorsani::Dialogs {
public:
    struct Box {
        QString title;
        QString text;
        Icon icon;
    };

    void message(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        boxes.append({title, text, icon});
        if (onMessage)
            onMessage();
    }
    std::optional<QString> prompt(QWidget *, const QString &title, const QString &label) override
    {
        prompts << title + QLatin1Char('|') + label;
        if (whilePrompting)
            whilePrompting();
        return answers.isEmpty() ? answer : answers.dequeue();
    }

    // Every message as "title|text", in order.
    QStringList messages() const
    {
        QStringList all;
        for (const Box &b : boxes)
            all << b.title + QLatin1Char('|') + b.text;
        return all;
    }

    QList<Box> boxes;
    QStringList prompts;
    QQueue<std::optional<QString>> answers; // the next prompts' answers, first in first out
    std::optional<QString> answer;          // then this one, every time (nullopt = Annuleren)
    std::function<void()> onMessage;
    std::function<void()> whilePrompting;
};

} // namespace fakes
