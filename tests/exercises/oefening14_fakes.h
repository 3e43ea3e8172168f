#pragma once

// Stand-ins for the random generator, the message boxes and the roads between screens,
// plus a working folder with the two data files, for the tests of exercises 1 and 4.

#include "DataFile.h"
#include "Dialogs.h"
#include "MusicControl.h"
#include "Navigator.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QQueue>
#include <QTemporaryDir>
#include <QtTest>

namespace fakes {

// Hands out queued draws; with nothing queued it gives 0 (line 1, an odd k).
class Random final : public vorsani::RandomSource {
public:
    void reseed() override { ++reseeds; }
    double next() override { return draws.isEmpty() ? 0.0 : draws.dequeue(); }

    // The draw that makes KiesRegel(80) give `line`.
    void line(int line) { draws.enqueue((line - 0.5) / 80.0); }
    // The draw that makes Int(Rnd * 10) + 1 give k.
    void k(int k) { draws.enqueue((k - 0.5) / 10.0); }

    QQueue<double> draws;
    int reseeds = 0;
};

struct Box {
    QString title;
    QString text;
    vorsani::Dialogs::Icon icon;
};

class Dialogs final : public vorsani::Dialogs {
public:
    void message(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        boxes.append({title, text, icon});
        if (onMessage)
            onMessage();
    }
    std::optional<QString> prompt(QWidget *, const QString &, const QString &) override { return QString(); }

    QList<Box> boxes;
    std::function<void()> onMessage; // runs while the box is "open"
};

class Music final : public vorsani::MusicControl {
public:
    void StartMuziek() override {}
    void MuziekAanUit() override {}
    void KiesMuziek() override {}
    QString txtMuziek() const override { return track; }
    void setTxtMuziek(const QString &t) override { track = t; }
    QString track = QStringLiteral("7");
};

class Navigator final : public vorsani::Navigator {
public:
    void openMenu() override { ++menus; }
    void openDirectionDialog() override {}
    void openExercise(int) override {}
    void openInfo() override {}
    void openAgreement() override {}
    void openFarewell() override {}
    void openHelp(vorsani::HelpKind) override {}
    void closeHelp(vorsani::HelpKind kind) override { closedHelp.append(kind); }
    vorsani::MusicControl &music() override { return musicHost; }

    int menus = 0;
    QList<vorsani::HelpKind> closedHelp;
    Music musicHost;
};

// A working folder whose Data holds copies of the fixture files.
class WorkingFolder {
public:
    WorkingFolder()
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data")));
        for (const char *name : {"vorsani.txt", "vorsani2.txt"})
            QVERIFY(QFile::copy(QStringLiteral(VORSANI_TEST_DATA "/oefening14/") + QLatin1String(name),
                                dataFile(QLatin1String(name))));
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }

    QString dataFile(const QString &name) const { return dir.path() + QStringLiteral("/Data/") + name; }

    // Fields of line r of a fixture, for comparing what the screen shows.
    QStringList fields(const QString &name, int r) const
    {
        QFile f(dataFile(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QList<QByteArray> lines = f.readAll().split('\n');
        return QString::fromLatin1(lines.value(r - 1)).trimmed().split(QLatin1Char('|'));
    }

    void replace(const QString &name, const QByteArray &content) const
    {
        QFile f(dataFile(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    void remove(const QString &name) const { QVERIFY(QFile::remove(dataFile(name))); }

    QTemporaryDir dir;
    QString previous;
};

// Installs the fakes for one test and takes them away again.
struct Installed {
    Installed()
    {
        vorsani::setRandomSource(&random);
        vorsani::setDialogs(&dialogs);
        vorsani::setNavigator(&navigator);
    }
    ~Installed()
    {
        vorsani::setRandomSource(nullptr);
        vorsani::setDialogs(nullptr);
        vorsani::setNavigator(nullptr);
    }
    Random random;
    Dialogs dialogs;
    Navigator navigator;
    WorkingFolder folder;
};

} // namespace fakes
