#pragma once

#include <QProxyStyle>

// Draws check-box, radio-button and item-view check indicators through a painter moved to
// the indicator's corner, with the option's rectangle at (0, 0): some base styles place the
// indicator wrongly when its rectangle does not start at the origin.
//
// Threads: main thread only.
class MacCheckIndicatorFixStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
