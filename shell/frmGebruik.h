// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include "Seam.h"

#include <QUrl>
#include "FullScreenWindow.h"

namespace vorsani {

// Hands an address to the desktop's handler; QDesktopServices in production, tests install their own.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl &url) = 0; // false when no handler took it
};

template <>
LinkOpener &Seam<LinkOpener>::production();

// The maker's page: contact links, the usage agreement and the way back to the menu.
class frmGebruik : public FullScreenWindow {
    Q_OBJECT
public:
    explicit frmGebruik(QWidget *parent = nullptr);

    // The agreement as shipped, with the maker's addresses filled in.
    static QString agreementText();
    // "mailto:" + address + "?subject=" + subject, properly encoded.
    static QUrl mailUrl();
    static QUrl webUrl();

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();
};

} // namespace vorsani
