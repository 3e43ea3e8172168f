// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorsani {

// A help window never holds more lines than this; longer files show their start.
constexpr int MaxHelpRegels = 3000;

// What a help window shows when its file is missing or holds nothing.
QString noHelpLine();

// Windows-1252 bytes to text, through the C library's converter. Bytes that have no
// character in that code page become U+FFFD rather than breaking the whole text.
QString decodeWindows1252(const QByteArray &bytes);

// One display line per line of the text; CR LF and LF both end a line, and a last line
// without a line break still counts. At most `maxLines` lines are kept.
QStringList splitHelpLines(const QString &text, int maxLines = MaxHelpRegels);

// The lines of a help file. A missing or empty file gives the single line of noHelpLine(),
// so the text still scrolls past once and the window can be closed.
QStringList readHelpFile(const QString &path);

} // namespace vorsani
