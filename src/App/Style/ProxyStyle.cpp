/*
 * Adapts the base style's drawing, mostly for dark palettes, and paints sliders itself. Close
 * icons and combo boxes are first drawn by the base style into an off-screen image, recoloured
 * pixel by pixel and then painted in place, through paintRecoloured(). Slider painting and
 * subControlRect() both take the handle from sliderHandleRect(), so the area reported for the
 * handle follows the one drawn. Requests without special treatment go on to the base classes.
 */
#include "App/Style/ProxyStyle.h"

#include "Widgets/Icons/CheckedToolBarButton.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The ink of recoloured icons on a dark palette, and there also the slider's handle and filled
// part; LightValue replaces it for sliders on a light palette.
const QColor LightTint(224, 224, 224);
const QColor LightValue(250, 250, 250);
const QColor GrooveColor(140, 140, 140);
const QColor HandleOutline(80, 80, 82);
const QColor DarkDockTitle(88, 88, 88);
// How much of a disabled icon shows over a dark palette.
constexpr double DisabledIconOpacity = 0.4;

// Splits the lightness range of 0 to 255 in the middle: 127 is dark, 128 is light.
bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() <= 127;
}

int roundedInt(double value)
{
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    const double rounded = std::round(value);
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
        static_cast<double>(std::numeric_limits<int>::max())));
}

// Draws through draw() into a transparent image of the rectangle's size at the device's pixel
// ratio, hands the image (plain ARGB32) to recolour and paints it at the rectangle's corner.
void paintRecoloured(QPainter* painter, const QRect& rect, const std::function<void(QPainter&, const QRect&)>& draw,
    const std::function<void(QImage&)>& recolour)
{
    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The image is sized in device pixels while drawing stays in logical units: at a ratio of 1.5,
    // a 21 by 15 rectangle gets 32 by 23 pixels (31.5 and 22.5 rounded).
    const QSize size(roundedInt(rect.width() * ratio), roundedInt(rect.height() * ratio));
    if (size.isEmpty())
        return;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is converted and read.
        QPainter offscreen(&image);
        draw(offscreen, QRect(0, 0, rect.width(), rect.height()));
    }
    // In the premultiplied format the channels are already scaled by alpha, so half-transparent
    // edges would read as darker ink than they are.
    image = image.convertToFormat(QImage::Format_ARGB32);
    recolour(image);
    painter->drawImage(rect.topLeft(), image);
}

// Replaces each pixel by the function's result. It reads the lines as QRgb, so the image must have
// a 32-bit format, as paintRecoloured() provides.
template <typename Function>
void forEachPixel(QImage& image, Function&& function)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = function(line[x]);
    }
}

// Tints a close icon light, keeping its alpha. An icon of one ink becomes the tint; an icon of
// several, such as an opaque square with a lighter cross, keeps its shading, its lightest ink
// taking the tint, so that the cross still shows.
void tintCloseIcon(QImage& image)
{
    // The first pass only measures and returns each pixel unchanged; fully transparent pixels do
    // not count as ink.
    int lightest = 0;
    forEachPixel(image, [&](QRgb pixel) {
        if (qAlpha(pixel) > 0)
            lightest = std::max(lightest, qGray(pixel));
        return pixel;
    });
    forEachPixel(image, [&](QRgb pixel) {
        // With a lightest grey of 200, a pixel of grey 100 gets 224 * 100 / 200 = 112 and one of
        // 200 gets the full 224. A purely black icon has a lightest of 0 and takes the tint whole,
        // which also avoids dividing by zero.
        const auto scaled = [&](int tint) { return lightest > 0 ? tint * qGray(pixel) / lightest : tint; };
        return qRgba(scaled(LightTint.red()), scaled(LightTint.green()), scaled(LightTint.blue()), qAlpha(pixel));
    });
}

QColor valueColor(const QPalette& palette)
{
    return isDark(palette) ? LightTint : LightValue;
}

} // namespace

void ProxyStyle::polish(QPalette& palette)
{
    // The base class goes first, so that the active colours copied below include its changes.
    MacCheckIndicatorFixStyle::polish(palette);
    // Selections look the same in windows that are not active. (Qt 6.4 has no accent role.)
    for (const QPalette::ColorRole role : { QPalette::Highlight, QPalette::HighlightedText })
        palette.setBrush(QPalette::Inactive, role, QBrush(palette.color(QPalette::Active, role)));
}

void ProxyStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // Under the mouse pointer, or on a light palette, the base style's own close icon stays.
    if (element == PE_IndicatorTabClose && widget && option && painter && !(option->state & State_MouseOver)
        && isDark(option->palette)) {
        paintRecoloured(
            painter, option->rect,
            [&](QPainter& target, const QRect& moved) {
                QStyleOption copy(*option);
                copy.rect = moved;
                QProxyStyle::drawPrimitive(element, &copy, &target, widget);
            },
            tintCloseIcon);
        return;
    }
    MacCheckIndicatorFixStyle::drawPrimitive(element, option, painter, widget);
}

void ProxyStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == CE_DockWidgetTitle) {
        if (const auto* dock = qstyleoption_cast<const QStyleOptionDockWidget*>(option);
            dock && isDark(dock->palette)) {
            // Only the copy's palette is changed; the caller's option keeps its colours.
            QStyleOptionDockWidget copy(*dock);
            copy.palette.setColor(QPalette::Dark, DarkDockTitle);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ProxyStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control == CC_Slider) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
            slider && (slider->subControls & SC_SliderHandle)) {
            // The groove comes first, so that the handle lies over it.
            if (slider->subControls & SC_SliderGroove)
                drawSliderGroove(option, painter, widget);
            drawSliderHandle(option, painter, widget);
            return;
        }
    }
    // A true result means that the control has been dealt with, so nothing more may be drawn over
    // it.
    if (drawCheckedToolBarButton(this, control, option, painter, widget))
        return;
    if (control == CC_ComboBox && painter) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            paintRecoloured(
                painter, combo->rect,
                [&](QPainter& target, const QRect& moved) {
                    QStyleOptionComboBox copy(*combo);
                    copy.rect = moved;
                    QProxyStyle::drawComplexControl(control, &copy, &target, widget);
                },
                [](QImage& image) {
                    // Takes the hue out of whatever the base style drew and keeps the alpha: pure
                    // blue (0, 0, 255) becomes grey 39.
                    forEachPixel(image, [](QRgb pixel) {
                        const int grey = qGray(pixel);
                        return qRgba(grey, grey, grey, qAlpha(pixel));
                    });
                });
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ProxyStyle::subControlRect(
    ComplexControl control, const QStyleOptionComplex* option, SubControl subControl, const QWidget* widget) const
{
    if (control == CC_Slider && subControl == SC_SliderHandle && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        // Rounds the handle to whole pixels and gives half of the shift in position back to the
        // size: 13.5 wide at x 13.25 becomes left 13, width 14 (from 13.625), while at x 13.75 it
        // becomes left 14, width 13 (from 13.375).
        const QRectF handle = sliderHandleRect(option, widget);
        const int left = roundedInt(handle.x());
        const int top = roundedInt(handle.y());
        return QRect(left, top, roundedInt(handle.width() + (handle.x() - left) / 2.0),
            roundedInt(handle.height() + (handle.y() - top) / 2.0));
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

// Makes a circle's square from the base style's handle, one pixel above its middle. A base handle
// of 20 by 20 at (40, 0) gives a diameter of 13.5 and a centre of (50, 10), so the square starts
// at (43.25, 2.25). Without an option or a widget the result is empty, which drawSliderGroove()
// allows for.
QRectF ProxyStyle::sliderHandleRect(const QStyleOptionComplex* option, const QWidget* widget) const
{
    if (!option || !widget)
        return QRectF(0, 0, 0, 0);
    const QRect base = QProxyStyle::subControlRect(CC_Slider, option, SC_SliderHandle, widget);
    const double diameter = base.height() - 6.5;
    const double radius = diameter / 2.0;
    // The half pixel at either end leaves room for the outline, whose 0.5 wide pen reaches 0.25
    // beyond the circle.
    double lower = radius + 0.5;
    double upper = widget->width() - radius - 0.5;
    // In a widget narrower than the diameter plus 1 the bounds cross, and std::clamp requires them
    // in order.
    if (lower > upper)
        std::swap(lower, upper);
    const double cx = std::clamp(base.x() + base.width() / 2.0, lower, upper);
    const double cy = base.y() + base.height() / 2.0;
    return QRectF(cx - radius, cy - radius - 1.0, diameter, diameter);
}

void ProxyStyle::drawSliderGroove(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!slider || !painter)
        return;
    const QRectF handle = sliderHandleRect(option, widget);
    const QRectF area(slider->rect);
    // With no handle to measure from, the filled part ends in the middle of the slider.
    const QPointF reference = handle.isEmpty() ? area.center() : handle.center();
    const QColor value = valueColor(widget ? widget->palette() : slider->palette);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const QRectF groove = horizontal ? QRectF(area.left() + 2, area.center().y() - 2, area.width() - 4, 4)
                                     : QRectF(area.center().x() - 2, area.top() + 2, 4, area.height() - 4);
    painter->setBrush(GrooveColor);
    painter->drawRoundedRect(groove, 2, 2);
    QRectF filled;
    // A horizontal slider fills from the left end up to the handle's centre, a vertical one from
    // the handle's centre down to the bottom. With the groove starting at 2 and the handle centred
    // on 50, the fill starts at 2.5 and is 47.5 wide.
    if (horizontal) {
        const double end = std::clamp(reference.x(), groove.left(), groove.right());
        filled = QRectF(groove.left() + 0.5, groove.top() + 0.5, end - groove.left() - 0.5, 3);
    } else {
        const double start = std::clamp(reference.y(), groove.top(), groove.bottom());
        filled = QRectF(groove.left() + 0.5, start, 3, groove.bottom() - 0.5 - start);
    }
    // With the handle's centre at or before the groove's start the width comes out as -0.5, and
    // nothing is filled.
    if (filled.width() > 0 && filled.height() > 0) {
        painter->setBrush(value);
        painter->drawRoundedRect(filled, 1.5, 1.5);
    }
    painter->restore();
}

void ProxyStyle::drawSliderHandle(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (!qstyleoption_cast<const QStyleOptionSlider*>(option) || !widget || !painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(HandleOutline, 0.5, Qt::SolidLine));
    painter->setBrush(valueColor(widget->palette()));
    painter->drawEllipse(sliderHandleRect(option, widget));
    painter->restore();
}

int ProxyStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    // On a dark base the grid is a darker shade of that base: darker(118) divides the colour's
    // value by 1.18, so 59 becomes 50. The hint's int result carries the colour as its QRgb bits.
    if (hint == SH_Table_GridLineColor && option) {
        const QColor base = option->palette.color(QPalette::Base);
        if (base.lightness() < 128)
            return static_cast<int>(base.darker(118).rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    const QIcon base = QProxyStyle::standardIcon(standardIcon, option, widget);
    if (standardIcon != SP_TitleBarCloseButton && standardIcon != SP_TitleBarNormalButton)
        return base;
    if (!widget && !option)
        return base;
    // The widget's palette takes precedence over the option's.
    if (!isDark(widget ? widget->palette() : option->palette))
        return base;
    QIcon tinted;
    for (const QIcon::State state : { QIcon::Off, QIcon::On }) {
        for (const QSize& size : base.availableSizes(QIcon::Normal, state)) {
            const QPixmap source = base.pixmap(size, QIcon::Normal, state);
            QPixmap target(source.size());
            target.setDevicePixelRatio(source.devicePixelRatio());
            target.fill(Qt::transparent);
            QPainter painter(&target);
            painter.drawPixmap(0, 0, source);
            // SourceIn keeps the alpha of what is already drawn and replaces its colour, so the
            // whole icon takes one flat tint, unlike in tintCloseIcon().
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            // The painter works in logical units here: a pixmap of 32 pixels at a ratio of 2 is
            // covered by a 16 by 16 rectangle.
            painter.fillRect(QRect(QPoint(0, 0), source.deviceIndependentSize().toSize()), LightTint);
            painter.end();
            tinted.addPixmap(target, QIcon::Normal, state);
        }
    }
    // An icon that lists no sizes leaves nothing to tint, and the base icon is returned rather
    // than an empty one.
    return tinted.isNull() ? base : tinted;
}

QPixmap ProxyStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    // The platform greys a disabled icon on a table made for dark ink on a light background, which
    // leaves light ink on a dark palette almost as bright as enabled: it is faded out instead.
    if (mode == QIcon::Disabled && option && isDark(option->palette) && !pixmap.isNull()) {
        QPixmap faded(pixmap.size());
        faded.setDevicePixelRatio(pixmap.devicePixelRatio());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        // Opacity scales alpha and leaves the ink's colour alone: an opaque pixel ends at 255 *
        // 0.4 = 102.
        painter.setOpacity(DisabledIconOpacity);
        painter.drawPixmap(0, 0, pixmap);
        return faded;
    }
    return MacCheckIndicatorFixStyle::generatedIconPixmap(mode, pixmap, option);
}
