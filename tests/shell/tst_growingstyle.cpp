// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "GrowingStyle.h"
#include "Twips.h"

#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include <cmath>

using namespace vorsani;

// What a finger must hit grows with the fit factor: the scroll bars, the list's arrow, the room
// round a button's text and the margins of the boxes' layouts. At the designed size every size is
// the desktop style's own.
class TestGrowingStyle : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setFitFactor(1.0); }

    void sizes_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("designed size") << 1.0;
        QTest::newRow("1920x1080") << 1.6;
        QTest::newRow("3840x2160") << 3.3;
    }
    void sizes()
    {
        QFETCH(double, factor);
        setFitFactor(factor);
        GrowingStyle style;
        const QStyle *own = style.baseStyle();
        const auto grown = [factor](int pixels) { return static_cast<int>(std::lround(pixels * factor)); };

        for (QStyle::PixelMetric metric :
             {QStyle::PM_ScrollBarExtent, QStyle::PM_ScrollBarSliderMin, QStyle::PM_LayoutLeftMargin,
              QStyle::PM_LayoutTopMargin, QStyle::PM_LayoutRightMargin, QStyle::PM_LayoutBottomMargin,
              QStyle::PM_LayoutHorizontalSpacing, QStyle::PM_LayoutVerticalSpacing, QStyle::PM_ButtonMargin,
              QStyle::PM_ButtonIconSize})
            QCOMPARE(style.pixelMetric(metric), grown(own->pixelMetric(metric)));
        // What the factor leaves alone stays the style's own.
        QCOMPARE(style.pixelMetric(QStyle::PM_DefaultFrameWidth), own->pixelMetric(QStyle::PM_DefaultFrameWidth));

        // A scroll bar as thick as the style makes it, times the factor.
        QScrollBar bar(Qt::Vertical);
        bar.setStyle(&style);
        QCOMPARE(bar.sizeHint().width(), grown(own->pixelMetric(QStyle::PM_ScrollBarExtent)));

        // The list's arrow takes its width times the factor; the text gives way to it.
        QComboBox list;
        list.setStyle(&style);
        list.resize(300, 40);
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.rect = list.rect();
        option.subControls = QStyle::SC_All;
        const QRect ownArrow = own->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
        const QRect ownText = own->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        const QRect arrow = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &list);
        const QRect text = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        QCOMPARE(arrow.width(), grown(ownArrow.width()));
        QCOMPARE(arrow.right(), ownArrow.right());
        QCOMPARE(text.right(), ownText.right() - (arrow.width() - ownArrow.width()));

        // "OK": at least the style's narrowest button times the factor, with the style's room round
        // the text grown too.
        QPushButton ok(QStringLiteral("OK"));
        ok.setStyle(&style);
        QStyleOptionButton button;
        button.initFrom(&ok);
        button.text = ok.text();
        const QSize textSize = ok.fontMetrics().size(Qt::TextShowMnemonic, ok.text());
        const QSize ownSize = own->sizeFromContents(QStyle::CT_PushButton, &button, textSize, &ok);
        const QSize size = style.sizeFromContents(QStyle::CT_PushButton, &button, textSize, &ok);
        if (factor == 1.0) {
            QCOMPARE(size, ownSize);
        } else {
            QCOMPARE(size.height(), ownSize.height());
            QCOMPARE(size.width(), std::max(ownSize.width(), grown(80)));
            QVERIFY(size.width() - textSize.width() >= 2 * style.pixelMetric(QStyle::PM_ButtonMargin));
        }
    }
};

QTEST_MAIN(TestGrowingStyle)
#include "tst_growingstyle.moc"
