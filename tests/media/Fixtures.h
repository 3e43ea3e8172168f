// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Small sound files the tests make themselves.
namespace fixtures {

// A Standard MIDI File, format 0, 96 ticks a quarter at the default 120 bpm: `notes` quarter notes.
inline QByteArray midiFile(int notes)
{
    QByteArray track;
    for (int i = 0; i < notes; ++i)
        track.append(QByteArray::fromHex("00903c64") + QByteArray::fromHex("60803c00"));
    track.append(QByteArray::fromHex("00ff2f00"));
    QByteArray file = QByteArray("MThd") + QByteArray::fromHex("00000006000000010060") + "MTrk";
    char length[4];
    qToBigEndian<quint32>(quint32(track.size()), length);
    return file + QByteArray(length, 4) + track;
}

// A mono 16-bit PCM WAV image with a quiet square wave.
inline QByteArray wavImage(int sampleRate, int frames)
{
    auto le32 = [](quint32 v) { char b[4]; qToLittleEndian(v, b); return QByteArray(b, 4); };
    auto le16 = [](quint16 v) { char b[2]; qToLittleEndian(v, b); return QByteArray(b, 2); };
    QByteArray pcm;
    for (int i = 0; i < frames; ++i)
        pcm.append(le16(quint16((i / 20) % 2 ? 2000 : -2000)));
    QByteArray wav = "RIFF" + le32(quint32(36 + pcm.size())) + "WAVE";
    wav += "fmt " + le32(16) + le16(1) + le16(1) + le32(quint32(sampleRate)) + le32(quint32(sampleRate * 2))
        + le16(2) + le16(16);
    wav += "data" + le32(quint32(pcm.size())) + pcm;
    return wav;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace fixtures
