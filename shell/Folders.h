// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QString>

namespace vorsani {

// Pictures, help texts and sound effects come from the program folder; music and exercise
// data from the working folder. Both are looked up at each call, as the working folder may change.
QString programFolder();
QString workingFolder();

// Tests point the program folder somewhere else; an empty text restores the real one.
void setProgramFolder(const QString &folder);

// base + sub + name, joined with the platform separator.
QString joinPath(const QString &base, const QString &sub, const QString &name);

QString beeldPath(const QString &name);      // program folder / Beeld
QString helpDataPath(const QString &name);   // program folder / Data
QString effectPath(const QString &name);     // program folder / Geluid
QString musicPath(const QString &name);      // working folder / Geluid
QString exerciseDataPath(const QString &name); // working folder / Data

} // namespace vorsani
