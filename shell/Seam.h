// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

namespace vorsani {

// One shape for every replaceable service (the roads between screens, the boxes, chance, the pause,
// the sound player, the end of the program, the link opener): the program calls Seam<T>::get(); a
// test installs a fake for as long as an Installed guard lives. Needs no Qt module, so the exercise
// logic, which links Qt Core only, uses the same seams as the screens.
template <typename T>
class Seam {
public:
    // The installed replacement, else the production implementation.
    static T &get() { return s_installed ? *s_installed : production(); }

    // Not owned; nullptr goes back to production. Prefer Installed, which puts back what was there.
    static void install(T *replacement) { s_installed = replacement; }

    // Installs `replacement` while it lives, then restores whatever was installed before.
    class Installed {
    public:
        explicit Installed(T &replacement) : m_previous(s_installed) { install(&replacement); }
        ~Installed() { install(m_previous); }
        Installed(const Installed &) = delete;
        Installed &operator=(const Installed &) = delete;

    private:
        T *m_previous;
    };

private:
    // Defined beside the real implementation of each T (an explicit specialisation, declared in
    // T's header). Where the program must install T itself, it stops with a clear message.
    static T &production();

    static inline T *s_installed = nullptr;
};

} // namespace vorsani
