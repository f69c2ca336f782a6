/*
 * Checks the painting, geometry and hints of the proxy styles by reading back pixels, rectangles
 * and colours. Some tests wrap base styles that record calls or paint known colours, so that what
 * the proxy changes stands out. Others wrap Fusion and, where the platform's result matters, call
 * the QProxyStyle version by its qualified name for comparison. Palettes of a single grey select
 * the dark or the light behaviour.
 */
#include "App/Style/ProxyStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// A base style that records what reaches it and paints known colours.
class RecordingStyle : public QCommonStyle {
public:
    // Keeps the rectangle and the point where the painter maps the origin, which is the painter's
    // translation at the time of the call. The close indicator is filled with a partly transparent
    // red, so a test can tell a changed colour from a changed alpha.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        lastRect = option->rect;
        lastOffset = painter->transform().map(QPoint(0, 0));
        if (element == PE_IndicatorTabClose)
            painter->fillRect(option->rect, QColor(255, 0, 0, 200));
        else
            QCommonStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (control == CC_ComboBox)
            painter->fillRect(option->rect, QColor(0, 0, 255, 128));
        else
            QCommonStyle::drawComplexControl(control, option, painter, widget);
    }
    // Mutable because the drawing functions that write them are const.
    mutable QRect lastRect;
    mutable QPoint lastOffset;
};

// Window and Base get the same grey, so a style that judges darkness by either of them comes to
// the same answer.
QPalette paletteOfLightness(int value)
{
    QPalette palette;
    const QColor colour(value, value, value);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    return palette;
}

// Paints through the style inside a real paint event, where the painter draws on a widget.
class PaintProbe : public QWidget {
public:
    explicit PaintProbe(std::function<void(QPainter&)> paint)
        : m_paint(std::move(paint))
    {
        resize(40, 40);
    }
    // Set after the callback has run; without it a test could read records that no painting had
    // filled.
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_paint(painter);
        painted = true;
    }

private:
    std::function<void(QPainter&)> m_paint;
};

} // namespace

// An indicator at (10, 4) must reach the base style as a rectangle at (0, 0) with the painter
// moved by (10, 4), so it lands in the same place. One already at the origin passes through
// unmoved.
TEST(ProxyStyle, CheckIndicatorsAwayFromTheOriginAreDrawnThroughAMovedPainter)
{
    struct Case {
        QRect rect;
        QRect seen;
        QPoint offset;
    };
    const Case cases[] = {
        { QRect(0, 0, 13, 13), QRect(0, 0, 13, 13), QPoint(0, 0) },
        { QRect(10, 4, 13, 13), QRect(0, 0, 13, 13), QPoint(10, 4) },
    };
    for (const Case& c : cases) {
        // The pointer is kept so that the records can be read after painting, while the style that
        // wraps the object is still alive.
        auto* base = new RecordingStyle;
        MacCheckIndicatorFixStyle style(base);
        PaintProbe probe([&](QPainter& painter) {
            QStyleOptionButton option;
            option.rect = c.rect;
            style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, nullptr);
        });
        probe.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
        // Unlike update, repaint paints before it returns, so the records can be checked at once.
        probe.repaint();
        ASSERT_TRUE(probe.painted);
        EXPECT_EQ(base->lastRect, c.seen);
        EXPECT_EQ(base->lastOffset, c.offset);
    }
}

TEST(ProxyStyle, TabCloseButtonIsTintedOnlyInDarkPalettes)
{
    struct Case {
        int lightness;
        QRgb expected;
    };
    // At lightness 40 the red becomes grey 224, at 230 it stays red; alpha 200 is kept in both.
    const Case cases[] = { { 40, qRgba(224, 224, 224, 200) }, { 230, qRgba(255, 0, 0, 200) } };
    for (const Case& c : cases) {
        ProxyStyle style(new RecordingStyle);
        QWidget widget;
        QImage target(20, 20, QImage::Format_ARGB32);
        target.fill(Qt::transparent);
        QPainter painter(&target);
        QStyleOption option;
        option.rect = QRect(4, 4, 10, 10);
        option.palette = paletteOfLightness(c.lightness);
        style.drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, &widget);
        painter.end();
        EXPECT_EQ(target.pixel(8, 8), c.expected) << c.lightness;
        // This pixel lies outside the rectangle, which starts at (4, 4): the tint must not spread
        // over the rest of the target.
        EXPECT_EQ(qAlpha(target.pixel(2, 2)), 0);
    }
}

// A base style whose close icon is an opaque square with a lighter cross, as the platform's is.
class OpaqueCloseIconStyle : public QCommonStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        if (element != PE_IndicatorTabClose) {
            QCommonStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, QColor(190, 60, 60));
        painter->setPen(QPen(Qt::white, 2));
        painter->drawLine(option->rect.topLeft() + QPoint(2, 2), option->rect.bottomRight() - QPoint(2, 2));
        painter->drawLine(option->rect.topRight() + QPoint(-2, 2), option->rect.bottomLeft() + QPoint(2, -2));
    }
};

// With an icon that is opaque throughout, a tint that used only the alpha would turn square and
// cross into one flat patch. The brightness inside the icon has to survive as well.
TEST(ProxyStyle, TabCloseButtonInADarkPaletteKeepsTheCrossOfAnOpaqueIcon)
{
    ProxyStyle style(new OpaqueCloseIconStyle);
    QWidget widget;
    QImage target(20, 20, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    QStyleOption option;
    option.rect = QRect(2, 2, 16, 16);
    option.palette = paletteOfLightness(40);
    style.drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, &widget);
    painter.end();
    // The rectangle runs from (2, 2) to (17, 17), so one stroke goes from (4, 4) to (15, 15) and
    // covers (10, 10). The point (10, 4) lies between the upper ends of the strokes, on the bare
    // square.
    const QRgb cross = target.pixel(10, 10);
    const QRgb square = target.pixel(10, 4);
    EXPECT_EQ(cross, qRgb(224, 224, 224)) << "the cross takes the tint";
    EXPECT_EQ(qAlpha(square), 255);
    // With the cross at 224, the square has to be darker than 164.
    EXPECT_GT(qGray(cross) - qGray(square), 60) << "the square and its cross look alike";
    EXPECT_EQ(qRed(square), qBlue(square)) << "the tint is grey";
}

TEST(ProxyStyle, DisabledIconsOfDarkPalettesAreFaded)
{
    // Light ink, as the icons of a dark appearance have it.
    QPixmap ink(16, 16);
    ink.fill(QColor(228, 228, 232));
    struct Case {
        int lightness;
        bool faded;
    };
    for (const Case& c : { Case { 40, true }, Case { 230, false } }) {
        ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOption option;
        option.palette = paletteOfLightness(c.lightness);
        const QImage disabled =
            style.generatedIconPixmap(QIcon::Disabled, ink, &option).toImage().convertToFormat(QImage::Format_ARGB32);
        // The qualified call skips the override and gives the platform's own disabled icon. Both
        // images are converted to one format because QImage's comparison also takes the format
        // into account.
        const QImage base = style.QProxyStyle::generatedIconPixmap(QIcon::Disabled, ink, &option)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        if (c.faded) {
            // 102 of 255 is 40 percent opacity. The red value stays at 228, so the fading lies in
            // the alpha and not in a darker ink.
            EXPECT_NEAR(qAlpha(disabled.pixel(8, 8)), 102, 2) << "a disabled icon shows as much as an enabled one";
            EXPECT_NEAR(qRed(disabled.pixel(8, 8)), 228, 2);
        } else {
            EXPECT_EQ(disabled, base) << "light palettes keep the platform's disabled icons";
        }
    }
}

TEST(ProxyStyle, ComboBoxesAreDrawnInGreyKeepingAlpha)
{
    ProxyStyle style(new RecordingStyle);
    QImage target(30, 20, QImage::Format_ARGB32);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    QStyleOptionComboBox option;
    option.rect = QRect(2, 2, 20, 10);
    style.drawComplexControl(QStyle::CC_ComboBox, &option, &painter, nullptr);
    painter.end();
    // Pure blue at alpha 128: (5 x 255) / 32 = 39.
    const QRgb pixel = target.pixel(10, 6);
    // The factor 5 is the weight of blue in qGray, where red has 11 and green 16; the integer
    // division drops the remainder.
    EXPECT_EQ(qRed(pixel), 39);
    EXPECT_EQ(qGreen(pixel), 39);
    EXPECT_EQ(qBlue(pixel), 39);
    EXPECT_NEAR(qAlpha(pixel), 128, 1);
}

TEST(ProxyStyle, SliderHandleIsARoundedCircleKeptInsideTheSlider)
{
    // QWidget::setStyle takes no ownership, so the style is declared before the slider and
    // outlives it.
    ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&style);
    slider.resize(100, 22);
    slider.setRange(0, 100);
    for (const int value : { 0, 50, 100 }) {
        slider.setValue(value);
        QStyleOptionSlider option;
        // QSlider's initStyleOption is protected, so the option is filled in by hand and must
        // agree with the slider's range and value.
        option.initFrom(&slider);
        option.orientation = Qt::Horizontal;
        option.minimum = 0;
        option.maximum = 100;
        option.sliderPosition = value;
        option.sliderValue = value;
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        const QRect base = style.QProxyStyle::subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        const QRectF handle = style.sliderHandleRect(&option, &slider);
        // The circle is 6.5 smaller than the height of the base handle, and its centre stays its
        // radius plus half a pixel away from both ends. A base height of 15 would give a diameter
        // of 8.5 and a centre between 4.75 and 95.25 on this slider of width 100.
        EXPECT_DOUBLE_EQ(handle.width(), base.height() - 6.5);
        EXPECT_DOUBLE_EQ(handle.height(), handle.width());
        const double r = handle.width() / 2;
        EXPECT_GE(handle.center().x(), r + 0.5 - 1e-9) << value;
        EXPECT_LE(handle.center().x(), 100 - r - 0.5 + 1e-9) << value;
    }
    // A null option gives an empty rectangle instead of a crash.
    EXPECT_EQ(style.sliderHandleRect(nullptr, &slider), QRectF(0, 0, 0, 0));
}

TEST(ProxyStyle, SliderPaintsGrooveValueAndHandle)
{
    ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QSlider slider(Qt::Horizontal);
    slider.setStyle(&style);
    slider.setPalette(paletteOfLightness(230));
    slider.resize(200, 22);
    slider.setRange(0, 100);
    slider.setValue(50);
    // Grabbing renders the slider without showing it. At value 50 the handle is near the middle of
    // the 200 pixels, so x = 30 and x = 170 lie clearly on either side of it.
    const QImage image = slider.grab().toImage();
    // Left of the handle the groove is filled with the value colour, right of it the groove's grey.
    const QRgb filled = image.pixel(30, image.height() / 2);
    const QRgb empty = image.pixel(170, image.height() / 2);
    EXPECT_GT(qGray(filled), 230);
    EXPECT_NEAR(qGray(empty), 140, 20);
}

TEST(ProxyStyle, DarkPalettesDarkenGridLinesAndKeepSelectionsInInactiveWindows)
{
    ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.palette = paletteOfLightness(60);
    // The hint carries a colour in an int, so it is cast back to QRgb before comparing. A factor
    // of 118 divides the brightness by 1.18, which turns 60 into about 51.
    EXPECT_EQ(static_cast<QRgb>(style.styleHint(QStyle::SH_Table_GridLineColor, &option)),
        QColor(60, 60, 60).darker(118).rgba());
    option.palette = paletteOfLightness(200);
    EXPECT_NE(static_cast<QRgb>(style.styleHint(QStyle::SH_Table_GridLineColor, &option)),
        QColor(200, 200, 200).darker(118).rgba());

    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(10, 120, 200));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(128, 128, 128));
    // polish changes the palette in place: the inactive highlight takes over the active one, so a
    // selection keeps its colour when the window loses focus.
    style.polish(palette);
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(10, 120, 200));
}

TEST(ProxyStyle, TitleBarIconsAreTintedInDarkPalettes)
{
    ProxyStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget dark;
    dark.setPalette(paletteOfLightness(40));
    // No option is passed, so the darkness can only be judged from the widget's palette.
    const QIcon icon = style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &dark);
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Partly transparent edge pixels are left out, since their colour values can shift by
            // rounding.
            if (qAlpha(pixel) == 255) {
                ++opaque;
                EXPECT_EQ(qRed(pixel), 224);
                EXPECT_EQ(qBlue(pixel), 224);
            }
        }
    }
    // Without this count an empty image would pass, as the loop would have compared nothing.
    EXPECT_GT(opaque, 0);
    QWidget light;
    light.setPalette(paletteOfLightness(230));
    // In a light palette the icon has to equal the one from the base class, pixel for pixel.
    EXPECT_EQ(style.standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &light).pixmap(QSize(16, 16)).toImage(),
        style.QProxyStyle::standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &light)
            .pixmap(QSize(16, 16))
            .toImage());
}
