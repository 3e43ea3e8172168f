// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Finders.h"
#include "Folders.h"
#include "Installed.h"
#include "Look.h"
#include "Rescale.h"
#include "PupilState.h"
#include "Twips.h"
#include "Vorsani1Model.h"
#include "WorkingFolder.h"
#include "Vorsani2Model.h"
#include "frmEinde.h"
#include "frmGebruik.h"
#include "frmInfo.h"
#include "frmKeuze.h"
#include "frmMenu.h"
#include "frmVorsani1.h"
#include "frmVorsani2.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace vorsani;
using fakes::child;

// Every screen enlarged by the fit factor: controls at their designed places times the factor,
// texts that fit their labels, and controls that keep clear of each other.
class tst_fitscreens : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void screens_data();
    void screens();
    void largeWindowCentresThePlayArea_data();
    void largeWindowCentresThePlayArea();
    void marksGrowWithTheText_data();
    void marksGrowWithTheText();
    void rescaledLikeBuilt_data();
    void rescaledLikeBuilt();
};

namespace {

struct Place {
    const char *name;
    int x; // twips
    int y;
};

struct ScreenCase {
    std::function<QWidget *()> open;
    QList<Place> places;
    QList<std::pair<QString, QString>> apart; // controls that must not overlap
};

// The designed place at factor `f`, worked out here rather than through the helpers under test.
QPoint expected(const Place &p, double f)
{
    return {static_cast<int>(std::lround(p.x * f / 15.0)), static_cast<int>(std::lround(p.y * f / 15.0))};
}

QList<std::pair<QString, QString>> rowsApart(const char *left, const char *right, int rows)
{
    QList<std::pair<QString, QString>> pairs;
    for (int i = 0; i < rows; ++i) {
        pairs.append({QLatin1String(left) + QString::number(i), QLatin1String(right) + QString::number(i)});
        if (i + 1 < rows)
            pairs.append({QLatin1String(left) + QString::number(i), QLatin1String(left) + QString::number(i + 1)});
    }
    return pairs;
}

// What a control covers in the window: a label's text where its alignment puts it (label boxes may
// overlap by design, their texts may not), any other control its whole box.
QRect covered(QWidget *w, QWidget *window)
{
    QRect r = w->rect();
    if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty() && !l->wordWrap()) {
        const QSize text = QFontMetrics(l->font()).size(0, l->text());
        r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), text, l->contentsRect());
    }
    return r.translated(w->mapTo(window, QPoint(0, 0)));
}

} // namespace

Q_DECLARE_METATYPE(ScreenCase)

void tst_fitscreens::init()
{
    setProgramFolder(qEnvironmentVariable("VORSANI_PROGRAM_DIR"));
    pupil() = PupilState();
    pupil().Naam = QStringLiteral("Maximiliaan");
}

void tst_fitscreens::cleanup()
{
    setFitFactor(1.0);
    setProgramFolder(QString());
}

void tst_fitscreens::screens_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<ScreenCase>("screen");

    const ScreenCase menu{
        [] { return new frmMenu; },
        {{"Label3", 7080, 240}, {"cmdOefening1", 9840, 240}, {"cmdInfo", 9840, 240 + 4 * 720}, {"imgHelp", 2520, 7560}, {"imgSluiten", 3240, 7560}},
        {{"cmdOefening1", "cmdOefening2"}, {"cmdOefening4", "cmdInfo"}, {"imgHelp", "imgSluiten"}}};
    // A model lives as long as the screen; a fresh one for each case, read as the case opens.
    const ScreenCase oefening1{
        [] {
            static std::unique_ptr<Vorsani1Model> model;
            model = std::make_unique<Vorsani1Model>();
            return openExercise<frmVorsani1>(*model);
        },
        {{"imgInstellen", 2400, 7560}, {"imgSluiten", 3120, 7560}},
        {{"imgInstellen", "imgSluiten"}, {"lblVraag", "img01"}}};
    const ScreenCase oefening2{
        [] {
            static std::unique_ptr<Vorsani2Model> model;
            model = std::make_unique<Vorsani2Model>();
            return openExercise<frmVorsani2>(*model);
        },
        {{"Label2", 240, 120}, {"img01", 4680, 1440}, {"imgVinkje9", 120, 6720}, {"lblZin19", 720, 6840},
         {"cmdControleer", 5760, 7440}, {"lblScore", 5520, 7680}, {"lblMaxScore", 7080, 7680}},
        rowsApart("lblZin1", "lblZin2", 10) + QList<std::pair<QString, QString>>{
            {"lblScore", "lbl2"}, {"lbl2", "lblMaxScore"}, {"cmdControleer", "cmdVolgende"}}};
    const ScreenCase info{
        [] { return new frmInfo; },
        {{"imgHelp", 1680, 7560}, {"imgSluiten", 2400, 7560}},
        {{"imgHelp", "imgSluiten"}}};
    const ScreenCase keuze{[] { return new frmKeuze; },
                           {{"img01", 0, 0}, {"opt1", 2280, 0}, {"opt3", 2280, 720}, {"cmdSluiten", 5160, 1200}},
                           {{"opt1", "opt2"}, {"opt2", "opt3"}, {"opt3", "cmdSluiten"}}};

    for (double f : {0.75, 1.0, 1.5, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(f);
        QTest::newRow("menu" + at) << f << menu;
        QTest::newRow("exercise 1" + at) << f << oefening1;
        QTest::newRow("exercise 2" + at) << f << oefening2;
        QTest::newRow("information" + at) << f << info;
        QTest::newRow("direction" + at) << f << keuze;
    }
}

void tst_fitscreens::screens()
{
    QFETCH(double, factor);
    QFETCH(ScreenCase, screen);
    fakes::Installed fakes;
    const QString shipped = qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/Data");
    fakes::WorkingFolder folder(shipped, QDir(shipped).entryList(QDir::Files));
    QVERIFY(folder.ready());
    fakes.random.pick(1, 71); // the first sentences of exercise 2
    fakes.random.pick(1, 5);
    setFitFactor(factor);
    std::unique_ptr<QWidget> window(screen.open());
    QVERIFY2(window, qPrintable(fakes.dialogs.messages().join(QLatin1Char('/'))));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    for (const Place &p : std::as_const(screen.places)) {
        QWidget *w = child(window.get(), QLatin1String(p.name));
        QVERIFY2(w, p.name);
        QCOMPARE(w->mapTo(window.get(), QPoint(0, 0)), expected(p, factor));
    }

    // The whole window is the design times the factor: its controls grow with it.
    for (auto *l : window->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(window.get()) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText)
            continue;
        const QFontMetrics metrics(l->font());
        int widest = 0;
        for (const QString &line : l->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(widest <= l->contentsRect().width(),
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in %4")
                                .arg(l->objectName(), l->text())
                                .arg(widest)
                                .arg(l->contentsRect().width())));
        QVERIFY2(metrics.height() <= l->contentsRect().height() + 1, qPrintable(l->objectName()));
    }

    for (const auto &[a, b] : std::as_const(screen.apart)) {
        QWidget *wa = child(window.get(), a);
        QWidget *wb = child(window.get(), b);
        QVERIFY2(wa && wb, qPrintable(a + QLatin1Char('/') + b));
        const QRect ra = covered(wa, window.get());
        const QRect rb = covered(wb, window.get());
        QVERIFY2(!ra.intersects(rb), qPrintable(a + QStringLiteral(" overlaps ") + b));
    }
}

void tst_fitscreens::largeWindowCentresThePlayArea_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("playArea"); // where the play area's top left corner stands
    QTest::newRow("800x600 at 1: exactly as designed") << 1.0 << QSize(800, 581) << QPoint(0, 0);
    // Not quite in the middle where the answer panel below the play area would leave the window.
    QTest::newRow("1280x1024 at 1.5") << 1.5 << QSize(1280, 1005) << QPoint(40, 43);
    QTest::newRow("1920x1080 at 1.5") << 1.5 << QSize(1920, 1061) << QPoint(360, 99);
    QTest::newRow("1920x1080 at 1") << 1.0 << QSize(1920, 1061) << QPoint(560, 250);
    // Smaller than designed, the same rules: 800x600 at 0.8, and 1920x1080 under QT_SCALE_FACTOR=2.
    QTest::newRow("800x600 at 0.8") << 0.8 << QSize(800, 581) << QPoint(80, 66);
    QTest::newRow("960x540 at 0.75") << 0.75 << QSize(960, 521) << QPoint(180, 40);
}

void tst_fitscreens::largeWindowCentresThePlayArea()
{
    QFETCH(double, factor);
    QFETCH(QSize, window);
    QFETCH(QPoint, playArea);
    fakes::Installed fakes;
    setFitFactor(factor);
    frmMenu menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The size a window manager gives a maximised window on that screen; the offscreen platform
    // has no such screen, so the window is made that large by hand.
    menu.resize(window);
    QCOMPARE(menu.size(), window);

    QWidget *area = menu.playArea();
    QCOMPARE(area->pos(), playArea);
    // In the play area every control keeps its designed place.
    QWidget *button = child(&menu, "cmdOefening1");
    QCOMPARE(button->parentWidget(), area);
    QCOMPARE(button->pos(), expected({"cmdOefening1", 9840, 240}, factor));
    QCOMPARE(button->mapTo(&menu, QPoint(0, 0)), playArea + expected({"cmdOefening1", 9840, 240}, factor));

    // Back to the designed size: nothing moves.
    menu.resize(tw(12000) + px(40), tw(9800));
    QTRY_COMPARE(area->pos(), QPoint(0, 0));
}

void tst_fitscreens::marksGrowWithTheText_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("designed size") << 1.0;
    QTest::newRow("1920x1080") << 1.6;
    QTest::newRow("3840x2160") << 3.3;
    QTest::newRow("960x540") << 0.75;
}

// The mark of an option and of a check box, and the room beside it, grow with the factor as the
// text does; at the designed size they are Qt's own, to the pixel.
void tst_fitscreens::marksGrowWithTheText()
{
    QFETCH(double, factor);
    setFitFactor(factor);
    QWidget page;
    page.resize(tw(6000), tw(2000));
    const Font font = Font::arial(12);
    QRadioButton *opt = option(&page, "optTest", QStringLiteral("kleine symfonie"), {120, 120, 2700, 375}, font);
    QCheckBox *chk = checkBox(&page, "chkTest", QStringLiteral("aan / uit"), {120, 720, 2700, 375}, font);
    QWidget plainPage; // apart, or the two options would take turns being chosen
    QRadioButton plainOption(QStringLiteral("kleine symfonie"), &plainPage);
    QCheckBox plainCheck(QStringLiteral("aan / uit"), &plainPage);
    const QStyle *style = plainOption.style();

    const auto metric = [](QWidget *w, QStyle::PixelMetric m) { return w->style()->pixelMetric(m, nullptr, w); };
    const auto grown = [&](QStyle::PixelMetric m) {
        return std::max(1, static_cast<int>(std::lround(style->pixelMetric(m) * factor)));
    };
    QCOMPARE(metric(opt, QStyle::PM_ExclusiveIndicatorWidth), grown(QStyle::PM_ExclusiveIndicatorWidth));
    QCOMPARE(metric(opt, QStyle::PM_ExclusiveIndicatorHeight), grown(QStyle::PM_ExclusiveIndicatorHeight));
    QCOMPARE(metric(chk, QStyle::PM_IndicatorWidth), grown(QStyle::PM_IndicatorWidth));
    QCOMPARE(metric(chk, QStyle::PM_IndicatorHeight), grown(QStyle::PM_IndicatorHeight));
    QVERIFY(opt->sizeHint().height() <= opt->height()); // the grown mark fits the designed box
    QVERIFY(chk->sizeHint().height() <= chk->height());

    if (factor != 1.0)
        return;
    // At the designed size the kit's controls look exactly as Qt's own with the same text.
    for (auto [kit, plain] : {std::pair<QAbstractButton *, QAbstractButton *>{opt, &plainOption},
                              std::pair<QAbstractButton *, QAbstractButton *>{chk, &plainCheck}}) {
        plain->setFont(kit->font());
        plain->resize(kit->size());
        plain->setChecked(true);
        kit->setChecked(true);
        QCOMPARE(kit->grab().toImage(), plain->grab().toImage());
    }
}

namespace {

// What the fit factor decides of every named control: where it stands in the window, its size,
// its font, its lines and the sizes in its style sheet.
struct Laid {
    QRect place;
    QSize minimum, maximum;
    double points = 0;
    int line = 0;
    QList<int> sheetPixels;
};

QMap<QString, Laid> laidOut(QWidget *window)
{
    static const QRegularExpression pixels(QStringLiteral("(\\d+)px"));
    QMap<QString, Laid> all;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->window() != window)
            continue;
        Laid l{.place = QRect(w->mapTo(window, QPoint(0, 0)), w->size()),
               .minimum = w->minimumSize(),
               .maximum = w->maximumSize(),
               .points = w->font().pointSizeF(),
               .line = qobject_cast<QFrame *>(w) ? static_cast<QFrame *>(w)->lineWidth() : 0};
        for (const QRegularExpressionMatch &m : pixels.globalMatch(w->styleSheet()))
            l.sheetPixels << m.captured(1).toInt();
        all.insert(w->objectName() + QLatin1Char('@') + w->parentWidget()->objectName(), l);
    }
    return all;
}

bool near(int a, int b, int by) { return std::abs(a - b) <= by; }

} // namespace

void tst_fitscreens::rescaledLikeBuilt_data()
{
    QTest::addColumn<std::function<QWidget *()>>("open");
    QTest::addColumn<QList<double>>("factors"); // built at the first, laid out again at each next one
    // Pixels a place may differ from one built there: a text does not grow quite in step with the
    // factor, and a control placed after a text's width (the gaps of exercise 2) moves with it.
    QTest::addColumn<int>("slack");

    const std::function<QWidget *()> menu = [] { return new frmMenu; };
    const std::function<QWidget *()> oefening1 = [] {
        static std::unique_ptr<Vorsani1Model> model;
        model = std::make_unique<Vorsani1Model>();
        return openExercise<frmVorsani1>(*model);
    };
    const std::function<QWidget *()> oefening2 = [] {
        static std::unique_ptr<Vorsani2Model> model;
        model = std::make_unique<Vorsani2Model>();
        return openExercise<frmVorsani2>(*model);
    };
    const std::function<QWidget *()> info = [] { return new frmInfo; };
    const std::function<QWidget *()> keuze = [] { return new frmKeuze; };
    const std::function<QWidget *()> gebruik = [] { return new frmGebruik; };
    const std::function<QWidget *()> einde = [] { return new frmEinde; };
    const QList<std::pair<const char *, std::function<QWidget *()>>> screens{
        {"menu", menu}, {"exercise 1", oefening1}, {"exercise 2", oefening2}, {"information", info},
        {"direction", keuze}, {"agreement", gebruik}, {"farewell", einde}};
    for (const auto &[name, open] : screens) {
        // Projector to laptop, laptop to a 4K screen: within a few pixels of a screen built there.
        QTest::newRow(QByteArray(name) + ", 1.6 to 1.1") << open << QList<double>{1.6, 1.1} << 3;
        QTest::newRow(QByteArray(name) + ", 1 to 3.3") << open << QList<double>{1.0, 3.3} << 3;
        // Back and forth: back where it started, to the pixel.
        QTest::newRow(QByteArray(name) + ", 1 to 1.6 to 0.75 to 1") << open << QList<double>{1.0, 1.6, 0.75, 1.0} << 0;
    }
}

// A screen moved to a monitor of another size is laid out again in place; it must look as one
// made on that monitor.
void tst_fitscreens::rescaledLikeBuilt()
{
    QFETCH(std::function<QWidget *()>, open);
    QFETCH(QList<double>, factors);
    QFETCH(int, slack);
    fakes::Installed fakes;
    const QString shipped = qEnvironmentVariable("VORSANI_PROGRAM_DIR") + QStringLiteral("/Data");
    fakes::WorkingFolder folder(shipped, QDir(shipped).entryList(QDir::Files));
    QVERIFY(folder.ready());
    const auto built = [&](double factor) {
        fakes.random.draws.clear();
        fakes.random.pick(1, 71); // the same sentences each time
        fakes.random.pick(1, 5);
        setFitFactor(factor);
        return std::unique_ptr<QWidget>(open());
    };

    QMap<QString, Laid> moved;
    {
        std::unique_ptr<QWidget> window = built(factors.first());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (qsizetype i = 1; i < factors.size(); ++i) {
            setFitFactor(factors[i]);
            rescaleWindow(window.get(), factors[i - 1], factors[i]);
        }
        moved = laidOut(window.get());
    }
    std::unique_ptr<QWidget> there = built(factors.last());
    QVERIFY(there);
    there->show();
    QVERIFY(QTest::qWaitForWindowExposed(there.get()));
    const QMap<QString, Laid> fresh = laidOut(there.get());

    QCOMPARE(moved.keys(), fresh.keys());
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        const Laid &want = it.value();
        const Laid &got = moved.value(it.key());
        const QString what = it.key();
        const auto nearRect = [&](const QRect &a, const QRect &b) {
            return near(a.left(), b.left(), slack) && near(a.top(), b.top(), slack)
                   && near(a.right(), b.right(), slack + 1) && near(a.bottom(), b.bottom(), slack + 1);
        };
        QVERIFY2(nearRect(got.place, want.place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, built there at %6,%7 %8x%9")
                                .arg(what).arg(got.place.x()).arg(got.place.y()).arg(got.place.width())
                                .arg(got.place.height()).arg(want.place.x()).arg(want.place.y())
                                .arg(want.place.width()).arg(want.place.height())));
        QVERIFY2(near(got.minimum.width(), want.minimum.width(), slack) && near(got.maximum.width(), want.maximum.width(), slack)
                     && near(got.minimum.height(), want.minimum.height(), slack)
                     && near(got.maximum.height(), want.maximum.height(), slack),
                 qPrintable(what + QStringLiteral(": fixed size")));
        QVERIFY2(std::abs(got.points - want.points) < 0.01,
                 qPrintable(QStringLiteral("%1: %2 points, built there %3").arg(what).arg(got.points).arg(want.points)));
        QVERIFY2(near(got.line, want.line, slack), qPrintable(what + QStringLiteral(": line width")));
        QCOMPARE(got.sheetPixels.size(), want.sheetPixels.size());
        for (qsizetype i = 0; i < want.sheetPixels.size(); ++i)
            QVERIFY2(near(got.sheetPixels[i], want.sheetPixels[i], slack), qPrintable(what + QStringLiteral(": style sheet")));
    }
}

QTEST_MAIN(tst_fitscreens)
#include "tst_fitscreens.moc"
