// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

#include <QString>

#include <optional>

namespace vorsani {

// What the screens ask of the one background-music host.
class MusicControl {
public:
    virtual ~MusicControl() = default;
    virtual void StartMuziek() = 0;
    virtual void MuziekAanUit() = 0;
    virtual void KiesMuziek() = 0;
    virtual QString txtMuziek() const = 0;
    virtual void setTxtMuziek(const QString &track) = 0;
    // Whether the music plays; nothing while a command given is still on its way.
    virtual std::optional<bool> muziekAan() const = 0;
    // Readies what playing needs (synthesizer, soundfont, sound output) ahead of the first
    // command, so that command only plays. Nothing sounds yet. Most hosts have nothing to ready.
    virtual void prepare() {}
};

// The one music host of the run: the program installs it in main, tests their fake.
template <>
MusicControl &Seam<MusicControl>::production();

inline MusicControl &music()
{
    return Seam<MusicControl>::get();
}

} // namespace vorsani
