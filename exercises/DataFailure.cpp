/*
 * Shows the failure's title and text in a message box, then leaves: to the main menu, or by the
 * failing screen's own close handler.
 */
#include "DataFailure.h"

#include "Dialogs.h"
#include "Navigator.h"
#include "ScreenFrame.h"

namespace vorsani {

void leaveAtOpening(const DataFailure &failure)
{
    dialogs().message(nullptr, failure.title, failure.text, Dialogs::Icon::Exclamation);
    navigator().openMenu();
}

void leaveDuringExercise(ScreenFrame &screen, const DataFailure &failure)
{
    dialogs().message(&screen, failure.title, failure.text, Dialogs::Icon::Exclamation);
    screen.imgSluiten_Click();
}

} // namespace vorsani
