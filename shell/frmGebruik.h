#pragma once

#include <QUrl>
#include "FullScreenWindow.h"

#include <functional>

namespace vorsani {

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

    // Hands an address to the desktop's handler; QDesktopServices by default, tests put in their own.
    static void setLinkOpener(std::function<bool(const QUrl &)> opener);

    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();
};

} // namespace vorsani
