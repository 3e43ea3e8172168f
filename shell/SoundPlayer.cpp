// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "SoundPlayer.h"

#include "Folders.h"
#include "RegularFile.h"

namespace vorsani {

namespace {
class SilentPlayer final : public SoundPlayer {
public:
    void play(const QByteArray &) override {}
};
} // namespace

template <>
SoundPlayer &Seam<SoundPlayer>::production()
{
    // The real player lives in media, which only the program links (main.cpp installs it);
    // anything else that reads sounds stays silent.
    static SilentPlayer silent;
    return silent;
}

QByteArray LeesGeluid(const QString &name)
{
    return readRegularFile(effectPath(name), MaxSoundBytes).value_or(QByteArray());
}

void SpeelGeluid(const QByteArray &wav)
{
    soundPlayer().play(wav);
}

} // namespace vorsani
