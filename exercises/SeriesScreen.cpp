#include "SeriesScreen.h"

#include "DataFile.h"
#include "Dialogs.h"
#include "Pictures.h"
#include "SeriesCommon.h"
#include "Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vorsani {

namespace {

QFont arial(int points, bool bold)
{
    QFont f(QStringLiteral("Arial"), points);
    f.setBold(bold);
    return f;
}

void colour(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kDarkRed(0xC0, 0x00, 0x00);

// The number to convert sits left of the big picture; the longest numeral must still fit there.
constexpr int kVraagPoints = 22;
constexpr int kVraagRoom = 4680 - 240 - 120; // twips from lblVraag to just before img01
constexpr int kOplossingPoints = 18;

} // namespace

bool SeriesScreen::openModel(SeriesModel &model)
{
    if (model.Form_Load())
        return true;
    dialogs().message(nullptr, dataErrorTitle(), model.failureText(), Dialogs::Icon::Exclamation);
    navigator().openMenu();
    return false;
}

SeriesScreen::SeriesScreen(ScreenKind kind, SeriesModel &model, const SeriesLayout &layout,
                           const QString &label3, QWidget *parent)
    : ScreenFrame(kind, parent)
    , m_model(model)
{
    img01 = label("img01", QString(), twRect(layout.img01.x(), layout.img01.y(), layout.img01.width(),
                                              layout.img01.height()), 10, false);
    if (layout.img01Border)
        img01->setFrameShape(QFrame::Box);
    img01->setScaledContents(true);
    img01->lower(); // the picture never covers a control

    auto *img02 = label("img02", QString(), twRect(240, 3360, 2175, 2895), 10, false);
    loadPicture(img02, SeriesModel::img02Picture());

    lblOpgave = label("lblOpgave", QStringLiteral("Maak dit getal :"), twRect(240, 120, 4320, 480), 14, true);
    colour(lblOpgave, QPalette::WindowText, kNavy);
    lblVraag = label("lblVraag", QStringLiteral("00"), twRect(240, 600, 600, 540), kVraagPoints, true);
    colour(lblVraag, QPalette::WindowText, kDarkRed);
    QLabel *l3 = label("Label3", label3, twRect(layout.label3.x(), layout.label3.y(), layout.label3.width(),
                                                layout.label3.height()), 12, true);
    l3->setWordWrap(true);

    cmdJuist = button("cmdJuist", QStringLiteral("Juist ?"), twRect(layout.cmdJuistX, 2400, 1695, 855));
    cmdVolgende = button("cmdVolgende", QStringLiteral("Volgende"), twRect(layout.cmdVolgendeX, 2400, 1935, 855));
    cmdNogEens = button("cmdNogEens", QStringLiteral("Nog eens ?"), twRect(layout.cmdNogEensX, 2400, 2295, 855));

    imgControle = label("imgControle", QString(), twRect(3000, 3600, 735, 735), 10, false);
    imgControle->setScaledContents(true);
    // Centred over the score so the text keeps clear of the picture it starts beside.
    label("lbl1", QStringLiteral("JE SCORE IS"), twRect(2160, 4560, 2400, 360), 11, true)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    lblScore = label("lblScore", QStringLiteral("0"), twRect(2640, 4920, 420, 420), 14, true);
    lblScore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label("lbl2", QStringLiteral("op"), twRect(3120, 4920, 600, 420), 14, true);
    lblMaxScore = label("lblMaxScore", QStringLiteral("0"), twRect(3840, 4920, 720, 420), 14, true);
    for (QLabel *score : {lblScore, lblMaxScore})
        colour(score, QPalette::WindowText, kNavy);
    lblOplossing2 = label("lblOplossing2", QStringLiteral("Het juiste antwoord is :"), twRect(360, 6360, 4200, 420),
                          12, true);
    lblOplossing = label("lblOplossing", QString(), twRect(960, 6840, 3600, 540), kOplossingPoints, true);
    lblOplossing->setAlignment(Qt::AlignCenter);
    colour(lblOplossing, QPalette::WindowText, kDarkRed);

    buildSettings();

    // Below the play area: the box the pupil types into, on a coloured frame.
    auto *frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(twRect(layout.frame1X, 8760, 4455, 855));
    frame1->setAutoFillBackground(true);
    colour(frame1, QPalette::Window, kNavy);
    txtAntwoord = new QLineEdit(this);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setGeometry(twRect(layout.txtAntwoordX, 8880, 4215, 495));
    txtAntwoord->setMaxLength(15);
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setFont(arial(14, true));
    connect(txtAntwoord, &QLineEdit::textEdited, &m_model, &SeriesModel::setAntwoord);

    connect(cmdJuist, &QPushButton::clicked, &m_model, &SeriesModel::judge);
    connect(cmdVolgende, &QPushButton::clicked, &m_model, &SeriesModel::next);
    connect(cmdNogEens, &QPushButton::clicked, &m_model, &SeriesModel::restart);
    connect(this, &ScreenFrame::instellenClicked, &m_model, &SeriesModel::imgInstellen_Click);

    connect(&m_model, &SeriesModel::changed, this, &SeriesScreen::refresh);
    connect(&m_model, &SeriesModel::img01Changed, this, [this](const QString &name) { loadPicture(img01, name); });
    connect(&m_model, &SeriesModel::questionShown, this, [this] { txtAntwoord->setFocus(); });
    connect(&m_model, &SeriesModel::judged, this, [this] { cmdVolgende->setFocus(); });
    connect(&m_model, &SeriesModel::seriesDone, this, [this] { cmdNogEens->setFocus(); });
    connect(&m_model, &SeriesModel::dataFailed, this, &SeriesScreen::reportDataFailure);

    m_model.setBoxParent(this);
    loadPicture(img01, m_model.img01Picture());
    txtAntwoord->setFocus();
}

QLabel *SeriesScreen::label(const char *name, const QString &text, const QRect &where, int points, bool bold)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    l->setFont(arial(points, bold));
    return l;
}

QPushButton *SeriesScreen::button(const char *name, const QString &text, const QRect &where)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    b->setFont(arial(13, true));
    return b;
}

void SeriesScreen::buildSettings()
{
    fraInstellen2 = new QGroupBox(QStringLiteral("hoeveel oefeningen ? "), this);
    fraInstellen2->setObjectName(QStringLiteral("fraInstellen2"));
    fraInstellen2->setGeometry(twRect(720, 6000, 3135, 1335));
    fraInstellen2->setStyleSheet(QStringLiteral(
        "QGroupBox#fraInstellen2 { background-color: #FFFFC0; border: 1px solid #808080; margin-top: 9px; }"
        "QGroupBox#fraInstellen2::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; padding: 0px 1px; color: #000080; background-color: #FFFFC0; }"));
    fraInstellen2->setFont(arial(10, true));
    const char *captions[] = {"10", "30", "50"};
    for (int i = 0; i < 3; ++i) {
        opt[i] = new QRadioButton(QLatin1String(captions[i]), fraInstellen2);
        opt[i]->setObjectName(QStringLiteral("opt%1").arg(i + 1));
        opt[i]->setGeometry(twRect(240 + 960 * i, 300, 840, 375));
        opt[i]->setFont(arial(11, true));
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { m_model.chooseLength(i + 1); });
    }
    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), fraInstellen2);
    sluiten->setObjectName(QStringLiteral("cmdInstellen"));
    sluiten->setGeometry(twRect(960, 780, 1215, 435));
    sluiten->setFont(arial(10, true));
    connect(sluiten, &QPushButton::clicked, &m_model, &SeriesModel::cmdInstellen_Click);
    fraInstellen2->hide();
}

void SeriesScreen::showFitted(QLabel *area, const QString &text, int points, int room)
{
    // A long numeral gets a smaller font rather than being cut off or running under the picture.
    QFont f = arial(points, true);
    while (f.pointSize() > 10 && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSize(f.pointSize() - 1);
    area->setFont(f);
    area->setText(text);
}

void SeriesScreen::showFittedVraag()
{
    showFitted(lblVraag, m_model.lblVraag(), kVraagPoints, tw(kVraagRoom));
    lblVraag->adjustSize(); // sizes to its text
}

void SeriesScreen::refresh()
{
    lblOpgave->setText(m_model.lblOpgave());
    showFittedVraag();
    lblScore->setText(QString::number(m_model.Score()));
    lblMaxScore->setText(QString::number(m_model.AantalGemaakt()));
    showFitted(lblOplossing, m_model.lblOplossing(), kOplossingPoints, lblOplossing->width() - 4);
    lblOplossing->setVisible(m_model.solutionShown());
    lblOplossing2->setVisible(m_model.solutionShown());
    imgControle->setPixmap(storedPicture(m_model.lastJudgedRight() ? QStringLiteral("goed.png")
                                                                   : QStringLiteral("fout.png")));
    imgControle->setVisible(m_model.faceShown());

    const auto showButton = [](QPushButton *b, bool shown) {
        b->setVisible(shown);
        b->setEnabled(shown);
    };
    showButton(cmdJuist, m_model.juistShown());
    showButton(cmdVolgende, m_model.volgendeShown());
    showButton(cmdNogEens, m_model.nogEensShown());

    if (txtAntwoord->text() != m_model.txtAntwoord())
        txtAntwoord->setText(m_model.txtAntwoord());
    txtAntwoord->setEnabled(m_model.answerEnabled());

    fraInstellen2->setVisible(m_model.settingsShown());
    opt[m_model.chosenOption() - 1]->setChecked(true);
}

// Enter does what the pupil would click next, so a whole series can be done from the keyboard.
void SeriesScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        ScreenFrame::keyPressEvent(event);
        return;
    }
    if (m_model.juistShown())
        cmdJuist->click();
    else if (m_model.volgendeShown())
        cmdVolgende->click();
}

void SeriesScreen::reportDataFailure(const QString &message)
{
    dialogs().message(this, dataErrorTitle(), message, Dialogs::Icon::Exclamation);
    imgSluiten_Click(); // back to the main menu, as the close icon goes
}

} // namespace vorsani
