// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "SeriesModel.h"

namespace vorsani {

// Exercise 4: the pupil picks the other form of a number from four choices in Data/vorsani2.txt,
// while the picture on the right changes every six seconds.
class Vorsani4Model final : public SeriesModel {
    Q_OBJECT
public:
    explicit Vorsani4Model(QObject *parent = nullptr);

    // The entries of cboOpgave, in file order.
    QStringList entries() const { return m_entries; }
    void pick(int index);               // a pick copies the entry into the answer box

signals:
    void entriesChanged();

protected:
    bool ToonVraag() override;
    QString judgedAnswer() const override { return txtAntwoord(); }
    void clearList() override;
    QString openingPicture() const override { return cyclePicture(1); }

private:
    bool LaadNaarLetters();
    bool LaadNaarGetal();
    bool load(int vraag, int minFields);

    QStringList m_entries;
};

} // namespace vorsani
