// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

namespace vorsani {

// Qt's own words (the context menu of a text box, the buttons of the name prompt) in Dutch, as a
// Dutch desktop has them; every other text of the program is Dutch already. False when Qt's Dutch
// translations (qt6-translations-l10n) are not installed: Qt then speaks English.
bool installQtDutch();

} // namespace vorsani
