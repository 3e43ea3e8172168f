// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QWidget>
#include <optional>

class QTimer;

namespace vorsani {

// The name the pupil gave: exactly as typed; Cancel or an empty answer becomes "vriendje".
QString NaamUitAntwoord(const std::optional<QString> &answer);

// The splash screen. Its timer runs the one start-up step: music, menu, name, then it closes itself.
class frmIntro : public QWidget {
    Q_OBJECT
public:
    explicit frmIntro(QWidget *parent = nullptr);

    static QString promptTitle();
    static QString promptText();

    void Timer1_Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTimer *m_timer1 = nullptr;
    bool m_started = false;
};

} // namespace vorsani
