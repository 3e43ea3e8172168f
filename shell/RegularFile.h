// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QFile;

// Reading the files that lie beside the program (data, help texts, pictures, sounds, tunes), which a
// teacher or an accident may have replaced by anything: only a regular file is read, and never more
// than its kind can sensibly hold. A FIFO, a device, a folder or a flood counts as a missing file.
namespace vorsani {

// Sizes that no file of the kind comes near.
constexpr qint64 MaxTextBytes = 1 << 20;        // a help text, a data file
constexpr qint64 MaxTuneBytes = 1 << 20;        // a MIDI tune
constexpr qint64 MaxSoundBytes = 8 << 20;       // a sound effect (the player takes its first seconds)
constexpr qint64 MaxPictureBytes = 20 << 20;    // a picture file

// Opens `file` at `path` for reading when the path (after symbolic links) is a regular file. The open
// itself cannot block: a FIFO put in its place is refused, not waited for. False for anything else.
bool openRegularFile(QFile &file, const QString &path);

// The whole of a regular file of at most maxBytes; nullopt when it is missing, no regular file,
// cannot be read or is larger.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);

// What tells one version of a file from the next without opening it: the file it is (after
// symbolic links), its size and its times, to the nanosecond.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp &) const = default;
};
// nullopt when nothing is there.
std::optional<FileStamp> fileStamp(const QString &path);

} // namespace vorsani
