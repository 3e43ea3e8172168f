// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "ExerciseModel.h"

#include "Folders.h"

namespace vorsani {

ExerciseModel::ExerciseModel(const QString &dataFile, const PictureCycle &cycle, QObject *parent)
    : QObject(parent), m_dataFile(dataFile), m_cycle(cycle)
{
}

bool ExerciseModel::open(Richting richting)
{
    // The direction dialog sets one of the three; anything else asks as the first does.
    const bool known = richting == Richting::NaarRomeins || richting == Richting::NaarDecimaal
                       || richting == Richting::Gemengd;
    m_richting = known ? richting : Richting::NaarRomeins;
    openWindow();
    // Every line the exercise can ever read is checked now, so no fault shows in the middle of it.
    m_failure = checkDataFile(dataPath());
    return m_failure.ok() && start();
}

QString ExerciseModel::dataPath() const
{
    return exerciseDataPath(m_dataFile);
}

std::optional<QStringList> ExerciseModel::readFields(int line, int minFields)
{
    // A file written again since the opening is checked whole again before a line of it is used:
    // what the pupil reads has always passed the check.
    if (const DataError checked = checkDataFile(dataPath()); !checked.ok()) {
        m_failure = checked;
        return std::nullopt;
    }
    DataLine read = LeesRegel(dataPath(), line, minFields);
    if (!read.ok()) {
        m_failure = read.error;
        return std::nullopt;
    }
    return std::move(read.fields);
}

void ExerciseModel::failDuringExercise()
{
    emit dataFailed(m_failure);
}

void ExerciseModel::setImg01(const QString &beeldName)
{
    m_img01 = beeldName;
    emit img01Changed(beeldName);
}

void ExerciseModel::nextPicture()
{
    if (!hasPictureCycle())
        return;
    if (++m_beeldNummer > m_cycle.pictures)
        m_beeldNummer = 1;
    setImg01(cyclePicture(m_beeldNummer));
}

} // namespace vorsani
