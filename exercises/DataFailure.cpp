#include "DataFailure.h"

#include "Dialogs.h"
#include "Navigator.h"
#include "ScreenFrame.h"

namespace vorsani {

void leaveAtOpening(const QString &title, const QString &text)
{
    dialogs().message(nullptr, title, text, Dialogs::Icon::Exclamation);
    navigator().openMenu();
}

void leaveAtOpening(const DataLine &failed)
{
    leaveAtOpening(dataErrorTitle(failed.error), dataErrorText(failed, DataMoment::Opening));
}

void leaveDuringExercise(ScreenFrame &screen, const QString &title, const QString &text)
{
    dialogs().message(&screen, title, text, Dialogs::Icon::Exclamation);
    screen.imgSluiten_Click();
}

void leaveDuringExercise(ScreenFrame &screen, const DataLine &failed)
{
    leaveDuringExercise(screen, dataErrorTitle(failed.error), dataErrorText(failed, DataMoment::DuringExercise));
}

} // namespace vorsani
