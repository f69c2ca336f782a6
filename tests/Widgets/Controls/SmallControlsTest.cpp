/*
 * Tests four small controls by painting them into transparent images or by sending them events
 * directly. grabTransparent() and inkBox() work as a pair: the first leaves unpainted pixels
 * transparent, and the second finds the area that was drawn. sendMouse() delivers each event at
 * once, so the state can be checked between the steps of a click. The pixmap cache and the
 * override cursor belong to the whole application, so the tests that depend on them reset them
 * first.
 */
#include "Widgets/Controls/BusyIndicator.h"
#include "Widgets/Controls/CheckableItemDelegate.h"
#include "Widgets/Controls/CircularButton.h"
#include "Widgets/Controls/ClickableLabel.h"
#include "Widgets/Cursors/UICursor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QListWidget>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The bounding box of the non-transparent pixels of an image.
QRect inkBox(const QImage& image)
{
    // Uniting a null rectangle with a pixel gives that pixel, so no special start is needed. An
    // image without ink returns a null rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage grabTransparent(QWidget& widget)
{
    widget.setAttribute(Qt::WA_TranslucentBackground);
    widget.setAutoFillBackground(false);
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // The flags leave out the window background, which would otherwise fill the image and make the
    // ink box the size of the widget.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The held buttons are those still down after the event: the left button for a press, none for a
// release.
void sendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(BusyIndicator, DrawsASquareSymbolCentredInItsArea)
{
    QPixmapCache::clear();
    BusyIndicator indicator;
    indicator.setColor(Qt::black);
    indicator.resize(16, 40);
    const QRect box = inkBox(grabTransparent(indicator));
    ASSERT_FALSE(box.isNull());
    // In an area of 16 by 40 the symbol is 16 pixels square, so it runs from y (40 - 16) / 2 = 12
    // to 27.
    EXPECT_GE(box.top(), 12);
    EXPECT_LE(box.bottom(), 27);
    EXPECT_GE(box.height(), 14);
    EXPECT_EQ(indicator.sizeHint(), QSize(30, 30));
    EXPECT_EQ(indicator.indicatorStyle(), 2);
}

TEST(BusyIndicator, AngleAdvancesByThirtyDegreesAndWraps)
{
    BusyIndicator indicator;
    EXPECT_EQ(indicator.angle(), 0);
    // Eleven steps of 30 degrees give 330, and the twelfth wraps to 0. No event loop runs
    // meanwhile, so the timer cannot add a step of its own.
    for (int i = 1; i < 12; ++i)
        QMetaObject::invokeMethod(&indicator, "rotate");
    EXPECT_EQ(indicator.angle(), 330);
    QMetaObject::invokeMethod(&indicator, "rotate");
    EXPECT_EQ(indicator.angle(), 0);
    // Two ticks of 50 ms fit into 130 ms, but one is enough to pass on a slow machine.
    QTest::qWait(130);
    EXPECT_GE(indicator.angle(), 30) << "the timer turns it every 50 ms";
}

TEST(BusyIndicator, FramesAreSharedRegardlessOfColour)
{
    QPixmapCache::clear();
    for (int style : { 0, 1, 2 }) {
        BusyIndicator first;
        BusyIndicator second;
        first.setIndicatorStyle(style);
        second.setIndicatorStyle(style);
        first.setColor(Qt::red);
        second.setColor(Qt::blue);
        first.resize(40, 40);
        second.resize(40, 40);
        const QImage a = grabTransparent(first);
        const QImage b = grabTransparent(second);
        // The red indicator is drawn first and fills the cache, so the blue one shows the same red
        // frames.
        EXPECT_EQ(a, b) << "style " << style;
        const QRect box = inkBox(b);
        ASSERT_FALSE(box.isNull()) << "style " << style;
        const QColor ink = b.pixelColor(box.center());
        // Where the centre of the symbol is transparent, red and blue are both 0 and the check
        // still holds.
        EXPECT_GE(ink.red(), ink.blue()) << "style " << style;
    }
}

TEST(CheckableItemDelegate, DoubleClickTogglesAtTheSecondClickOnly)
{
    for (bool installed : { false, true }) {
        QListWidget list;
        auto* item = new QListWidgetItem("entry", &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        if (installed)
            CheckableItemDelegate::install(&list);
        list.resize(200, 100);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

        QStyleOptionViewItem option;
        option.initFrom(list.viewport());
        option.rect = list.visualItemRect(item);
        // The style sets space aside for the check mark only if the option says there is one, so
        // the features must match the item for the click to land on it.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text();
        const QRect check
            = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
        const QPoint at = check.center();
        QWidget* viewport = list.viewport();

        sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
        EXPECT_EQ(item->checkState(), Qt::Checked);
        sendMouse(viewport, QEvent::MouseButtonPress, at, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
        // Checked before the last release: with the delegate installed, the item is already back
        // to unchecked, and the release that follows must not toggle it a third time.
        EXPECT_EQ(item->checkState(), installed ? Qt::Unchecked : Qt::Checked) << installed;
        sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
        // Without the delegate the double click toggles only once.
        EXPECT_EQ(item->checkState(), installed ? Qt::Unchecked : Qt::Checked) << installed;
    }
}

TEST(CircularButton, PressedIconIsDarkenedKeepingHueAndAlpha)
{
    QImage icon(4, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(128, 128, 128, 255));
    icon.setPixel(1, 0, qRgba(200, 200, 200, 100));
    icon.setPixel(2, 0, QColor::fromHsv(120, 200, 200).rgb());
    icon.setPixel(3, 0, QColor::fromHsv(240, 30, 100).rgb());
    const QImage dark = darkenPressedIcon(icon);
    // The brightness is halved, 128 to 64 here and 200 to 100 for the green pixel. Saturation does
    // not follow a single factor: 200 drops to 100, 30 rises to 60, and grey stays at 0 so that it
    // gains no tint.
    EXPECT_EQ(dark.pixelColor(0, 0), QColor(64, 64, 64));
    EXPECT_EQ(qAlpha(dark.pixel(1, 0)), 100);
    EXPECT_EQ(QColor::fromRgb(dark.pixel(1, 0)).saturation(), 0);
    const QColor green = QColor::fromRgb(dark.pixel(2, 0));
    EXPECT_EQ(green.hue(), 120);
    EXPECT_NEAR(green.saturation(), 100, 2);
    EXPECT_NEAR(green.value(), 100, 1);
    EXPECT_NEAR(QColor::fromRgb(dark.pixel(3, 0)).saturation(), 60, 2);
}

TEST(CircularButton, PaintsOnlyTheIconDarkerWhilePressed)
{
    QPixmap grey(16, 16);
    grey.fill(QColor(128, 128, 128));
    CircularButton button;
    button.setIcon(QIcon(grey));
    button.setIconSize(QSize(16, 16));
    button.resize(30, 30);
    QImage normal = grabTransparent(button);
    // The 16 pixel icon in a 30 pixel button starts at (30 - 16) / 2 = 7 on both axes.
    EXPECT_EQ(inkBox(normal), QRect(7, 7, 16, 16)) << "no bevel, the icon centred";
    EXPECT_EQ(normal.pixelColor(15, 15), QColor(128, 128, 128));
    button.setDown(true);
    const QImage pressed = grabTransparent(button);
    // The box is measured again and its position is not checked, since a style may shift the
    // contents of a pressed button.
    const QRect box = inkBox(pressed);
    EXPECT_EQ(box.size(), QSize(16, 16));
    EXPECT_EQ(pressed.pixelColor(box.center()), QColor(64, 64, 64));
}

TEST(ClickableLabel, HoverUnderlinesAndShowsThePointingHandKeepingBold)
{
    resetUICursor();
    ClickableLabel label;
    label.setText("Check all");
    // Bold is set before the hover, so the weight checks show that adding and removing the
    // underline changes nothing else.
    QFont bold = label.font();
    bold.setWeight(QFont::Bold);
    label.setFont(bold);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);

    // The event is made by hand, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    // There is no release here: the signal has to come from the press alone.
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(label.font().weight(), QFont::Bold);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
