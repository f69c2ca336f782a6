/*
 * Drives the graph container with mouse, wheel and layout calls and checks how it shares input
 * between pane borders and child views. Events enter at the window; what the views got is read
 * from the StubView records, cursor changes from host.cursors and finished resizes from the layout
 * options. The container is at rest in state 0, drags a border in state 1 and forwards a drag to
 * one view in state 2. Most tests therefore open the container, press, move, release and look at
 * the state in between. The last two tests check the clamping and snapping helpers directly.
 */
#include "Support/GraphFixture.h"

#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Views/Graph/States/DeferToChildView.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"
#include "Views/Graph/States/KalventGraphViewState.h"
#include "Views/Graph/States/ResizeGeneric.h"
#include "Views/Graph/States/StateInfo.h"

#include <QTest>

#include <algorithm>

namespace {

using Item = TrevalonGraphView::Item;

// Reads the rectangle from the layout manager at the time of the call, so a value taken before
// updateLayout is not refreshed by it.
QRect itemRect(TrevalonGraphView& view, int item)
{
    return WindowLayoutManager::toQRect(view.layoutManager().itemAtConst(item).rect);
}

int count(const std::vector<QEvent::Type>& events, QEvent::Type type)
{
    return int(std::count(events.begin(), events.end(), type));
}

class LayoutStatesTest : public GraphTest {
protected:
    LayoutStatesTest()
    {
        // Bit 3 makes TilingPaneLayout add the split sized by timeRulerHeight2, bit 7 the one
        // sized by waveViewHeight2. The options must be set before openContainer lays the panes
        // out.
        options().windowLayout.windowVisibility = (1u << 3) | (1u << 7);
        options().windowLayout.timeRulerHeight2 = 0.2;
        options().windowLayout.timeRulerOnTop = false;
    }

    // The border between the frequency views' area and the time ruler (code 8).
    int rulerBorderY() { return itemRect(*container, Item::TimeRulerItem).top(); }
    int state() { return container->layoutStateNumber(); }
    // A move without buttons, as the window delivers it while the pointer hovers.
    void hover(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(window->mapToGlobal(point)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        // Delivered before the call returns, so a test can read the stubs and cursors right after
        // hover().
        QCoreApplication::sendEvent(window.get(), &move);
    }
};

TEST_F(LayoutStatesTest, HoveringABorderShowsTheSplitCursorAndReachesNoView)
{
    openContainer();
    const int y = rulerBorderY();
    hover(QPoint(400, y));
    ASSERT_FALSE(host.cursors.empty());
    // Code 4 is the split cursor for this border; code 0 in the other tests is the normal one.
    EXPECT_EQ(host.cursors.back(), 4);
    for (int item : { int(Item::PrimaryFrequencyItem), int(Item::TimeRulerItem) })
        EXPECT_EQ(count(stub(item)->events, QEvent::MouseMove), 0);

    // Leaving the border for the spectrogram sends it the move in its own coordinates.
    const QRect primary = itemRect(*container, Item::PrimaryFrequencyItem);
    hover(primary.center());
    ASSERT_EQ(count(stub(Item::PrimaryFrequencyItem)->events, QEvent::MouseMove), 1);
    // Positions are relative to the view's own top left corner, hence the subtraction.
    EXPECT_EQ(stub(Item::PrimaryFrequencyItem)->positions.back(), primary.center() - primary.topLeft());

    // Moving on to the time ruler tells the spectrogram that the pointer left.
    hover(itemRect(*container, Item::TimeRulerItem).center());
    EXPECT_EQ(count(stub(Item::PrimaryFrequencyItem)->events, QEvent::Leave), 1);
    EXPECT_EQ(count(stub(Item::TimeRulerItem)->events, QEvent::MouseMove), 1);
}

TEST_F(LayoutStatesTest, AViewThatRefusesAMoveGetsTheNormalCursor)
{
    openContainer();
    // The stub now ignores the move and returns false, which leaves the pointer to the container.
    stub(Item::WaveViewItem)->acceptMoves = false;
    hover(itemRect(*container, Item::WaveViewItem).center());
    ASSERT_FALSE(host.cursors.empty());
    EXPECT_EQ(host.cursors.back(), 0);
}

TEST_F(LayoutStatesTest, AViewThatTakesMovesKeepsThePointerItChoseUntilThePointerLeavesIt)
{
    openContainer();
    // With consumeMoves the stub returns true but leaves the event ignored. The return value is
    // what tells the container that the view has set its own pointer.
    for (Item item : { Item::WaveViewItem, Item::TimeRulerItem })
        stub(item)->consumeMoves = true;
    // Drops what opening the container may have recorded, so the list holds only the effect of the
    // hovers.
    host.cursors.clear();
    const QPoint wave = itemRect(*container, Item::WaveViewItem).center();
    hover(wave);
    hover(wave + QPoint(5, 0));
    EXPECT_TRUE(host.cursors.empty()) << "the container took back the view's pointer";

    // Into another view, and off a border into a view, the normal cursor first.
    hover(itemRect(*container, Item::TimeRulerItem).center());
    // The whole list is compared: crossing from one view to the other resets the cursor exactly
    // once.
    ASSERT_EQ(host.cursors, std::vector<int> { 0 });
    hover(QPoint(400, rulerBorderY()));
    ASSERT_EQ(host.cursors.back(), 4);
    hover(itemRect(*container, Item::TimeRulerItem).center());
    EXPECT_EQ(host.cursors.back(), 0);
}

TEST_F(LayoutStatesTest, DraggingTheTimeRulerBorderStoresTheNewRatio)
{
    openContainer(QSize(800, 600));
    const int y = rulerBorderY();
    // With a ratio of 0.2 the area above the ruler gets 0.8 * 600 = 480 pixels.
    ASSERT_EQ(y, 480);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, y));
    EXPECT_EQ(state(), 1);
    QTest::mouseMove(window.get(), QPoint(400, 400));
    // The ruler is 200 pixels high now; the stored ratio holds the border allowance.
    const double expected = (200.0 + 2.0) / 600.0;
    EXPECT_DOUBLE_EQ(options().windowLayout.timeRulerHeight2, 0.2) << "nothing is stored while dragging";
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    EXPECT_EQ(state(), 0);
    EXPECT_DOUBLE_EQ(options().windowLayout.timeRulerHeight2, expected);
    // A press on a border starts the resize and is not passed on to the view beside it.
    EXPECT_EQ(count(stub(Item::PrimaryFrequencyItem)->events, QEvent::MouseButtonPress), 0);

    // The next pass lays the panes out with it.
    container->updateLayout(true);
    // With the ratio 202 / 600 the upper part gets 398 pixels and the ruler 202, so the allowance
    // of 2 shows up in the item's height.
    EXPECT_EQ(
        itemRect(*container, Item::TimeRulerItem).height(), 600 - int(std::lround((1.0 - expected) * 600)));
}

TEST_F(LayoutStatesTest, DragsStopAtTenAndNinetyPercent)
{
    struct Case {
        int pointerY;
        double ratio;
    };
    // 90 % of 600 is 540 pixels, 10 % is 60 pixels; the ratio adds the 2-pixel allowance.
    for (const Case c : { Case { -200, (540.0 + 2.0) / 600.0 }, Case { 590, (60.0 + 2.0) / 600.0 } }) {
        SCOPED_TRACE(c.pointerY);
        // The previous pass stored a new ratio, so the start value is set again before the
        // container opens.
        options().windowLayout.timeRulerHeight2 = 0.2;
        // A tiny wave view leaves nearly all of the remaining height to the spectrogram, so the
        // check that protects the spectrogram does not reject the 90 % drag.
        options().windowLayout.waveViewHeight2 = 0.01;
        openContainer(QSize(800, 600));
        QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, rulerBorderY()));
        QTest::mouseMove(window.get(), QPoint(400, c.pointerY));
        QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, c.pointerY));
        EXPECT_NEAR(options().windowLayout.timeRulerHeight2, c.ratio, 1e-9);
        window.reset();
    }
}

TEST_F(LayoutStatesTest, ADragThatWouldCrushTheSpectrogramKeepsTheLastAcceptedRatio)
{
    // The wave view takes half of what the ruler leaves. At the first move that is half of about
    // 400 pixels, enough for the spectrogram, so this ratio is accepted.
    options().windowLayout.waveViewHeight2 = 0.5;
    openContainer(QSize(800, 600));
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, rulerBorderY()));
    QTest::mouseMove(window.get(), QPoint(400, 400));
    const double accepted = (200.0 + 2.0) / 600.0;
    // At 90 % the spectrogram would keep 30 pixels of the remaining 60.
    QTest::mouseMove(window.get(), QPoint(400, 10));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    // The second move is rejected as a whole, not cut down to a smaller step, and the release
    // stores the ratio of the first.
    EXPECT_DOUBLE_EQ(options().windowLayout.timeRulerHeight2, accepted);
}

TEST_F(LayoutStatesTest, ADragThatNeverMovesChangesNothing)
{
    openContainer();
    // A copy, so the later comparison sees any change the press and release make to the live
    // options.
    const Options::WindowLayout before = options().windowLayout;
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, rulerBorderY()));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, rulerBorderY()));
    EXPECT_EQ(state(), 0);
    EXPECT_DOUBLE_EQ(options().windowLayout.timeRulerHeight2, before.timeRulerHeight2);
    EXPECT_EQ(options().windowLayout.windowVisibility, before.windowVisibility);
}

TEST_F(LayoutStatesTest, APressOverAViewSendsItTheDragUntilRelease)
{
    openContainer();
    const QRect wave = itemRect(*container, Item::WaveViewItem);
    const QPoint start = wave.center();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(state(), 2);
    // The pointer leaves the wave view during the drag: the wave view still gets the moves.
    const QPoint outside = itemRect(*container, Item::PrimaryFrequencyItem).center();
    QTest::mouseMove(window.get(), outside);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, outside);
    EXPECT_EQ(state(), 0);

    StubView* view = stub(Item::WaveViewItem);
    EXPECT_EQ(count(view->events, QEvent::MouseButtonPress), 1);
    EXPECT_EQ(count(view->events, QEvent::MouseButtonRelease), 1);
    ASSERT_GE(view->positions.size(), 3u);
    EXPECT_EQ(view->positions[0], start - wave.topLeft());
    // The last position is still measured from the wave view's corner although the pointer is over
    // another view, so it may lie outside the wave view's size.
    EXPECT_EQ(view->positions[2], outside - wave.topLeft());
    // The release inside the window updates the hover through a synthetic move.
    EXPECT_EQ(count(stub(Item::PrimaryFrequencyItem)->events, QEvent::MouseMove), 1);
}

TEST_F(LayoutStatesTest, AReleaseOutsideTheWindowRestoresTheNormalCursor)
{
    openContainer(QSize(800, 600));
    QTest::mousePress(
        window.get(), Qt::LeftButton, Qt::NoModifier, itemRect(*container, Item::WaveViewItem).center());
    host.cursors.clear();
    // The point lies outside the 800 by 600 window. There is no view under it to update by a
    // synthetic move, so the cursor is put back instead.
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 700));
    EXPECT_EQ(state(), 0);
    ASSERT_FALSE(host.cursors.empty());
    EXPECT_EQ(host.cursors.back(), 0);
}

TEST_F(LayoutStatesTest, ALayoutPassDuringADragEndsTheForwarding)
{
    openContainer();
    const QPoint start = itemRect(*container, Item::WaveViewItem).center();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, start);
    ASSERT_EQ(state(), 2);
    // A new layout may move or replace the view that receives the drag, so the forwarding must not
    // outlive it. The next move finds the container at rest and is not sent to the wave view.
    container->updateLayout(true);
    QTest::mouseMove(window.get(), start + QPoint(5, 0));
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(count(stub(Item::WaveViewItem)->events, QEvent::MouseMove), 0);
}

TEST_F(LayoutStatesTest, ARightPressReachesTheViewAsAContextMenu)
{
    openContainer();
    const QRect ruler = itemRect(*container, Item::TimeRulerItem);
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, ruler.center());
    EXPECT_EQ(count(stub(Item::TimeRulerItem)->events, QEvent::ContextMenu), 1);
    EXPECT_EQ(count(stub(Item::TimeRulerItem)->events, QEvent::MouseButtonPress), 0);
    // In the view's own coordinates, as its mouse events.
    ASSERT_FALSE(stub(Item::TimeRulerItem)->positions.empty());
    EXPECT_EQ(stub(Item::TimeRulerItem)->positions.back(), ruler.center() - ruler.topLeft());
    // A right press opens no forwarded drag; the container stays at rest without waiting for a
    // release.
    EXPECT_EQ(state(), 0);
}

TEST_F(LayoutStatesTest, AWheelTurnGoesToTheViewUnderThePointer)
{
    openContainer();
    const QRect primary = itemRect(*container, Item::PrimaryFrequencyItem);
    // 120 is the angle delta of one ordinary wheel notch.
    QWheelEvent wheel(QPointF(primary.center()), QPointF(primary.center()), QPoint(), QPoint(0, 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.get(), &wheel);
    EXPECT_EQ(count(stub(Item::PrimaryFrequencyItem)->events, QEvent::Wheel), 1);
}

TEST_F(LayoutStatesTest, AMoveWhileAPopupIsOpenOnlyRestoresTheCursor)
{
    openContainer();
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(50, 50);
    popup.show();
    // The popup has to be on screen before the move is sent, otherwise it would not count as open.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    host.cursors.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(itemRect(*container, Item::WaveViewItem).center()), QPointF(),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Called directly on the container so that its return value can be checked: false means the
    // move was not handled.
    EXPECT_FALSE(container->handlePaneEvent(&move));
    EXPECT_EQ(host.cursors, std::vector<int> { 0 });
    EXPECT_EQ(count(stub(Item::WaveViewItem)->events, QEvent::MouseMove), 0);
}

TEST_F(LayoutStatesTest, TheGraphWindowFollowsDragsAndForwarding)
{
    MdiPaneTilingManager panes(nullptr);
    RhiMdiParentWindow graphWindow(&panes);
    // Has to be set before openContainer, since the container takes its graph window from the host
    // when it is built.
    host.window = &graphWindow;
    openContainer();
    ASSERT_EQ(container->multiWindow()->window(), &graphWindow);

    // A forwarded drag captures the mouse for the pane until the release.
    const QPoint wave = itemRect(*container, Item::WaveViewItem).center();
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, wave);
    // The capture belongs to the pane's MultiRhiWindow, not to the child view, so moves pass
    // through the container's state first.
    EXPECT_EQ(graphWindow.mouseCapture(), container->multiWindow());
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, wave);
    EXPECT_EQ(graphWindow.mouseCapture(), nullptr);

    // A border drag shows the resize band at the new border and hides it on release.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, rulerBorderY()));
    QTest::mouseMove(window.get(), QPoint(400, 400));
    ASSERT_NE(graphWindow.resizeBorderOverlay(), nullptr);
    EXPECT_TRUE(graphWindow.resizeBorderOverlay()->isVisible());
    const QRectF band = graphWindow.resizeBorderOverlay()->clipRect();
    // One pixel of tolerance allows for a band that is not centred exactly on the border.
    EXPECT_NEAR(band.center().y(), 400, 1.0);
    EXPECT_DOUBLE_EQ(band.width(), 800);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    EXPECT_FALSE(graphWindow.resizeBorderOverlay()->isVisible());
    // The container goes while graphWindow still exists. The host outlives this test body, so its
    // pointer to the local window is cleared too.
    window.reset();
    host.window = nullptr;
}

TEST(StateInfoTest, RatiosAreClampedToTenAndNinetyPercent)
{
    using KalventGraphViewStates::clampToRatio;
    EXPECT_EQ(clampToRatio(30, 600), 60);
    EXPECT_EQ(clampToRatio(590, 600), 540);
    EXPECT_EQ(clampToRatio(200, 600), 200);
    // With no extent both limits are 0, so the result is 0 whatever the position.
    EXPECT_EQ(clampToRatio(50, 0), 0);
}

TEST_F(LayoutStatesTest, TheAmbitusHeightSnapsToMultiplesOfFifty)
{
    openContainer();
    const auto& info = KalventGraphViewStates::ResizeAmbitusViewHeightInfo::instance();
    struct Case {
        int size;
        int snapped;
    };
    // Rounds to the nearest multiple with halves going up: 24 gives 0, 25 gives 50, 74 gives 50
    // and 130 gives 150.
    for (const Case c : { Case { 24, 0 }, Case { 25, 50 }, Case { 74, 50 }, Case { 130, 150 } }) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(info.clampSize(*container, c.size), c.snapped);
    }
    Options::WindowLayout record;
    // The height is stored as a number of 50-pixel steps: 150 / 50 = 3. A height of 5000 would be
    // 100 steps and is capped at 12.
    info.storeRatio(container->layoutManager(), record, 150);
    EXPECT_EQ(record.staveDistance, 3);
    info.storeRatio(container->layoutManager(), record, 5000);
    EXPECT_EQ(record.staveDistance, 12);
}

} // namespace
