/*
 * Lets a test check where a screen wanted to go, and what it asked of the music, without opening a
 * window or playing a sound. Requests to open or close something append a string to roads in call
 * order, and commands given through music() land in musicHost.calls. Neither list is ever cleared
 * here, so a test that reuses the object also sees its earlier entries.
 */
#pragma once

#include "MusicControl.h"
#include "Navigator.h"

#include <QStringList>

namespace fakes {

// Records every music command.
class Music final : public vorsani::MusicControl {
public:
    void StartMuziek() override { calls << QStringLiteral("StartMuziek"); }
    void MuziekAanUit() override { calls << QStringLiteral("MuziekAanUit"); }
    // Logs the track as it stands at this moment, "KiesMuziek:7" by default; setTxtMuziek leaves
    // no entry of its own.
    void KiesMuziek() override { calls << QStringLiteral("KiesMuziek:") + track; }
    QString txtMuziek() const override { return track; }
    void setTxtMuziek(const QString &t) override { track = t; }

    QStringList calls;
    QString track = QStringLiteral("7");
};

// Records every road a screen asks for: "menu", "keuze", "oefening2", "help3", "sluithelp3", ...
class Navigator final : public vorsani::Navigator {
public:
    void openMenu() override { roads << QStringLiteral("menu"); }
    void openDirectionDialog() override { roads << QStringLiteral("keuze"); }
    void openExercise(int n) override { roads << QStringLiteral("oefening%1").arg(n); }
    void openInfo() override { roads << QStringLiteral("info"); }
    void openAgreement() override { roads << QStringLiteral("gebruik"); }
    void openFarewell() override { roads << QStringLiteral("einde"); }
    // The number is the enum's value, so reordering HelpKind changes the strings tests compare
    // with.
    void openHelp(vorsani::HelpKind k) override { roads << QStringLiteral("help%1").arg(int(k)); }
    void closeHelp(vorsani::HelpKind k) override { roads << QStringLiteral("sluithelp%1").arg(int(k)); }
    vorsani::MusicControl &music() override
    {
        // Counts requests for the host, not the commands given to it.
        ++musicAsked;
        return musicHost;
    }

    QWidget *menuWindow() override { return menu; }

    // Matches whole entries: "help3" does not count "sluithelp3".
    int count(const QString &road) const { return int(roads.count(road)); }

    QStringList roads;
    Music musicHost;
    int musicAsked = 0;
    QWidget *menu = nullptr; // what menuWindow() answers
};

} // namespace fakes
