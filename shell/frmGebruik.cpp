// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmGebruik.h"

#include "Accessible.h"
#include "ClickLabel.h"
#include "Look.h"
#include "Navigator.h"
#include "Pictures.h"
#include "ScreenFrame.h"
#include "Twips.h"
#include "WrapButton.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

namespace vorsani {

namespace {

// Builds a full-screen page with the user agreement in a read-only text box, a mail link, a
// website link and one button to agree. A click on a link builds a URL and hands it to the
// installed LinkOpener, by default the desktop's own handler. The agreement comes from a Qt
// resource and has its placeholders filled in while the page is built. Agreeing opens the menu
// through the navigator and then closes this page.
const QString kSubject = QStringLiteral("Een bedenking, een vraagje, ... voor TALMIQ.");

class DesktopLinks final : public LinkOpener {
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

void openLink(const QUrl &url)
{
    // A failing handler is not reported: the screen simply stays as it is.
    Seam<LinkOpener>::get().open(url);
}

// The maker's address, as a link the pupil can click, at a place in twips.
ClickLabel *addLink(QWidget *parent, const char *name, const QString &text, TwRect where)
{
    auto *link = new ClickLabel(parent);
    presentAsLink(link, "clicked");
    link->setObjectName(QLatin1String(name));
    link->setText(text);
    link->setFont(Font::arial(12).bold().underline());
    setTextColour(link, Colour::Blue);
    link->setGeometry(twRect(where));
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setCursor(handCursor());
    return link;
}

} // namespace

// Each %MAIL% and %URL% in the UTF-8 text is replaced on reading. If the resource cannot be opened
// the result is empty, and the text box stays blank.
QString frmGebruik::agreementText()
{
    QFile file(QStringLiteral(":/text/overeenkomst.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("%MAIL%"), QStringLiteral(VORSANI_MAIL));
    text.replace(QLatin1String("%URL%"), QStringLiteral(VORSANI_URL_SHOWN));
    return text;
}

QUrl frmGebruik::mailUrl()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QStringLiteral(VORSANI_MAIL));
    QUrlQuery query;
    // QUrlQuery expects percent-encoded input, so a literal percent sign in the subject should be
    // written as %25; spaces may stay as they are.
    query.addQueryItem(QStringLiteral("subject"), kSubject);
    url.setQuery(query);
    return url;
}

QUrl frmGebruik::webUrl()
{
    return QUrl(QStringLiteral(VORSANI_URL_OPEN));
}

template <>
LinkOpener &Seam<LinkOpener>::production()
{
    // Built on first use; while a replacement is installed, get() does not come here.
    static DesktopLinks real;
    return real;
}

frmGebruik::frmGebruik(QWidget *parent)
    : FullScreenWindow(QStringLiteral("frmGebruik"), QStringLiteral("   TALMIQ - Uw partner in educatieve software"),
                       parent)
{
    QLabel *logo = pictureArea(playArea(), "imgTalmiq", {360, 240, 3240, 2220});
    showStoredPicture(logo, QStringLiteral("logo.png"));

    const Font blue = Font::arial(12).bold();
    label(playArea(), "lblEmail", QStringLiteral("E-mail : "), TwPoint{3840, 240}, blue, Colour::Blue);
    ClickLabel *mail = addLink(playArea(), "lblMail", QStringLiteral(VORSANI_MAIL), {5760, 240, 3255, 375});
    // The "E-mail : " on screen is a separate label, so the spoken text repeats it together with
    // the address.
    setSpoken(mail, QStringLiteral("E-mail : ") + QStringLiteral(VORSANI_MAIL), QStringLiteral("Schrijf een e-mail"));
    connect(mail, &ClickLabel::clicked, this, &frmGebruik::lblMail_Click);

    label(playArea(), "lblWebsite", QStringLiteral("Website : "), TwPoint{3840, 1680}, blue, Colour::Blue);
    ClickLabel *url = addLink(playArea(), "lblURL", QStringLiteral(VORSANI_URL_SHOWN), {5760, 1680, 3735, 375});
    setSpoken(url, QStringLiteral("Website : ") + QStringLiteral(VORSANI_URL_SHOWN), QStringLiteral("Open de website"));
    connect(url, &ClickLabel::clicked, this, &frmGebruik::lblURL_Click);

    label(playArea(), "lblGebruik", QStringLiteral("GEBRUIKSOVEREENKOMST"), TwPoint{360, 2760},
          Font::arial(12).bold().underline(), Colour::Red);

    auto *text2 = new QPlainTextEdit(playArea());
    text2->setObjectName(QStringLiteral("Text2"));
    // The right edge is 360 + 11535 = 11895 twips, just inside the 12000 of the play area; the
    // bottom is 7095, above the button at 7440.
    text2->setGeometry(twRect(360, 3360, 11535, 3735));
    text2->setReadOnly(true); // scroll and select, never change
    // Must come after setReadOnly, which sets these flags itself and would drop selecting by
    // keyboard.
    text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2->setFont(Font::arial(10));
    setPaper(text2, Colour::LightYellow, Colour::Black);
    text2->setPlainText(agreementText());
    text2->setTabChangesFocus(true); // the keyboard can leave the text for the links and the button
    scrollByTouch(text2);
    setSpoken(text2, QStringLiteral("GEBRUIKSOVEREENKOMST"));
    markFocus(text2, MarkPlace::Edge);

    // The button is 3375 twips wide, 225 pixels at factor 1, too narrow for this caption on one
    // line, hence a WrapButton. The "&" makes Alt+A its access key.
    auto *sluit = new WrapButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), playArea());
    sluit->setObjectName(QStringLiteral("cmdSluit"));
    sluit->setGeometry(twRect(4680, 7440, 3375, 615));
    sluit->setAutoDefault(true); // Enter agrees once the keyboard is on the button
    markFocus(sluit);
    connect(sluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
    sluit->setFocus(Qt::OtherFocusReason); // a stray Enter agrees rather than opening a mail
}

void frmGebruik::lblMail_Click()
{
    openLink(mailUrl());
}

void frmGebruik::lblURL_Click()
{
    openLink(webUrl());
}

void frmGebruik::cmdSluit_Click()
{
    // The menu opens before this window closes, since Qt by default ends the program once its last
    // visible window has closed.
    navigator().openMenu(); // which also lets go of the menu hidden behind this screen
    close();
}

} // namespace vorsani
