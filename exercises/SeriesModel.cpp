#include "SeriesCommon.h"

#include "DataFile.h"
#include "Dialogs.h"
#include "Folders.h"

namespace vorsani {

SeriesModel::SeriesModel(const QString &dataFile, QObject *parent)
    : QObject(parent), m_dataFile(dataFile)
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

bool SeriesModel::Form_Load()
{
    // A new window starts with its settings frame as designed: closed, with "10" selected.
    m_option = 1;
    m_settingsShown = false;
    m_failure.clear();
    return startSeries();
}

bool SeriesModel::startSeries()
{
    setImg01(openingPicture());
    static constexpr int lengths[] = {10, 30, 50};
    m_aantalOefeningen = lengths[m_option - 1];
    m_aantalGemaakt = 0;
    m_score = 0;
    m_state = State::Answering;
    m_endMessageOpen = false;
    storeAntwoord(QString());
    clearList();
    WisAntwoord();
    if (!NieuweVraag())
        return false;
    emit changed();
    emit questionShown();
    return true;
}

void SeriesModel::WisAntwoord()
{
    storeAntwoord(QString());
    m_lblOplossing.clear();
}

bool SeriesModel::NieuweVraag()
{
    m_line = KiesRegel(80);
    return ToonVraag();
}

void SeriesModel::setAntwoord(const QString &text)
{
    storeAntwoord(text);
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
    clearList();
    if (m_aantalGemaakt == m_aantalOefeningen) {
        // "Nog eens ?" only appears once the pupil has read and closed the end message.
        m_state = State::SeriesDone;
        m_endMessageOpen = true;
        emit changed();
        dialogs().message(m_boxParent, endTitle(), endText(), Dialogs::Icon::Information);
        m_endMessageOpen = false;
        emit changed();
        emit seriesDone();
        return;
    }
    WisAntwoord();
    if (!NieuweVraag()) {
        fail();
        return;
    }
    m_state = State::Answering;
    emit changed();
    emit questionShown();
}

void SeriesModel::restart()
{
    if (m_state != State::SeriesDone || m_endMessageOpen)
        return;
    if (!startSeries())
        fail();
}

void SeriesModel::imgInstellen_Click()
{
    m_settingsShown = true;
    emit changed();
}

void SeriesModel::chooseLength(int option)
{
    if (option >= 1 && option <= 3)
        m_option = option;
}

void SeriesModel::cmdInstellen_Click()
{
    m_settingsShown = false;
    if (!startSeries())
        fail();
}

std::optional<QStringList> SeriesModel::readFields(int minFields)
{
    const DataLine read = LeesRegel(exerciseDataPath(m_dataFile), m_line, minFields);
    if (!read.ok()) {
        m_failure = read.message;
        return std::nullopt;
    }
    return read.fields;
}

void SeriesModel::setVraag(const QString &vraag, const QString &oplossing)
{
    m_lblVraag = vraag;
    m_lblOplossing = oplossing;
}

void SeriesModel::setImg01(const QString &beeldName)
{
    m_img01 = beeldName;
    emit img01Changed(beeldName);
}

void SeriesModel::fail()
{
    emit changed();
    emit dataFailed(m_failure);
}

} // namespace vorsani
