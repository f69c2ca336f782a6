#pragma once

#include "App/Style/MacCheckIndicatorFixStyle.h"

#include <QRectF>

// The application's widget style over the platform's: tab-close, dock-title, grid-line,
// title-bar and disabled-icon colours for dark palettes, colourless combo boxes, and
// round-handled sliders with a filled groove.
//
// Threads: main thread only.
class ProxyStyle : public MacCheckIndicatorFixStyle {
public:
    using MacCheckIndicatorFixStyle::MacCheckIndicatorFixStyle;

    void polish(QPalette& palette) override;
    using MacCheckIndicatorFixStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const override;

    // The handle circle's bounding box, in widget coordinates; empty without option or widget.
    QRectF sliderHandleRect(const QStyleOptionComplex* option, const QWidget* widget) const;

private:
    void drawSliderGroove(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    void drawSliderHandle(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
};
