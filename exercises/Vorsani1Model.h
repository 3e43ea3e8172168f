#pragma once

#include "SeriesModel.h"

namespace vorsani {

// Exercise 1: the pupil types the other form of a number from Data/vorsani.txt.
class Vorsani1Model final : public SeriesModel {
    Q_OBJECT
public:
    explicit Vorsani1Model(QObject *parent = nullptr);

    // The typed answer as the pupil reads it back, in upper case.
    QString lblAntwoord() const { return m_lblAntwoord; }
    void clearAnswer();               // "Wissen"

protected:
    bool ToonVraag() override;
    QString judgedAnswer() const override { return m_lblAntwoord; }
    void storeAntwoord(const QString &text) override;
    QString openingPicture() const override { return QStringLiteral("rome.jpg"); }

private:
    bool LaadNaarLetters();
    bool LaadNaarGetal();

    QString m_lblAntwoord;
};

} // namespace vorsani
