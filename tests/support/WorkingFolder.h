// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace fakes {

// A temporary working folder whose Data holds copies of fixture files; it is the current folder
// while the object lives. Whether it could be made is ready(), for the test to check.
class WorkingFolder {
public:
    // Copies each named file of `fixtureDir` into Data.
    explicit WorkingFolder(const QString &fixtureDir = QString(), const QStringList &names = {})
    {
        made = dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("Data"));
        for (const QString &name : names)
            made = made && QFile::copy(fixtureDir + QLatin1Char('/') + name, dataFile(name));
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }

    bool ready() const { return made; }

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

    // False when the file could not be written or removed: the test checks it (QVERIFY), as a
    // check inside a helper would only leave the helper.
    [[nodiscard]] bool write(const QString &name, const QByteArray &content) const
    {
        QFile f(dataFile(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
    }
    [[nodiscard]] bool remove(const QString &name) const { return QFile::remove(dataFile(name)); }

    QTemporaryDir dir;
    QString previous;

private:
    bool made = false;
};

} // namespace fakes
