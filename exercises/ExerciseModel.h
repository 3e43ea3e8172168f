// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "DataFile.h"
#include "Richting.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorsani {

// What every exercise shares: its data file, checked whole as it opens; the direction it asks; the
// big picture img01 and, where the exercise has one, its picture cycle; and the way it tells that
// its data failed. One object per exercise lives for the whole run; its screen is made anew at
// every opening and only shows what the object holds. A new exercise derives from this and adds
// its own rules: verbs for what the pupil does, signals for what happened, no box.
class ExerciseModel : public QObject {
    Q_OBJECT
public:
    // Timer1 of a screen whose exercise has a picture cycle.
    static constexpr int Timer1Interval = 6000; // ms

    // The opening steps of a fresh window, asking the `richting` way. False when the data could not
    // be read: nothing of the exercise changed, the screen must not be shown, and failure() says why.
    bool open(Richting richting);

    // The pictures the exercise cannot do without; when one is missing it does not begin.
    virtual QStringList neededPictures() const { return {}; }

    QString img01Picture() const { return m_img01; }
    bool hasPictureCycle() const { return m_cycle.pictures > 0; }
    // The number of the picture Timer1 showed last: 0 until its first tick. Neither a new opening
    // nor a restart sets it back.
    int BeeldNummer() const { return m_beeldNummer; }
    void nextPicture(); // Timer1: the next picture of the cycle

    // What failed: at the opening, or at dataFailed.
    const DataError &failure() const { return m_failure; }

signals:
    void changed();                              // anything on the screen may read differently now
    void img01Changed(const QString &beeldName);
    void dataFailed(const DataError &error);     // during the exercise: nothing changed, the screen leaves

protected:
    // The pictures Timer1 shows in turn: `pattern` with 1 to `pictures` in place of %1.
    struct PictureCycle {
        QString pattern;
        int pictures = 0;
    };

    ExerciseModel(const QString &dataFile, const PictureCycle &cycle, QObject *parent);

    // What a fresh window sets back before the data is read (its settings, a queue of clicks).
    virtual void openWindow() {}
    // The first series, sentences or board; false when the data failed, with failure() set.
    virtual bool start() = 0;

    Richting richting() const { return m_richting; }
    QString dataPath() const;
    // Line `line` of the data file with at least minFields fields; nullopt after a failure, which
    // failure() then holds.
    std::optional<QStringList> readFields(int line, int minFields);
    void setFailure(const DataError &error) { m_failure = error; }
    // The data failed in the middle of the exercise: tells the screen, which leaves.
    void failDuringExercise();
    void setImg01(const QString &beeldName);
    // Picture n of the cycle; picture 1 is the one every opening and restart shows first.
    QString cyclePicture(int n) const { return m_cycle.pattern.arg(n); }

private:
    QString m_dataFile;
    PictureCycle m_cycle;
    Richting m_richting = Richting::NaarRomeins;
    QString m_img01;
    int m_beeldNummer = 0;
    DataError m_failure;
};

} // namespace vorsani
