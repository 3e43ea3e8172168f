// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "SeriesModel.h"

#include "RandomSource.h"

namespace vorsani {

SeriesModel::SeriesModel(const QString &dataFile, const PictureCycle &cycle, QObject *parent)
    : ExerciseModel(dataFile, cycle, parent)
{
}

QString SeriesModel::endTitle()
{
    return QStringLiteral("ALLE OEFENINGEN GEMAAKT !");
}

QString SeriesModel::endText()
{
    return QStringLiteral("Deze reeks oefeningen is ten einde\n\nKlik op de knop 'Nog eens' OF\n"
                          "keer terug naar het hoofdmenu.");
}

QString SeriesModel::opgaveRomeins()
{
    return QStringLiteral("Maak dit getal Romeins :");
}

QString SeriesModel::opgaveDecimaal()
{
    return QStringLiteral("Maak dit getal decimaal :");
}

void SeriesModel::openWindow()
{
    // A new window starts with its settings frame as designed: closed, with "10" selected.
    m_option = 1;
    m_settingsShown = false;
}

bool SeriesModel::startSeries()
{
    // The question is read first, so a failed read leaves the old series standing as it was.
    if (!NieuweVraag())
        return false;
    setImg01(openingPicture());
    static constexpr int lengths[] = {10, 30, 50};
    m_aantalOefeningen = lengths[m_option - 1];
    m_aantalGemaakt = 0;
    m_score = 0;
    m_state = State::Answering;
    m_endMessageOpen = false;
    WisAntwoord();
    emit changed();
    emit questionShown();
    return true;
}

bool SeriesModel::NieuweVraag()
{
    m_line = KiesRegel(80);
    return ToonVraag();
}

void SeriesModel::setAntwoord(const QString &text)
{
    m_txtAntwoord = text;
    emit changed();
}

void SeriesModel::judge()
{
    if (m_state != State::Answering)
        return;
    ++m_aantalGemaakt;
    m_lastRight = judgedAnswer() == m_lblOplossing;
    if (m_lastRight)
        ++m_score;
    m_state = State::Judged;
    emit changed();
    emit judged(m_lastRight);
}

void SeriesModel::next()
{
    if (m_state != State::Judged)
        return;
    if (m_aantalGemaakt == m_aantalOefeningen) {
        // "Nog eens ?" only appears once the pupil has read and closed the end message.
        clearList();
        m_state = State::SeriesDone;
        m_endMessageOpen = true;
        emit changed();
        emit seriesEnded();
        return;
    }
    if (!NieuweVraag()) {
        failDuringExercise();
        return;
    }
    WisAntwoord(); // the new question brought its own solution
    m_state = State::Answering;
    emit changed();
    emit questionShown();
}

void SeriesModel::restart()
{
    if (m_state != State::SeriesDone || m_endMessageOpen)
        return;
    if (!startSeries())
        failDuringExercise();
}

void SeriesModel::closeEndMessage()
{
    if (!m_endMessageOpen)
        return;
    m_endMessageOpen = false;
    emit changed();
}

void SeriesModel::openSettings()
{
    m_settingsShown = true;
    emit changed();
}

void SeriesModel::chooseLength(int option)
{
    if (option >= 1 && option <= 3)
        m_option = option;
}

void SeriesModel::closeSettings()
{
    m_settingsShown = false;
    if (!startSeries()) {
        m_settingsShown = true; // as it still shows behind the message
        failDuringExercise();
    }
}

void SeriesModel::setVraag(const QString &vraag, const QString &oplossing)
{
    m_lblVraag = vraag;
    m_lblOplossing = oplossing;
}

} // namespace vorsani
