// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "frmVorsani3.h"

#include "Accessible.h"
#include "Announcer.h"
#include "ClickLabel.h"
#include "Dialogs.h"
#include "Look.h"
#include "Pictures.h"
#include "Vorsani3Model.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace vorsani {

namespace {

// Where everything lies, in twips.
struct Layout {
    TwRect img01;
    int cardLeft, cardTop, columnStep, rowStep, cardWidth, cardHeight;
    int stripTop, stripHeight; // the clickable middle strip, from the card's top
    TwPoint label3, label4;
    TwRect img02;
    TwPoint label1, lblBeurten;
    TwRect lbl1;
    TwPoint lblScore;
    TwRect imgControle;
    TwRect fraInstellen4, chkGeluid, cmdInstellen; // the last two inside the frame
};

constexpr Layout kLayout{
    .img01 = {120, 960, 8175, 6495},
    .cardLeft = 120,
    .cardTop = 960,
    .columnStep = 2040,
    .rowStep = 2160,
    .cardWidth = 2055,
    .cardHeight = 2175,
    .stripTop = 840,
    .stripHeight = 615,
    .label3 = {240, 120},
    .label4 = {240, 480},
    .img02 = {8280, 120, 3615, 7605},
    .label1 = {4920, 7800},
    .lblBeurten = {7800, 7560},
    .lbl1 = {9120, 7800, 1680, 315},
    .lblScore = {10920, 7560},
    .imgControle = {10920, 6480, 855, 855},
    .fraInstellen4 = {480, 5880, 3375, 1455},
    .chkGeluid = {480, 480, 1800, 375},
    .cmdInstellen = {1920, 840, 1215, 435},
};

const Font kTextFont = Font::arial(12).bold();
const Font kCardFont = Font::arial(10).bold();
const Font kCountFont = Font::arial(20).bold();

// The first frame of a Beeld picture; empty when it cannot be read.
QPixmap beeldPixmap(const QString &name)
{
    return QPixmap::fromImage(readBeeldPicture(name));
}

// Card c lies in column c div 3 and row c mod 3.
TwRect cardRect(int c)
{
    const Layout &l = kLayout;
    return {l.cardLeft + l.columnStep * (c / 3), l.cardTop + l.rowStep * (c % 3), l.cardWidth, l.cardHeight};
}

} // namespace

frmVorsani3::frmVorsani3(Vorsani3Model &model, QWidget *parent)
    : ExerciseScreen(ScreenKind::Vorsani3, model, parent)
    , model(model)
{
    loadCardPictures();
    buildTexts();
    buildCards();
    buildScore();
    buildSettings();

    connect(this, &ScreenFrame::instellenClicked, this, &frmVorsani3::imgInstellen_Click);
    connect(&model, &Vorsani3Model::changed, this, &frmVorsani3::refresh);
    connect(&model, &Vorsani3Model::boardDone, this, &frmVorsani3::showEndMessage);
    connect(&model, &Vorsani3Model::boardDealt, this, [this] { focusCard(0); }); // the keyboard goes to the new board
    // A turned face is said at once; the judgement of a pair follows in the same words.
    connect(&model, &Vorsani3Model::cardTurned, this, [this](int c) { announce(this, this->model.kaartTekst(c)); });
    refresh();
    focusCard(0); // the keyboard starts on the board
}

void frmVorsani3::loadCardPictures()
{
    imgKaart2 = beeldPixmap(QStringLiteral("soldaat2.gif"));
    imgKaart3 = beeldPixmap(QStringLiteral("kaart2.gif"));
}

void frmVorsani3::buildTexts()
{
    label(playArea(), "Label3", QStringLiteral("Zoek de kaartjes die bij elkaar horen."), kLayout.label3,
          kTextFont.underline(), Colour::DarkBlue);
    label(playArea(), "Label4", QStringLiteral("Klik op het MIDDEN van de kaartjes."), kLayout.label4, kTextFont,
          Colour::DarkRed);
    pictureArea(playArea(), "img02", kLayout.img02, Vorsani3Model::img02Picture());
}

void frmVorsani3::buildCards()
{
    // The picture lies beneath the cards; a found pair uncovers its part.
    buildImg01(kLayout.img01);
    for (int c = 0; c < Vorsani3Model::Kaarten; ++c) {
        const TwRect card = cardRect(c);
        imgKaart[c] = pictureArea(playArea(), QStringLiteral("imgKaart%1").arg(c), card, QString(), true);

        // Only the middle strip reacts, so a click on the rest of the card does nothing.
        auto *strip = new ClickLabel(playArea());
        strip->setObjectName(QStringLiteral("lblKaart%1").arg(c));
        strip->setGeometry(twRect(card.x, card.y + kLayout.stripTop, card.width, kLayout.stripHeight));
        strip->setFont(kCardFont);
        strip->setAlignment(Qt::AlignCenter);
        strip->setCursor(handCursor());
        connect(strip, &ClickLabel::clicked, this, [this, c] { lblKaart_Click(c); });
        lblKaart[c] = strip;
    }
}

void frmVorsani3::buildScore()
{
    label(playArea(), "Label1", QStringLiteral("Je aantal beurten :"), kLayout.label1, kTextFont, Colour::DarkBlue);
    lblBeurten = label(playArea(), "lblBeurten", QStringLiteral("0"), kLayout.lblBeurten, kCountFont, Colour::DarkRed);
    label(playArea(), "lbl1", QStringLiteral("Je punten :"), kLayout.lbl1, kTextFont, Colour::DarkBlue,
          Qt::AlignRight | Qt::AlignVCenter);
    lblScore = label(playArea(), "lblScore", QStringLiteral("0"), kLayout.lblScore, kCountFont, Colour::DarkRed);
    imgControle = pictureArea(playArea(), "imgControle", kLayout.imgControle);
    imgControle->hide();
}

void frmVorsani3::buildSettings()
{
    fraInstellen4 = yellowFrame(playArea(), "fraInstellen4", QStringLiteral("geluiden ?"), kLayout.fraInstellen4,
                                Font::arial(10).bold());
    chkGeluid = checkBox(fraInstellen4, "chkGeluid", QStringLiteral("aan / uit"), kLayout.chkGeluid,
                         Font::arial(11).bold());
    setTextColour(chkGeluid, Colour::DarkBlue);
    connect(chkGeluid, &QCheckBox::toggled, &model, &Vorsani3Model::setSoundsOn);

    cmdInstellen = button(fraInstellen4, "cmdInstellen", QStringLiteral("Sluiten"), kLayout.cmdInstellen,
                          Font::arial(10).bold());
    setSpoken(chkGeluid, QStringLiteral("geluiden ? aan / uit"));
    pressOnEnter(chkGeluid, cmdInstellen);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmVorsani3::cmdInstellen_Click);
    fraInstellen4->hide();
}

void frmVorsani3::refresh()
{
    const auto focused = std::find(lblKaart.begin(), lblKaart.end(), focusWidget());
    const int focusedCard = focused == lblKaart.end() ? -1 : static_cast<int>(focused - lblKaart.begin());
    for (int c = 0; c < Vorsani3Model::Kaarten; ++c) {
        const auto kant = model.kant(c);
        const bool onTable = kant != Vorsani3Model::Kant::Weg;
        imgKaart[c]->setPixmap(kant == Vorsani3Model::Kant::Open ? imgKaart3 : imgKaart2);
        imgKaart[c]->setVisible(onTable);
        lblKaart[c]->setText(model.kaartTekst(c));
        lblKaart[c]->setVisible(onTable);
        speakCard(c);
    }
    lblBeurten->setText(QString::number(model.Beurten()));
    lblBeurten->adjustSize();
    lblScore->setText(QString::number(model.Score()));
    lblScore->adjustSize();
    imgControle->setPixmap(storedPicture(model.lastFound() ? QStringLiteral("goed.png")
                                                             : QStringLiteral("fout.png")));
    imgControle->setVisible(model.controleShown());
    if (model.controleShown() && !m_judgementSaid) {
        // Joined to the card's face when both come in one turn; said on its own when the face was
        // said already, during the sound of the judgement.
        announce(this, (model.lastFound() ? QStringLiteral("Juist!") : QStringLiteral("Fout!"))
                           + QStringLiteral(" Je punten : %1. Je aantal beurten : %2.").arg(model.Score()).arg(model.Beurten()));
    }
    m_judgementSaid = model.controleShown();
    setSpoken(imgControle, model.controleShown() ? (model.lastFound() ? QStringLiteral("Juist!") : QStringLiteral("Fout!"))
                                                   : QString());
    setSpoken(lblBeurten, QStringLiteral("Je aantal beurten : %1").arg(model.Beurten()));
    setSpoken(lblScore, QStringLiteral("Je punten : %1").arg(model.Score()));
    if (focusedCard >= 0 && lblKaart[focusedCard]->isHidden())
        focusCard(focusedCard); // a found pair leaves the board: the keyboard goes on to a card still there
    fraInstellen4->setVisible(model.settingsShown());
    if (chkGeluid->isChecked() != model.soundsOn())
        chkGeluid->setChecked(model.soundsOn());
}

// A face-down card has no text to read; it is named by its place, row and column as the arrows
// walk them, so the pupil can tell them apart.
void frmVorsani3::speakCard(int c)
{
    const QString place = QStringLiteral("rij %1, kolom %2").arg(c % 3 + 1).arg(c / 3 + 1);
    if (model.kant(c) == Vorsani3Model::Kant::Open)
        setSpoken(lblKaart[c], model.kaartTekst(c), place + QStringLiteral(", omgedraaid"));
    else
        setSpoken(lblKaart[c], place, QStringLiteral("nog niet omgedraaid"));
}

// The first card still on the board from `from` on, going round; -1 when the board is empty.
int frmVorsani3::cardOnTable(int from, int step) const
{
    for (int i = 0; i < Vorsani3Model::Kaarten; ++i) {
        const int c = ((from + step * i) % Vorsani3Model::Kaarten + Vorsani3Model::Kaarten) % Vorsani3Model::Kaarten;
        if (model.kant(c) != Vorsani3Model::Kant::Weg)
            return c;
    }
    return -1;
}

void frmVorsani3::focusCard(int from)
{
    const int c = cardOnTable(from, 1);
    if (c >= 0)
        lblKaart[c]->setFocus(Qt::TabFocusReason);
}

// The arrows walk the board of 4 columns and 3 rows (card c lies in column c / 3, row c % 3),
// stepping over cards already taken away. Enter or Space on a card turns it, through the click path.
void frmVorsani3::keyPressEvent(QKeyEvent *event)
{
    const auto at = std::find(lblKaart.begin(), lblKaart.end(), focusWidget());
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Down: step = 1; break;
    case Qt::Key_Left: step = -3; break;
    case Qt::Key_Right: step = 3; break;
    default: break;
    }
    if (step == 0 || at == lblKaart.end()) {
        ScreenFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    const int c = cardOnTable(static_cast<int>(at - lblKaart.begin()) + step, step);
    if (c >= 0)
        lblKaart[c]->setFocus(Qt::TabFocusReason);
}

void frmVorsani3::lblKaart_Click(int index)
{
    model.turn(index);
}

void frmVorsani3::imgInstellen_Click()
{
    model.openSettings();
    // The settings frame takes the keyboard when it opens.
    if (fraInstellen4->isVisible())
        chkGeluid->setFocus(Qt::TabFocusReason);
}

void frmVorsani3::cmdInstellen_Click()
{
    model.closeSettings();
    // The frame that held the keyboard is gone: it goes to the new board, not to the toolbar.
    focusCard(0);
}

QString frmVorsani3::openingWords() const
{
    return QStringLiteral("Met de pijltjes ga je van kaartje naar kaartje, Enter of Spatie draait het om. Draai "
                          "telkens twee kaartjes om die bij elkaar horen.");
}

void frmVorsani3::showEndMessage()
{
    dialogs().message(this, Vorsani3Model::endTitle(), Vorsani3Model::endText(), Dialogs::Icon::Information);
    model.closeEndMessage();
}

} // namespace vorsani
