// The video control bar and the staff toolbar of the overlay scene, loaded beside the scene's
// own resource folder and driven with real mouse input.
#include "Views/Graph/Toolbars/OverlayToolbars.h"

#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Slider/StyledSliderItem.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// The root item in kScene repeats this size as literals, so item coordinates equal window pixels.
// Change both together.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// The "under" mouse area fills the window behind both toolbars and counts presses of any button,
// so a count of 0 proves that a toolbar or its open list kept the press to itself. The toolbars
// come later in the source and are therefore stacked above it. The three model names must match
// the context properties set in SetUp().
const char* const kScene = R"(
import QtQuick
Item {
    width: 640; height: 480
    Rectangle {
        anchors.fill: parent
        color: "#202020"
        MouseArea {
            objectName: "under"
            property int presses: 0
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: presses = presses + 1
        }
    }
    VideoControlBar { objectName: "bar"; model: videoControlsData0; frameModel: pipOverlayData0 }
    StaffToolbar { objectName: "staff"; model: staffToolbarData }
}
)";

// Depth-first search through the visual children. A direct child is compared before its own
// subtree is entered, and the start item itself is not compared. Returns null when nothing
// matches, which ClickingAPresetSelectsItAndClosesTheList polls for while list rows are still
// being created.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

class OverlayToolbarsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QML types are registered for the whole process while SetUp() runs once per test, so a
        // static initialiser does it a single time.
        static const bool registered = [] {
            registerOverlayToolbars();
            qmlRegisterType<StyledSliderItem>("RhiViewport", 1, 0, "StyledSlider");
            return true;
        }();
        (void)registered;
        staff.setStyle(QApplication::font(), QApplication::palette());
        view = std::make_unique<QQuickView>();
        // The context properties have to exist before the component is created, because its
        // bindings are evaluated then. The engine gets plain pointers to fixture members and does
        // not own them.
        view->rootContext()->setContextProperty("videoControlsData0", &controls);
        view->rootContext()->setContextProperty("pipOverlayData0", &pip);
        view->rootContext()->setContextProperty("staffToolbarData", &staff);
        QQmlComponent component(view->engine());
        // Based in the scene's folder, so the items resolve by name as they do in the scene.
        component.setData(kScene, QUrl(QStringLiteral("qrc:/qml/ToolbarsTestScene.qml")));
        // create() hands ownership to the caller, here to root. A QML error gives null, and the
        // assertion below then prints the component's error text.
        root.reset(qobject_cast<QQuickItem*>(component.create(view->rootContext())));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        // This sets the visual parent only, which puts the items into the window's scene; root
        // still owns the item.
        root->setParentItem(view->contentItem());
        view->resize(kWidth, kHeight);
        view->show();
        // Grabs and mouse events need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        bar = findItem(root.get(), "bar");
        toolbar = findItem(root.get(), "staff");
        ASSERT_TRUE(bar && toolbar);
    }

    void TearDown() override
    {
        // The items go before the view, since the view owns the engine and context that their
        // bindings run in.
        root.reset();
        view.reset();
    }

    // A wide bar over the top 360 pixels at 5 s of 10 s.
    void showBar(bool compact = false, double duration = 10.0, double speed = 1.0)
    {
        controls.setPlacement(QRectF(0, 0, kWidth, 360), true, compact, !compact, false);
        controls.setTransport(false, false, true, 5.0, duration, 0.0, 0.0, speed);
        // Hover and pointer movement are reported through the model, so the bar comes up without a
        // mouse event that a test might count. settle() then lets the animation end before
        // geometry or pixels are read.
        controls.setHovered(true);
        emit controls.pointerMoved();
        settle();
    }

    QQuickItem* item(const char* name) const { return findItem(root.get(), name); }
    // The bar fades and grows through short animations, which run late on a loaded machine: waits
    // until two grabs a few frames apart agree.
    void settle() const
    {
        // The first wait gives the animation time to start; two equal grabs taken before it began
        // would end the loop too early.
        QTest::qWait(250);
        QImage last = view->grabWindow();
        // Gives up after 50 rounds of 50 ms, about 2.5 s plus the grabs, without failing. The
        // caller's own checks decide then.
        for (int i = 0; i < 50; ++i) {
            QTest::qWait(50);
            QImage next = view->grabWindow();
            if (next == last)
                return;
            last = std::move(next);
        }
    }
    // The scene origin is the window's top left corner, so the result can go straight to the QTest
    // mouse functions. Rounded to whole pixels.
    QPoint centreOf(const char* name) const
    {
        QQuickItem* it = item(name);
        return it->mapToScene(QPointF(it->width() / 2, it->height() / 2)).toPoint();
    }

    // The models are declared ahead of view and root and so are destroyed after them; the QML side
    // never outlives what it points to.
    VideoControlsModel controls;
    PipOverlayModel pip;
    StaffToolbarModel staff;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QQuickItem> root;
    QQuickItem* bar = nullptr;
    QQuickItem* toolbar = nullptr;
};

TEST_F(OverlayToolbarsTest, FormatTimeReadsMinutesAndHours)
{
    // Seconds are cut, not rounded: 59.9 reads 0:59. The hour appears once it is needed, as 3725 =
    // 1 * 3600 + 2 * 60 + 5 gives 1:02:05, and a negative time reads as zero.
    const std::pair<double, const char*> cases[] = {
        { 0, "0:00" }, { 65, "1:05" }, { 59.9, "0:59" }, { 3725, "1:02:05" }, { -3, "0:00" },
    };
    for (const auto& [seconds, expected] : cases) {
        QVariant text;
        // Untyped QML functions take and return QVariant, so both the argument and the result must
        // be declared as such or the call is not found.
        ASSERT_TRUE(QMetaObject::invokeMethod(
            bar, "formatTime", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, seconds)));
        EXPECT_EQ(text.toString().toStdString(), expected) << seconds;
    }
}

TEST_F(OverlayToolbarsTest, BarShowsTheTransportAndDrawsTheElapsedPart)
{
    showBar();
    EXPECT_TRUE(bar->property("shown").toBool());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(item("timeText")->property("text").toString(), QStringLiteral("0:05 / 0:10"));
    // The track runs from x 16 to 628; the elapsed half ends at 322.
    const QImage grab = view->grabWindow();
    // Left end of the track at half its height. The samples at +100 and +500 fall at about x 116
    // and 516, on either side of the elapsed end at 322. Scene coordinates index the grab
    // directly, which holds at a device pixel ratio of 1.
    const QPoint track = item("track")->mapToScene(QPointF(0, item("track")->height() / 2)).toPoint();
    const QColor accent = controls.accentColor();
    const QColor elapsed = grab.pixelColor(track.x() + 100, track.y());
    EXPECT_NEAR(elapsed.red(), accent.red(), 3);
    EXPECT_NEAR(elapsed.green(), accent.green(), 3);
    EXPECT_NEAR(elapsed.blue(), accent.blue(), 3);
    EXPECT_NE(grab.pixelColor(track.x() + 500, track.y()), elapsed);

    // A spy records only what is emitted after its construction, so both are made before the
    // clicks.
    QSignalSpy play(&controls, &VideoControlsModel::togglePlayRequested);
    QSignalSpy steps(&controls, &VideoControlsModel::stepRequested);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("playButton"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("stepBackButton"));
    EXPECT_EQ(play.count(), 1);
    ASSERT_EQ(steps.count(), 1);
    // One signal serves both step buttons; its argument gives the direction, -1 for back.
    EXPECT_EQ(steps.at(0).at(0).toInt(), -1);
    EXPECT_EQ(findItem(root.get(), "under")->property("presses").toInt(), 0);

    // Read without settle(): "shown" has to follow the model at once, whatever the fade still does
    // on screen.
    controls.setHovered(false);
    EXPECT_FALSE(bar->property("shown").toBool());
}

TEST_F(OverlayToolbarsTest, ScrubPreviewsThenSeeksExactly)
{
    showBar();
    QSignalSpy seeks(&controls, &VideoControlsModel::seekRequested);
    QQuickItem* row = item("seekRow");
    const double width = row->width();
    // With a duration of 10 s, a quarter of the row is 2.5 s and three quarters are 7.5 s.
    const QPoint left = row->mapToScene(QPointF(width * 0.25, 11)).toPoint();
    const QPoint right = row->mapToScene(QPointF(width * 0.75, 11)).toPoint();
    QTest::mousePress(view.get(), Qt::LeftButton, {}, left);
    EXPECT_TRUE(bar->property("scrubbing").toBool());
    QTest::mouseMove(view.get(), right);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, right);
    EXPECT_FALSE(bar->property("scrubbing").toBool());
    // Press, move and release give a seek each. This is a lower bound, as further moves may be
    // delivered in between.
    ASSERT_GE(seeks.count(), 3);
    // The first argument is the time, the second is true for a preview and false for the final
    // seek on release. The track is 612 pixels long, so one pixel is about 0.016 s and rounding to
    // whole pixels stays well within 0.05.
    EXPECT_NEAR(seeks.first().at(0).toDouble(), 2.5, 0.05);
    EXPECT_TRUE(seeks.first().at(1).toBool());
    EXPECT_NEAR(seeks.last().at(0).toDouble(), 7.5, 0.05);
    EXPECT_FALSE(seeks.last().at(1).toBool());
    EXPECT_EQ(findItem(root.get(), "under")->property("presses").toInt(), 0);
}

TEST_F(OverlayToolbarsTest, ZeroDurationDisablesSeekingAndSkips)
{
    showBar(false, 0.0);
    // showBar() leaves the position at 5 s, so it is set to 0 here for the time text to read zero
    // on both sides.
    controls.setTransport(false, false, true, 0.0, 0.0, 0.0, 0.0, 1.0);
    QSignalSpy seeks(&controls, &VideoControlsModel::seekRequested);
    // A mouse area's own "enabled" is whether it takes input.
    EXPECT_FALSE(item("seekArea")->property("enabled").toBool());
    EXPECT_FALSE(item("skipBackButton")->isEnabled());
    EXPECT_FALSE(item("skipForwardButton")->isEnabled());
    // Position over duration would be 0 / 0 here, which is NaN in QML; the width must still come
    // out as plain 0.
    EXPECT_EQ(item("elapsed")->width(), 0.0);
    EXPECT_FALSE(item("selection")->isVisible());
    EXPECT_EQ(item("timeText")->property("text").toString(), QStringLiteral("0:00 / 0:00"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("seekRow"));
    EXPECT_EQ(seeks.count(), 0);
}

TEST_F(OverlayToolbarsTest, PositionBeyondTheEndClampsToTheTrackEnd)
{
    showBar();
    // Unclamped, 25 s of 10 s would draw the elapsed part two and a half times as long as the
    // track.
    controls.setTransport(false, false, true, 25.0, 10.0, 0.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(item("elapsed")->width(), item("track")->width());
}

// isVisible() also depends on the parents, so the first loop proves that the bar is up and the
// hidden buttons of the second are hidden for their own sake.
TEST_F(OverlayToolbarsTest, CompactBarKeepsOnlyTheEssentialButtons)
{
    showBar(true);
    for (const char* name : { "playButton", "previewButton", "maximizeButton", "menuButton" })
        EXPECT_TRUE(item(name)->isVisible()) << name;
    for (const char* name :
        { "skipBackButton", "stepBackButton", "stepForwardButton", "skipForwardButton", "timeText", "speedButton" })
        EXPECT_FALSE(item(name)->isVisible()) << name;
}

TEST_F(OverlayToolbarsTest, SpeedButtonWidensForLongLabels)
{
    showBar(false, 10.0, 1.0);
    // 30 is the least width, enough for the label at normal speed; 0.735 needs more digits and
    // pushes the button wider.
    EXPECT_EQ(item("speedButton")->width(), 30.0);
    controls.setTransport(false, false, true, 5.0, 10.0, 0.0, 0.0, 0.735);
    EXPECT_GT(item("speedButton")->width(), 30.0);
    settle(); // the row places the wider button at its next polish

    QSignalSpy menus(&controls, &VideoControlsModel::speedMenuRequested);
    // Taken after settle(), since widening moves the button. The menu request carries this top
    // left corner in scene coordinates.
    const QPointF corner = item("speedButton")->mapToScene(QPointF(0, 0));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("speedButton"));
    ASSERT_EQ(menus.count(), 1);
    EXPECT_DOUBLE_EQ(menus.at(0).at(0).toDouble(), corner.x());
    EXPECT_DOUBLE_EQ(menus.at(0).at(1).toDouble(), corner.y());
}

TEST_F(OverlayToolbarsTest, OpenMenuHoldsTheBarUntilItCloses)
{
    showBar();
    // A QML Timer is not a visual item, so findItem() cannot reach it; findChild() walks the
    // object tree instead.
    QObject* hideTimer = bar->findChild<QObject*>("hideTimer");
    ASSERT_TRUE(hideTimer);
    controls.setMenuOpen(true);
    EXPECT_FALSE(hideTimer->property("running").toBool());
    controls.setHovered(false);
    // Emitting the timer's signal by hand plays its expiry without waiting. The pointer has
    // already left, so the open menu alone keeps the bar up.
    QMetaObject::invokeMethod(hideTimer, "triggered");
    EXPECT_TRUE(bar->property("shown").toBool());
    // With no hover left, closing the menu hides the bar at once rather than starting another
    // wait.
    controls.setMenuOpen(false);
    EXPECT_FALSE(bar->property("shown").toBool());
}

TEST_F(OverlayToolbarsTest, StaffToolbarStaysInsideTheWindow)
{
    // The toolbar is 150 wide even over a view of 100. Placed at x 600 it would reach 750 in a
    // window of 640, so it moves left to 490.
    staff.setPlacement(QRectF(600, 10, 100, 200), true, nullptr);
    emit staff.pointerMoved();
    // Hides the fixture's member of the same name: this is the inner item of the staff toolbar,
    // not the video bar.
    QQuickItem* bar = item("toolbar");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->x(), kWidth - 150.0);
    EXPECT_EQ(bar->width(), 150.0);
}

// Builds rows with the keys the list reads. Numbering starts at 0, so the text of a row agrees
// with its index.
QVariantList presets(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(QVariantMap { { "text", QString("Preset %1").arg(i) }, { "selectable", true },
            { "description", QString() }, { "bold", false }, { "italic", false } });
    return list;
}

TEST_F(OverlayToolbarsTest, PresetListOpensDownOrUpAndAPressOutsideOnlyClosesIt)
{
    // A list below the combo starts at viewY + 22. For 10 that is 32, and 32 + 402 = 434 fits into
    // 480. For 300 only 158 pixels remain below, so the list opens upwards and is cut to the 300
    // pixels above the combo.
    struct Case {
        double viewY;
        double expectedY;
        double expectedHeight;
    };
    // 30 presets of 16 pixels: 25 rows shown, 402 high; the combo is 22 high.
    const Case cases[] = {
        { 10, 32, 402 },
        { 300, 0, 300 },
    };
    staff.setPresets(presets(30), 3, "Preset 3", 80, 120, 16);
    for (const Case& c : cases) {
        staff.setPlacement(QRectF(20, c.viewY, 300, 100), true, nullptr);
        emit staff.pointerMoved();
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("combo"));
        QQuickItem* list = item("presetList");
        ASSERT_TRUE(list->isVisible()) << c.viewY;
        EXPECT_TRUE(staff.listOpen());
        EXPECT_EQ(list->y(), c.expectedY) << c.viewY;
        EXPECT_EQ(list->height(), c.expectedHeight) << c.viewY;
        // The list opens with the current preset highlighted, index 3 as given to setPresets().
        EXPECT_EQ(toolbar->property("highlightedRow").toInt(), 3) << c.viewY;
        // Pressing the combo again closes the list; rows scrolled out beneath never take it.
        QSignalSpy selected(&staff, &StaffToolbarModel::presetSelected);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("combo"));
        EXPECT_EQ(selected.count(), 0) << c.viewY;
        EXPECT_FALSE(list->isVisible()) << c.viewY;
        // Opened again so that the press outside has a list to close.
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("combo"));
        ASSERT_TRUE(list->isVisible());

        // This point lies over "under", which accepts the right button too. The press may close
        // the list but must not reach the scene, and the counter runs on over both cases without a
        // reset.
        QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(600, 470));
        EXPECT_FALSE(list->isVisible());
        EXPECT_FALSE(staff.listOpen());
        EXPECT_EQ(findItem(root.get(), "under")->property("presses").toInt(), 0);
    }
}

TEST_F(OverlayToolbarsTest, ClickingAPresetSelectsItAndClosesTheList)
{
    staff.setPresets(presets(5), 0, "Preset 0", 80, 120, 16);
    staff.setPlacement(QRectF(20, 10, 300, 100), true, nullptr);
    emit staff.pointerMoved();
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("combo"));
    // The list creates its rows some time after it opens, so the event loop has to run until the
    // row exists; centreOf() needs a real item.
    ASSERT_TRUE(QTest::qWaitFor([this] { return item("presetRow2") != nullptr; }));
    QSignalSpy selected(&staff, &StaffToolbarModel::presetSelected);
    QTest::mouseMove(view.get(), centreOf("presetRow2"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf("presetRow2"));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(staff.listOpen());
}

} // namespace
