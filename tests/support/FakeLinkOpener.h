// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "frmGebruik.h"

#include <QList>
#include <QUrl>

namespace fakes {

// Remembers every address handed to the desktop and answers with `result`.
class LinkOpener final : public vorsani::LinkOpener {
public:
    bool open(const QUrl &url) override
    {
        opened << url;
        return result;
    }

    QList<QUrl> opened;
    bool result = true;
};

} // namespace fakes
