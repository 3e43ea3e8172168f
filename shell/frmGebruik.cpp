#include "frmGebruik.h"

#include "ClickLabel.h"
#include "Navigator.h"
#include "Pictures.h"
#include "ScreenFrame.h"
#include "Twips.h"
#include "WrapButton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>

namespace vorsani {

namespace {

const QString kSubject = QStringLiteral("Een bedenking, een vraagje, ... voor TALMIQ.");

std::function<bool(const QUrl &)> &linkOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

void openLink(const QUrl &url)
{
    // A failing handler is not reported: the screen simply stays as it is.
    if (linkOpener())
        linkOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

template<typename Label>
Label *addBlueLabel(QWidget *parent, const char *name, const QString &text, bool underline)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(text);
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
    label->setPalette(p);
    return label;
}

} // namespace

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
    query.addQueryItem(QStringLiteral("subject"), kSubject);
    url.setQuery(query);
    return url;
}

QUrl frmGebruik::webUrl()
{
    return QUrl(QStringLiteral(VORSANI_URL_OPEN));
}

void frmGebruik::setLinkOpener(std::function<bool(const QUrl &)> opener)
{
    linkOpener() = std::move(opener);
}

frmGebruik::frmGebruik(QWidget *parent)
    : QWidget(parent)
{
    setUpFullScreenWindow(this, QStringLiteral("frmGebruik"),
                          QStringLiteral("   TALMIQ - Uw partner in educatieve software"));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgTalmiq"));
    logo->setGeometry(twRect(360, 240, 3240, 2220));
    logo->setScaledContents(true);
    logo->setPixmap(storedPicture(QStringLiteral("logo.png")));

    addBlueLabel<QLabel>(this, "lblEmail", QStringLiteral("E-mail : "), false)->move(twPoint(3840, 240));
    auto *mail = addBlueLabel<ClickLabel>(this, "lblMail", QStringLiteral(VORSANI_MAIL), true);
    mail->setGeometry(twRect(5760, 240, 3255, 375));
    mail->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mail->setCursor(handCursor());
    connect(mail, &ClickLabel::clicked, this, &frmGebruik::lblMail_Click);

    addBlueLabel<QLabel>(this, "lblWebsite", QStringLiteral("Website : "), false)->move(twPoint(3840, 1680));
    auto *url = addBlueLabel<ClickLabel>(this, "lblURL", QStringLiteral(VORSANI_URL_SHOWN), true);
    url->setGeometry(twRect(5760, 1680, 3735, 375));
    url->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    url->setCursor(handCursor());
    connect(url, &ClickLabel::clicked, this, &frmGebruik::lblURL_Click);

    for (auto *label : {findChild<QLabel *>(QStringLiteral("lblEmail")), findChild<QLabel *>(QStringLiteral("lblWebsite"))})
        label->adjustSize();

    auto *gebruik = new QLabel(QStringLiteral("GEBRUIKSOVEREENKOMST"), this);
    gebruik->setObjectName(QStringLiteral("lblGebruik"));
    QFont heading(QStringLiteral("Arial"), 12);
    heading.setBold(true);
    heading.setUnderline(true);
    gebruik->setFont(heading);
    QPalette red = gebruik->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    gebruik->setPalette(red);
    gebruik->move(twPoint(360, 2760));
    gebruik->adjustSize();

    auto *text2 = new QPlainTextEdit(this);
    text2->setObjectName(QStringLiteral("Text2"));
    text2->setGeometry(twRect(360, 3360, 11535, 3735));
    text2->setReadOnly(true); // scroll and select, never change
    text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2->setFont(QFont(QStringLiteral("Arial"), 10));
    QPalette yellow = text2->palette();
    yellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    yellow.setColor(QPalette::Text, Qt::black);
    text2->setPalette(yellow);
    text2->setPlainText(agreementText());

    auto *sluit = new WrapButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    sluit->setObjectName(QStringLiteral("cmdSluit"));
    sluit->setGeometry(twRect(4680, 7440, 3375, 615));
    connect(sluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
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
    navigator().openMenu();
    // The menu that opened this screen was only hidden and is never shown again; let it go,
    // or every visit would leave one more hidden menu ticking its title.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMenu") && w->isHidden())
            w->close();
    close();
}

} // namespace vorsani
