// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "GrowingStyle.h"

#include "Twips.h"

#include <QApplication>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

namespace vorsani {

namespace {

int grown(int pixels)
{
    return fitFactor() == 1.0 || pixels <= 0 ? pixels : std::max(1, static_cast<int>(std::lround(pixels * fitFactor())));
}

} // namespace

GrowingStyle::GrowingStyle() : QProxyStyle() {}

int GrowingStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_ButtonMargin:
    case PM_ButtonIconSize: // the marks beside "OK" and "Annuleren", as large as their text
        return grown(own);
    default:
        return own;
    }
}

QSize GrowingStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    QSize own = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_PushButton && fitFactor() != 1.0) {
        // The style's narrowest button with a text, 80 pixels, grows with the text.
        own.setWidth(std::max(own.width(), grown(80)));
    }
    return own;
}

QRect GrowingStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                   const QWidget *widget) const
{
    const QRect own = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || fitFactor() <= 1.0 || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
        return own;
    // The list's arrow ("Klik op het pijltje") as wide as a finger needs at this size; the text
    // gives way to it.
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int wider = grown(arrow.width()) - arrow.width();
    if (sub == SC_ComboBoxArrow)
        return own.adjusted(-wider, 0, 0, 0);
    return own.adjusted(0, 0, -wider, 0);
}

void installGrowingStyle()
{
    QApplication::setStyle(new GrowingStyle);
}

} // namespace vorsani
