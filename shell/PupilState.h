#pragma once

#include <QString>
#include <cstdint>

namespace vorsani {

// What the program knows of the pupil; lives in memory for one run and is never saved.
struct PupilState {
    QString Naam;
    int Oefening = 0;       // 1 to 4 once the pupil picked an exercise
    std::int16_t Richting = 0; // 1 decimal to Roman, 2 Roman to decimal, 3 mixed
};

PupilState &pupil();

// The name the pupil is called by: `naam` as given, or "vriendje" when none was given.
QString naamOfVriendje(const QString &naam);

} // namespace vorsani
