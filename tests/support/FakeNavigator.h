// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Navigator.h"

#include <QStringList>

namespace fakes {

// Records every road a screen asks for: "menu", "keuze", "oefening2", "help3", "sluithelp3", ...
class Navigator final : public vorsani::Navigator {
public:
    QWidget *openMenu() override
    {
        roads << QStringLiteral("menu");
        return menu;
    }
    void openDirectionDialog() override { roads << QStringLiteral("keuze"); }
    void openExercise(int n) override { roads << QStringLiteral("oefening%1").arg(n); }
    void openInfo() override { roads << QStringLiteral("info"); }
    void openAgreement() override { roads << QStringLiteral("gebruik"); }
    void openFarewell() override { roads << QStringLiteral("einde"); }
    void openHelp(vorsani::HelpKind k) override { roads << QStringLiteral("help%1").arg(int(k)); }
    void closeHelp(vorsani::HelpKind k) override { roads << QStringLiteral("sluithelp%1").arg(int(k)); }

    // Matches whole entries: "help3" does not count "sluithelp3".
    int count(const QString &road) const { return int(roads.count(road)); }

    QStringList roads;
    QWidget *menu = nullptr; // the menu openMenu() answers with
};

} // namespace fakes
