#pragma once

#include "Dialogs.h"

#include <QStringList>
#include <functional>

// Answers every box at once; a test can run code while a prompt is "open" through whilePrompting.
class FakeDialogs final : public vorsani::Dialogs {
public:
    void message(QWidget *, const QString &title, const QString &text, Icon) override
    {
        messages << title + QLatin1Char('|') + text;
    }
    std::optional<QString> prompt(QWidget *, const QString &title, const QString &label) override
    {
        prompts << title + QLatin1Char('|') + label;
        if (whilePrompting)
            whilePrompting();
        return answer;
    }

    std::optional<QString> answer;
    std::function<void()> whilePrompting;
    QStringList prompts;
    QStringList messages;
};
