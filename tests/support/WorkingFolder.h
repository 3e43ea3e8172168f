#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace fakes {

// A temporary working folder whose Data holds copies of fixture files; it is the current folder
// while the object lives.
class WorkingFolder {
public:
    // Copies each named file of `fixtureDir` into Data.
    explicit WorkingFolder(const QString &fixtureDir = QString(), const QStringList &names = {})
    {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Data")));
        for (const QString &name : names)
            QVERIFY(QFile::copy(fixtureDir + QLatin1Char('/') + name, dataFile(name)));
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }

    QString dataFile(const QString &name) const { return dir.path() + QStringLiteral("/Data/") + name; }

    // Fields of line r of a data file, for comparing what a screen shows.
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

} // namespace fakes
