// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "MidiPlayer.h"

#include <QDir>
#include <QStringList>

namespace fakes {

// Records what the host asks. A settled player reports playing or stopped at once;
// an unsettled one stays in a transitional state until the test says otherwise.
class MidiPlayer final : public vorsani::MidiPlayer {
public:
    explicit MidiPlayer(QStringList &log, bool settles = true) : m_log(log), m_settles(settles) {}

    void open(const QString &path) override
    {
        m_log << QStringLiteral("open ") + QDir(QDir::currentPath()).relativeFilePath(path);
        current = m_settles ? State::Stopped : State::Other;
    }
    void setRepeat(int count) override { m_log << QStringLiteral("repeat %1").arg(count); }
    void play() override
    {
        m_log << QStringLiteral("play");
        if (m_settles)
            current = State::Playing;
    }
    void stop() override
    {
        m_log << QStringLiteral("stop");
        if (m_settles)
            current = State::Stopped;
    }
    State state() const override { return current; }
    void rest() override { m_log << QStringLiteral("rest"); }

    State current = State::Other;

private:
    QStringList &m_log;
    bool m_settles;
};

} // namespace fakes
