// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SeriesModel.h"

namespace vorsani {

// Exercise 1: the pupil types the other form of a number from Data/vorsani.txt.
class Vorsani1Model final : public SeriesModel {
    Q_OBJECT
public:
    explicit Vorsani1Model(QObject *parent = nullptr);

    // The typed answer as the pupil reads it back, and as it is judged: in upper case.
    QString lblAntwoord() const { return txtAntwoord().toUpper(); }
    void clearAnswer();               // "Wissen"

protected:
    bool ToonVraag() override;
    QString judgedAnswer() const override { return lblAntwoord(); }
    QString openingPicture() const override { return QStringLiteral("rome.jpg"); }

private:
    bool LaadNaarLetters();
    bool LaadNaarGetal();
};

} // namespace vorsani
