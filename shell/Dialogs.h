// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

#include <QString>
#include <optional>

class QWidget;

namespace vorsani {

// Every modal box the pupil sees goes through here, so tests can answer it.
class Dialogs {
public:
    enum class Icon { Exclamation, Information };

    virtual ~Dialogs() = default;
    // A message box with one OK button; returns when it is closed.
    virtual void message(QWidget *parent, const QString &title, const QString &text, Icon icon) = 0;
    // A modal input box with OK and Cancel; Cancel gives std::nullopt.
    virtual std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &label) = 0;
};

// The real boxes of the desktop.
class QtDialogs final : public Dialogs {
public:
    void message(QWidget *parent, const QString &title, const QString &text, Icon icon) override;
    std::optional<QString> prompt(QWidget *parent, const QString &title, const QString &label) override;
};

// QtDialogs unless a test installed its own.
template <>
Dialogs &Seam<Dialogs>::production();

inline Dialogs &dialogs()
{
    return Seam<Dialogs>::get();
}

} // namespace vorsani
