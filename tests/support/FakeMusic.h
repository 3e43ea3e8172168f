// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MusicControl.h"

#include <QStringList>

namespace fakes {

// Records every music command.
class Music final : public vorsani::MusicControl {
public:
    void StartMuziek() override
    {
        calls << QStringLiteral("StartMuziek");
        aan = true;
    }
    void MuziekAanUit() override
    {
        calls << QStringLiteral("MuziekAanUit");
        // Both directions log the same entry, so only this flag tells them apart: after
        // StartMuziek, two calls give false, then true.
        aan = !aan;
    }
    void KiesMuziek() override
    {
        // The entry keeps the track of this moment, "KiesMuziek:7" by default; setTxtMuziek
        // changes later entries but logs nothing itself.
        calls << QStringLiteral("KiesMuziek:") + track;
        aan = true;
    }
    QString txtMuziek() const override { return track; }
    void setTxtMuziek(const QString &t) override { track = t; }
    std::optional<bool> muziekAan() const override { return aan; }

    QStringList calls;
    QString track = QStringLiteral("7");
    // Already on before any StartMuziek, so a first MuziekAanUit turns it off.
    bool aan = true;
};

} // namespace fakes
