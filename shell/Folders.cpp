// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace vorsani {

namespace {
// Made on the first call, so it is ready however early another file asks. The reference lets
// setProgramFolder change the very string that programFolder reads.
QString &programFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    // Qt knows this folder only once the application object exists.
    return QCoreApplication::applicationDirPath();
}

QString workingFolder()
{
    return QDir::currentPath();
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString joinPath(const QString &base, const QString &sub, const QString &name)
{
    // cleanPath folds doubled slashes, so a base may end in one: "/opt/x/" with "Data" and "a.txt"
    // first gives "/opt/x//Data/a.txt", then "/opt/x/Data/a.txt".
    return QDir::cleanPath(base + QLatin1Char('/') + sub + QLatin1Char('/') + name);
}

QString beeldPath(const QString &name) { return joinPath(programFolder(), QStringLiteral("Beeld"), name); }
QString helpDataPath(const QString &name) { return joinPath(programFolder(), QStringLiteral("Data"), name); }
QString effectPath(const QString &name) { return joinPath(programFolder(), QStringLiteral("Geluid"), name); }
QString musicPath(const QString &name) { return joinPath(workingFolder(), QStringLiteral("Geluid"), name); }
QString exerciseDataPath(const QString &name) { return joinPath(workingFolder(), QStringLiteral("Data"), name); }

} // namespace vorsani
