// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#pragma once

#include <QProxyStyle>

namespace vorsani {

// The desktop's style with what a finger must hit grown by the fit factor: scroll bars, the arrow
// of a list, the margins and spacing of the boxes' layouts and the room round a button's text (at
// factor 3.3 "OK" filled its button and touched the box's edge), and the mark beside it. At factor 1 every size is the
// style's own. The marks of options and check boxes grow through the look kit (fitMarkToText).
class GrowingStyle final : public QProxyStyle {
public:
    GrowingStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override;
};

// Makes GrowingStyle the application's style (after the QApplication is made).
void installGrowingStyle();

} // namespace vorsani
