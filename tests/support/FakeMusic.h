#pragma once

#include "MusicControl.h"

#include <QStringList>

namespace fakes {

// Records every music command.
class Music final : public vorsani::MusicControl {
public:
    void StartMuziek() override { calls << QStringLiteral("StartMuziek"); }
    void MuziekAanUit() override { calls << QStringLiteral("MuziekAanUit"); }
    void KiesMuziek() override { calls << QStringLiteral("KiesMuziek:") + track; }
    QString txtMuziek() const override { return track; }
    void setTxtMuziek(const QString &t) override { track = t; }

    QStringList calls;
    QString track = QStringLiteral("7");
};

} // namespace fakes
