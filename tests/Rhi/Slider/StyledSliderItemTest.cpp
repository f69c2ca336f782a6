/*
 * Drives the styled slider item through a real Quick window, from QML properties, mouse events and
 * direct setters, and checks its signals, its painted image and the grabbed window. Each test gets
 * a new window showing one slider with the range 0 to 255 and the value 0. The item renders a
 * widget slider into an image, so several tests compare three sizes: the item's, the widget's in
 * whole logical pixels and the image's in device pixels. Mouse positions are computed from the
 * item's knob centre, which moves with the value, so they have to be read at the right moment.
 */
#include "Rhi/Slider/StyledSliderItem.h"
#include "Rhi/Slider/StyledSliderTemplate.h"

#include <QQmlEngine>
#include <QScreen>
#include <private/qhighdpiscaling_p.h>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Must stay equal to the rectangle's colour in the scene below, since the pixel checks use it to
// tell what the slider left uncovered.
const QColor kBackground(0x30, 0x70, 0xc0);

// The slider spans x 20 to 280 and y 10 to 50 of the window, which leaves background on all sides.
const char* const kScene = R"(
import QtQuick
import RhiViewport 1.0
Rectangle {
    width: 300; height: 60
    color: "#3070c0"
    StyledSlider { objectName: "slider"; x: 20; y: 10; width: 260; height: 40; from: 0; to: 255; value: 0 }
}
)";

// Compares each channel on its own and ignores alpha.
bool sameColor(QColor a, QColor b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

class StyledSliderItemTest : public testing::Test {
protected:
    void SetUp() override
    {
        // SetUp() runs for every test, but the static initialiser registers the type once per
        // process.
        static const bool registered = [] {
            qmlRegisterType<StyledSliderItem>("RhiViewport", 1, 0, "StyledSlider");
            return true;
        }();
        (void)registered;
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view->engine());
        component.setData(kScene, QUrl());
        auto* root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_NE(root, nullptr) << component.errorString().toStdString();
        view->setContent(QUrl(), &component, root);
        view->resize(300, 60);
        view->show();
        // Mouse events and grabs need a window that is really on screen, so nothing goes on before
        // it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        item = root->findChild<StyledSliderItem*>(QStringLiteral("slider"));
        ASSERT_NE(item, nullptr);
    }

    // The handle's centre in window coordinates.
    QPoint handleCenter() const
    {
        // The knob centre is relative to the item, so the item's own position is added.
        return QPoint(qRound(item->x() + item->knobCenterX()), qRound(item->y() + item->height() / 2));
    }

    // Moves in quarters of the way, the fourth step ending exactly at the target, so that the
    // slider sees a real drag and not a single jump.
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view.get(), from + (to - from) * step / 4);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }

    std::unique_ptr<QQuickView> view;
    // Belongs to the scene in the view and is valid only as long as the view is.
    StyledSliderItem* item = nullptr;
};

TEST_F(StyledSliderItemTest, ValueFromQmlDoesNotEmitMoved)
{
    QSignalSpy valueSpy(item, &StyledSliderItem::valueChanged);
    QSignalSpy movedSpy(item, &StyledSliderItem::moved);
    QSignalSpy knobSpy(item, &StyledSliderItem::knobCenterXChanged);
    const double knobBefore = item->knobCenterX();

    // Goes through the property system as a QML assignment does. That counts as a program change,
    // so the value is reported but no user move is.
    ASSERT_TRUE(item->setProperty("value", 200));

    EXPECT_EQ(item->value(), 200);
    EXPECT_EQ(valueSpy.count(), 1);
    EXPECT_EQ(movedSpy.count(), 0);
    EXPECT_EQ(knobSpy.count(), 1);
    EXPECT_GT(item->knobCenterX(), knobBefore);
}

TEST_F(StyledSliderItemTest, DraggingTheHandleEmitsMovedWithTheNewValue)
{
    QSignalSpy valueSpy(item, &StyledSliderItem::valueChanged);
    QSignalSpy movedSpy(item, &StyledSliderItem::moved);
    QSignalSpy downSpy(item, &StyledSliderItem::downChanged);

    // Aims at the middle of the item, where the value should be near 127. The wide limits below
    // allow for the handle's width and where it was gripped.
    drag(handleCenter(), QPoint(qRound(item->x() + item->width() / 2), handleCenter().y()));

    EXPECT_GT(item->value(), 90);
    EXPECT_LT(item->value(), 165);
    ASSERT_GE(movedSpy.count(), 1);
    // During a drag each change of value is also reported as a move, so the counts agree.
    EXPECT_EQ(movedSpy.count(), valueSpy.count());
    EXPECT_EQ(movedSpy.last().at(0).toInt(), item->value());
    EXPECT_EQ(downSpy.count(), 2);
    EXPECT_FALSE(item->down());
}

TEST_F(StyledSliderItemTest, PressAndReleaseToggleDown)
{
    QSignalSpy downSpy(item, &StyledSliderItem::downChanged);
    const QPoint handle = handleCenter();

    QTest::mousePress(view.get(), Qt::LeftButton, {}, handle);
    EXPECT_TRUE(item->down());
    // Keeping the grab stops a parent such as a flickable from taking over the mouse in mid drag.
    EXPECT_TRUE(item->keepMouseGrab());
    EXPECT_EQ(downSpy.count(), 1);

    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, handle);
    EXPECT_FALSE(item->down());
    EXPECT_FALSE(item->keepMouseGrab());
    EXPECT_EQ(downSpy.count(), 2);
    // Pressing the handle at its centre without moving must not change the value.
    EXPECT_EQ(item->value(), 0);
}

TEST_F(StyledSliderItemTest, LosingTheGrabMidDragEndsTheDrag)
{
    QSignalSpy downSpy(item, &StyledSliderItem::downChanged);
    const QPoint handle = handleCenter();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, handle);
    QTest::mouseMove(view.get(), handle + QPoint(40, 0));
    ASSERT_TRUE(item->down());
    const int draggedTo = item->value();
    EXPECT_GT(draggedTo, 0);

    // Takes the mouse away while the button is still down, so the drag has to end without a
    // release event.
    item->ungrabMouse();

    EXPECT_FALSE(item->down());
    EXPECT_FALSE(item->keepMouseGrab());
    EXPECT_EQ(downSpy.count(), 2);
    // The value reached so far stays; losing the grab does not undo the drag.
    EXPECT_EQ(item->value(), draggedTo);
    // Balances the press above, so no button is left held.
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, handle + QPoint(40, 0));
}

TEST_F(StyledSliderItemTest, ClickOnTheGroovePagesTowardsTheClick)
{
    QSignalSpy movedSpy(item, &StyledSliderItem::moved);
    // At value 0 the handle is at the far left, so a point 10 pixels from the right end hits the
    // bare groove. The test asks only that the value grows, not by how much.
    const QPoint nearEnd(qRound(item->x() + item->width() - 10), handleCenter().y());

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, nearEnd);

    EXPECT_GT(item->value(), 0);
    EXPECT_GE(movedSpy.count(), 1);
}

TEST_F(StyledSliderItemTest, GrabShowsGrooveAndHandleWhereTheValueIs)
{
    const int midY = qRound(item->y() + item->height() / 2);
    const int left = qRound(item->x());
    const int right = qRound(item->x() + item->width());
    const int handleOffset = 6; // above the groove, inside the handle

    auto check = [&](const char* label) {
        const QImage grab = view->grabWindow();
        ASSERT_FALSE(grab.isNull()) << label;
        // The grab is in device pixels while positions here are logical, so every lookup is
        // scaled.
        const qreal ratio = grab.devicePixelRatio();
        auto pixel = [&](int x, int y) { return grab.pixelColor(qRound(x * ratio), qRound(y * ratio)); };

        int grooveCovered = 0;
        // Leaves out 12 pixels at each end, which gives 236 columns. More than 212 of them must
        // differ from the background.
        for (int x = left + 12; x < right - 12; ++x)
            grooveCovered += sameColor(pixel(x, midY), kBackground) ? 0 : 1;
        EXPECT_GT(grooveCovered, (right - left - 24) * 9 / 10) << label;

        const int knob = qRound(item->x() + item->knobCenterX());
        EXPECT_FALSE(sameColor(pixel(knob, midY - handleOffset), kBackground)) << label;
        // Picks the end away from the handle. Above the groove only the handle covers the
        // background, so this point must be bare.
        const int farAway = knob < (left + right) / 2 ? right - 8 : left + 8;
        EXPECT_TRUE(sameColor(pixel(farAway, midY - handleOffset), kBackground)) << label;
        // The item's corners stay transparent.
        EXPECT_TRUE(sameColor(pixel(left + 1, qRound(item->y()) + 1), kBackground)) << label;
    };

    check("at from");
    // The second check moves the handle to the other end, which also switches the far point to the
    // left side.
    item->setValue(255);
    check("at to");
}

TEST_F(StyledSliderItemTest, ImageFollowsSizeAndDevicePixelRatio)
{
    const qreal ratio = view->effectiveDevicePixelRatio();
    EXPECT_EQ(item->image().size(), QSize(qRound(260 * ratio), qRound(40 * ratio)));
    EXPECT_EQ(item->image().devicePixelRatio(), ratio);
    EXPECT_EQ(item->slider()->size(), QSize(260, 40));

    // The widget takes whole pixels, so 180.4 becomes 180 and the image follows that. At a ratio
    // of 2 it is 360 wide, not 361.
    item->setWidth(180.4);
    EXPECT_EQ(item->slider()->size(), QSize(180, 40));
    EXPECT_EQ(item->image().size(), QSize(qRound(180 * ratio), qRound(40 * ratio)));
}

TEST_F(StyledSliderItemTest, DevicePixelRatioChangeRepaintsAtTheNewResolution)
{
    QScreen* screen = view->screen();
    ASSERT_NE(screen, nullptr);
    const qreal ratio = view->effectiveDevicePixelRatio();
    // Scaling the screen alone does not notify the window: the screen's signal does.
    QHighDpiScaling::setScreenFactor(screen, 2.0);
    emit screen->physicalDotsPerInchChanged(screen->physicalDotsPerInch());
    QCoreApplication::processEvents();
    const qreal doubled = view->effectiveDevicePixelRatio();
    // Keeps a copy of the image, since restoring the factor below repaints the item.
    const QImage image = item->image();
    // The factor is global to the process. It is restored before the first assertion, because a
    // failed one would leave the test and carry the factor over to the next.
    QHighDpiScaling::setScreenFactor(screen, 1.0);
    emit screen->physicalDotsPerInchChanged(screen->physicalDotsPerInch());
    QCoreApplication::processEvents();

    // Without a real change of ratio the size checks below would prove nothing.
    ASSERT_NE(doubled, ratio);
    EXPECT_EQ(image.devicePixelRatio(), doubled);
    EXPECT_EQ(image.size(), QSize(qRound(260 * doubled), qRound(40 * doubled)));
}

TEST_F(StyledSliderItemTest, NoAreaPaintsNothingAndKeepsTheKnob)
{
    item->setValue(128);
    const double knob = item->knobCenterX();
    QSignalSpy knobSpy(item, &StyledSliderItem::knobCenterXChanged);

    item->setWidth(0);
    EXPECT_TRUE(item->image().isNull());
    // With no area the value still changes, but the knob centre keeps its last position and gives
    // no signal.
    item->setValue(10);
    EXPECT_TRUE(item->image().isNull());
    EXPECT_EQ(item->knobCenterX(), knob);
    EXPECT_EQ(knobSpy.count(), 0);

    item->setWidth(260);
    // A height of 0.4 rounds to zero, so it counts as no area although it is positive.
    item->setHeight(0.4);
    EXPECT_TRUE(item->image().isNull());
}

TEST_F(StyledSliderItemTest, RepaintsOnlyOnRealChanges)
{
    struct Case {
        const char* label;
        std::function<void()> change;
        bool repaints;
    };
    // The cases run in this order on one item, so each starts from the state the one before it
    // left.
    const Case cases[] = {
        { "width below tolerance", [this] { item->setWidth(260.0 * (1.0 + 1e-13)); }, false },
        { "height below tolerance", [this] { item->setHeight(40.0 * (1.0 + 1e-13)); }, false },
        { "width", [this] { item->setWidth(250); }, true },
        { "palette", [this] {
             QPalette palette = item->slider()->palette();
             palette.setColor(QPalette::Highlight, Qt::red);
             palette.setColor(QPalette::Button, Qt::green);
             item->slider()->setPalette(palette);
         }, true },
        { "style", [this] { item->slider()->setStyleSheet(QStringLiteral("QSlider { margin: 1px; }")); }, true },
        { "range", [this] { item->setTo(100); }, true },
    };
    for (const Case& c : cases) {
        // An image gets a new cache key when it is replaced or painted on, so an equal key means
        // no repaint took place.
        const qint64 before = item->image().cacheKey();
        c.change();
        EXPECT_EQ(item->image().cacheKey() != before, c.repaints) << c.label;
    }
}

TEST_F(StyledSliderItemTest, ValueAssignedBeforeTheRangeInQmlIsKept)
{
    // QML may assign the properties in either order. The value 200 must not be cut to a range that
    // is not complete yet, so both spellings have to end alike.
    for (const char* properties : { "from: 10; to: 255; value: 200", "value: 200; to: 255; from: 10" }) {
        QQmlComponent component(view->engine());
        component.setData(QByteArray("import QtQuick\nimport RhiViewport 1.0\nStyledSlider { ") + properties + " }\n",
            QUrl());
        // create() leaves ownership with the caller, and this item never enters the window.
        std::unique_ptr<QObject> created(component.create());
        auto* slider = qobject_cast<StyledSliderItem*>(created.get());
        ASSERT_NE(slider, nullptr) << component.errorString().toStdString();
        EXPECT_EQ(slider->value(), 200) << properties;
        EXPECT_EQ(slider->from(), 10) << properties;
        EXPECT_EQ(slider->to(), 255) << properties;
    }
}

TEST_F(StyledSliderItemTest, RangeFromQml)
{
    QSignalSpy rangeSpy(item, &StyledSliderItem::rangeChanged);
    ASSERT_TRUE(item->setProperty("from", 10));
    ASSERT_TRUE(item->setProperty("to", 20));
    EXPECT_EQ(item->from(), 10);
    EXPECT_EQ(item->to(), 20);
    // Raising the lower bound to 10 pulls the value up from 0.
    EXPECT_EQ(item->value(), 10);
    EXPECT_EQ(rangeSpy.count(), 2);
    // Writing a read-only property is refused, and setProperty() reports that as false.
    EXPECT_FALSE(item->setProperty("down", true));
    EXPECT_FALSE(item->setProperty("knobCenterX", 3.0));
}

} // namespace
