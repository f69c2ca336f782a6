// The graph window's input dispatch: mouse, wheel, drag and drop and pinch
// units routed to the pane of the right document window, the QML scene
// first, device pixels for the views.
#include "Input/InputDoubles.h"
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Input/DevicePixelEvents.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Support/RhiTestWindow.h"
#include "TestSupport/PointerLock.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace InputTest;

namespace {

// The two document windows split this width into x 0 to 117 and 123 to 239. The gap of 5 pixels
// between them gives the tests a point, x 120, that lies in no document window.
constexpr int kWidth = 240;
constexpr int kHeight = 120;

// Receives the mouse events of a drag deferred to a child view.
class CaptureTarget : public QObject {
public:
    std::vector<QEvent::Type> seen;
    bool event(QEvent* e) override
    {
        seen.push_back(e->type());
        return true;
    }
};

// Searches from the back because other events can follow the wheel. Without any wheel event the
// result has type None, so a caller should check the count first.
SeenEvent lastWheel(const RecordingParentView& view)
{
    for (auto it = view.events.rbegin(); it != view.events.rend(); ++it)
        if (it->type == QEvent::Wheel)
            return *it;
    return SeenEvent { QEvent::None, QPointF(), QPoint() };
}

// Builds a real window over two fake documents, each with its own pane and a view that records
// what reaches it. Tests send Qt events to the window and compare the recordings, so routing is
// judged by where an event arrives. Document 10 on the left starts out active and document 20 lies
// on the right.
class InputDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared lock, engine and sessions are installed before the window and panes are
        // created and removed after these are destroyed, so neither ever lives without them.
        RhiRenderLock::install(&lock);
        RhiGraphEngine::install(&engine);
        RhiInputSessions::install(&sessions);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        for (int i = 0; i < 2; ++i) {
            views[i].container = i == 0 ? QRect(0, 0, 118, kHeight) : QRect(123, 0, 117, kHeight);
            panes[i] = std::make_unique<MultiRhiWindow>(window.get(), &views[i], &paneSessions[i]);
            docs[i].id = 10 * (i + 1);
            docs[i].rect = views[i].container;
            docs[i].pane = panes[i].get();
            sessions.sessions.push_back(&docs[i]);
        }
        sessions.active = &docs[0];
        manager.panes = { panes[0].get(), panes[1].get() };
        window->resize(kWidth, kHeight);
        window->show();
        // A fatal failure in SetUp skips the test body but still runs TearDown, so an unexposed
        // window is reported here and not as missing input in every check.
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    // The first window's floating video frame at (22, 16, 80, 80), with its QML handles.
    void showVideoFrame()
    {
        PipOverlayModel* pip = window->pipOverlayModel(0);
        ASSERT_NE(pip, nullptr);
        // The resulting frame ends at x 22 + 80 = 102, which is 16 short of the container's right
        // edge and matches the 16 above it. A change to the container or size moves the handles
        // that tests press at fixed points.
        pip->setContainerRect(QRectF(0, 0, 118, 120));
        pip->setSize(60, 60);
        pip->setVisible(true);
        // Lets pending events run so the QML scene can follow the model before a test presses on
        // it.
        QCoreApplication::processEvents();
    }

    void TearDown() override
    {
        // Window and panes go first. The installed pointers are then cleared in reverse order,
        // because they refer to members of this fixture and the next test has a fixture of its
        // own.
        window.reset();
        panes[0].reset();
        panes[1].reset();
        RhiInputSessions::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // Delivery is synchronous and sendEvent takes no ownership, so tests can pass stack events and
    // check the recordings right after the call.
    bool send(QEvent* e) { return QCoreApplication::sendEvent(window.get(), e); }

    bool wheelAt(QPointF pos, QPoint angle)
    {
        // No scroll phase and an empty pixel delta make this an ordinary mouse wheel; an angle of
        // 120 is one notch.
        QWheelEvent wheel(pos, window->mapToGlobal(pos), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        return send(&wheel);
    }

    // What the window and panes point to is declared before them, so it also outlives them if they
    // are still set when the fixture is destroyed.
    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    RhiTest::FakePaneManager manager;
    RhiTest::FakeSession paneSessions[2];
    RecordingParentView views[2];
    FakeInputSession docs[2];
    FakeInputSessions sessions;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> panes[2];
};

} // namespace

TEST_F(InputDispatch, PressGoesToTheActiveDocumentsPane)
{
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 1);
    EXPECT_EQ(views[0].count(QEvent::MouseButtonRelease), 1);
    ASSERT_FALSE(views[0].events.empty());
    EXPECT_EQ(views[0].events.front().position, QPointF(40, 50)) << "ratio 1: unchanged";
    EXPECT_EQ(views[1].count(QEvent::MouseButtonPress), 0);

    // Without an active document the scene keeps it.
    sessions.active = nullptr;
    // The count stays at 1 from the first press: the pane under the pointer gets nothing once no
    // document is active.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 50));
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 1);
}

TEST_F(InputDispatch, MoveAcrossDocumentsLeavesTheFirstPaneFirst)
{
    QTest::mouseMove(window.get(), QPoint(40, 50));
    QCoreApplication::processEvents();
    ASSERT_GE(views[0].count(QEvent::MouseMove), 1);
    EXPECT_EQ(window->hoverTarget(), panes[0].get());
    // Cleared so that the next move can be checked for exactly one event per pane.
    views[0].events.clear();

    // A move built and sent by hand arrives as exactly one event, which the sizes of 1 below rely
    // on. The first pane gets a Leave and not the move, so it can drop its hover state.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 50), window->mapToGlobal(QPointF(200, 50)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    send(&move);
    ASSERT_EQ(views[0].events.size(), 1u);
    EXPECT_EQ(views[0].events[0].type, QEvent::Leave);
    ASSERT_EQ(views[1].events.size(), 1u);
    EXPECT_EQ(views[1].events[0].type, QEvent::MouseMove);
    EXPECT_EQ(window->hoverTarget(), panes[1].get());
}

TEST_F(InputDispatch, WheelOverAnotherDocumentActivatesIt)
{
    EXPECT_TRUE(wheelAt(QPointF(200, 60), QPoint(0, 120)));
    ASSERT_EQ(sessions.activated.size(), 1u);
    EXPECT_EQ(sessions.activated[0], 20);
    EXPECT_EQ(views[1].count(QEvent::Wheel), 1);
    EXPECT_EQ(views[0].count(QEvent::Wheel), 0);

    // A point outside every document window falls back to the active one.
    sessions.sessions.pop_back();
    docs[1].rect = QRect();
    wheelAt(QPointF(120, 60), QPoint(0, -120));
    EXPECT_EQ(views[1].count(QEvent::Wheel), 2);
}

TEST_F(InputDispatch, AnOpenPresetListStopsTheWheel)
{
    window->staffToolbarModel()->setListOpen(true);
    // The wheel counts as handled although no view sees it, so the list swallows it instead of
    // passing it on.
    EXPECT_TRUE(wheelAt(QPointF(40, 60), QPoint(0, 120)));
    EXPECT_EQ(views[0].count(QEvent::Wheel), 0);
    window->staffToolbarModel()->setListOpen(false);
    wheelAt(QPointF(40, 60), QPoint(0, 120));
    EXPECT_EQ(views[0].count(QEvent::Wheel), 1);
}

TEST_F(InputDispatch, SessionAtPrefersTheActiveWindow)
{
    EXPECT_EQ(window->sessionAt(QPoint(10, 10)), &docs[0]);
    EXPECT_EQ(window->sessionAt(QPoint(200, 10)), &docs[1]);
    EXPECT_EQ(window->sessionAt(QPoint(120, 10)), &docs[0]) << "in no window";
    // Both rectangles now contain (10, 10), and the active document wins the overlap.
    docs[1].rect = QRect(0, 0, kWidth, kHeight);
    EXPECT_EQ(window->sessionAt(QPoint(10, 10)), &docs[0]) << "the active window first";
    // Without an active document the result is null even though the second rectangle still covers
    // the point, so callers have to handle null.
    sessions.active = nullptr;
    EXPECT_EQ(window->sessionAt(QPoint(10, 10)), nullptr);
}

TEST_F(InputDispatch, QmlControlsTakePressesUnlessADragOrCaptureRuns)
{
    ASSERT_NO_FATAL_FAILURE(showVideoFrame());
    // The frame is (22, 16, 80, 80); its left edge handle covers x 18..27.
    const QPoint edge(21, 40);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 0) << "the resize handle accepted it";

    // Inside the frame's body the press reaches the views.
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 50));
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 1);

    // The same edge point that the handle accepted above now reaches the view, raising the count
    // from 1 to 2.
    window->setLayoutDragActive(true);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 2) << "the layout drag bypasses the scene";
    window->setLayoutDragActive(false);

    CaptureTarget capture;
    // The capture outranks both the handle and the panes: the press on the edge and the move to x
    // 200, over the second document, go to the target. It is a local object, so the capture has to
    // be cleared before the test ends.
    window->setMouseCapture(&capture);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(window.get(), QPoint(200, 40));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
    window->setMouseCapture(nullptr);
    EXPECT_EQ(views[0].count(QEvent::MouseButtonPress), 2);
    EXPECT_EQ(views[1].count(QEvent::MouseMove), 0);
    // The number of moves in between is left open; what counts is that the press comes first and
    // the release last.
    ASSERT_GE(capture.seen.size(), 2u);
    EXPECT_EQ(capture.seen.front(), QEvent::MouseButtonPress);
    EXPECT_EQ(capture.seen.back(), QEvent::MouseButtonRelease);
}

TEST_F(InputDispatch, APressThatNoControlTakesReachesTheViewsAtItsWindowPosition)
{
    ASSERT_NO_FATAL_FAILURE(showVideoFrame());
    // The left edge handle of the frame (22, 16, 80, 80) takes the left button only; the scene
    // tries it with the right button, and the views read the press, the release and the context
    // menu where they were, not where they lie in the handle.
    const QPoint edge(21, 40);
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, edge);
    QTest::mouseRelease(window.get(), Qt::RightButton, Qt::NoModifier, edge);
    ASSERT_EQ(views[0].count(QEvent::MouseButtonPress), 1);
    ASSERT_EQ(views[0].count(QEvent::MouseButtonRelease), 1);
    // Recorded events of other types are passed over. The context menu is checked where one was
    // recorded but is not required, since when it is raised differs between platforms.
    for (const SeenEvent& seen : views[0].events) {
        if (seen.type == QEvent::MouseButtonPress || seen.type == QEvent::MouseButtonRelease
            || seen.type == QEvent::ContextMenu)
            EXPECT_EQ(seen.position, QPointF(edge)) << "event type " << seen.type;
    }
}

TEST_F(InputDispatch, ContextMenusGoToTheViewsAndKeysToTheScene)
{
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(30, 30), window->mapToGlobal(QPoint(30, 30)));
    EXPECT_TRUE(send(&menu));
    EXPECT_EQ(views[0].count(QEvent::ContextMenu), 1);

    CaptureTarget capture;
    window->setMouseCapture(&capture);
    // The same event is sent again, and this time the capture takes it, so the view's count stays
    // at 1.
    send(&menu);
    window->setMouseCapture(nullptr);
    EXPECT_EQ(views[0].count(QEvent::ContextMenu), 1);
    ASSERT_EQ(capture.seen.size(), 1u);
    EXPECT_EQ(capture.seen[0], QEvent::ContextMenu);

    QTest::keyClick(window.get(), Qt::Key_Space);
    for (const auto& view : views) {
        EXPECT_EQ(view.count(QEvent::KeyPress), 0) << "keys never reach the panes";
        EXPECT_EQ(view.count(QEvent::KeyRelease), 0);
    }
}

TEST_F(InputDispatch, UpdateRequestsAreConsumedWhileRenderingIsOff)
{
    // Nothing in the fixture turns rendering on, so the request has to be handled without drawing
    // a frame.
    QEvent request(QEvent::UpdateRequest);
    EXPECT_TRUE(send(&request));
    EXPECT_FALSE(window->isRenderingEnabled());
}

TEST_F(InputDispatch, DropOpensFilesInOrderAndStopsAtAFailure)
{
    QMimeData files;
    files.setUrls({ QUrl::fromLocalFile("/tmp/a.wav"), QUrl::fromLocalFile("/tmp/b.wav"),
        QUrl::fromLocalFile("/tmp/c.wav") });
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event afterwards can only be the window's doing. The drag
    // events keep a pointer to the mime data and do not own it, which is why it is declared before
    // them.
    enter.setAccepted(false);
    EXPECT_TRUE(send(&enter));
    EXPECT_TRUE(enter.isAccepted());

    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(send(&drop));
    // Each entry holds the path, its place in the drop and the total, so both order and progress
    // are checked.
    EXPECT_EQ(sessions.opened, QStringList({ "/tmp/a.wav 1/3", "/tmp/b.wav 2/3", "/tmp/c.wav 3/3" }));

    sessions.opened.clear();
    // The second file is still recorded because it was attempted; the third is missing because the
    // failure ends the loop.
    sessions.failAt = 2;
    send(&drop);
    EXPECT_EQ(sessions.opened, QStringList({ "/tmp/a.wav 1/3", "/tmp/b.wav 2/3" }));

    sessions.opened.clear();
    sessions.mainWindow = false;
    send(&drop);
    EXPECT_TRUE(sessions.opened.isEmpty()) << "no main window";

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragMoveEvent move(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    // Handled and accepted are separate answers: the window deals with the move and returns true,
    // but refuses the drag because text carries no file.
    EXPECT_TRUE(send(&move));
    EXPECT_FALSE(move.isAccepted());
}

TEST_F(InputDispatch, PinchStepsMergeIntoOneWheelEventPerPass)
{
    // Pinch steps carry no position, so the system cursor is placed over the first pane to decide
    // who receives them. The pointer lock is taken before the cursor moves and held until the test
    // ends.
    TestSupport::PointerLock pointer;
    QCursor::setPos(window->mapToGlobal(QPoint(40, 50)));
    window->addPinchWheelDelta(3, 0);
    window->addPinchWheelDelta(2, -1);
    window->addSimplePinchWheelDelta(0);
    EXPECT_EQ(views[0].count(QEvent::Wheel), 0) << "nothing before the event loop runs";
    QCoreApplication::processEvents();
    ASSERT_EQ(views[0].count(QEvent::Wheel), 1) << "a simple step of 0 sends no second event";
    const SeenEvent wheel = lastWheel(views[0]);
    // The steps add up per component, 3 + 2 + 0 and 0 - 1 + 0. One full pinch step in the batch is
    // enough to mark the event as synthesized by the application.
    EXPECT_EQ(wheel.angleDelta, QPoint(5, -1));
    EXPECT_EQ(wheel.source, Qt::MouseEventSynthesizedByApplication);

    window->addSimplePinchWheelDelta(4);
    QCoreApplication::processEvents();
    ASSERT_EQ(views[0].count(QEvent::Wheel), 2);
    // A simple step on its own goes into the vertical component and is marked as not synthesized,
    // so a receiver can tell the two kinds apart.
    EXPECT_EQ(lastWheel(views[0]).angleDelta, QPoint(0, 4));
    EXPECT_EQ(lastWheel(views[0]).source, Qt::MouseEventNotSynthesized);

    const PinchWheelStats stats = window->takePinchWheelStats();
    // Three steps went into the first event and one into the second: 4 requested, 2 flushed and 3
    // as the largest batch. The simple step of 0 counts as a request too.
    EXPECT_EQ(stats.requested, 4);
    EXPECT_EQ(stats.flushed, 2);
    EXPECT_EQ(stats.mostMerged, 3);
    EXPECT_EQ(window->takePinchWheelStats().requested, 0) << "taking clears";
}

TEST(DominantWheelDelta, MergedPinchesUseTheLargerComponent)
{
    // For events synthesized by the application the component with the larger magnitude wins with
    // its sign kept, and a tie such as (5, -5) goes to x. Other events use y whatever x holds,
    // which (9, 2) giving 2 shows.
    const struct {
        QPoint angle;
        Qt::MouseEventSource source;
        int delta;
    } cases[] = {
        { QPoint(5, -7), Qt::MouseEventSynthesizedByApplication, -7 },
        { QPoint(5, -5), Qt::MouseEventSynthesizedByApplication, 5 },
        { QPoint(-9, 2), Qt::MouseEventSynthesizedByApplication, -9 },
        { QPoint(5, -7), Qt::MouseEventNotSynthesized, -7 },
        { QPoint(9, 2), Qt::MouseEventNotSynthesized, 2 },
    };
    for (const auto& c : cases) {
        const QWheelEvent e(QPointF(), QPointF(), QPoint(), c.angle, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false, c.source);
        EXPECT_EQ(RhiMdiParentWindow::dominantWheelDelta(&e), c.delta) << c.angle.x() << "," << c.angle.y();
    }
    // A null event is allowed and counts as no movement.
    EXPECT_EQ(RhiMdiParentWindow::dominantWheelDelta(nullptr), 0);
}

TEST(DevicePixelEvents, PositionsAreScaledForTheViews)
{
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(10.5, 20), QPointF(110.5, 220), Qt::LeftButton,
        Qt::LeftButton, Qt::ShiftModifier);
    // The caller owns the converted event. Its type matches the source, which is what makes the
    // static_cast below valid.
    const std::unique_ptr<QEvent> mouse = DevicePixelEvents::convert(&press, 2.0);
    ASSERT_NE(mouse, nullptr);
    const auto* m = static_cast<QMouseEvent*>(mouse.get());
    EXPECT_EQ(m->type(), QEvent::MouseButtonPress);
    EXPECT_EQ(m->position(), QPointF(21, 40));
    EXPECT_EQ(m->globalPosition(), QPointF(110.5, 220)) << "global stays logical";
    EXPECT_EQ(m->button(), Qt::LeftButton);
    EXPECT_EQ(m->modifiers(), Qt::ShiftModifier);

    const QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(7, 3), QPoint(70, 30));
    const std::unique_ptr<QEvent> context = DevicePixelEvents::convert(&menu, 1.5);
    ASSERT_NE(context, nullptr);
    // A context menu position is made of whole pixels, so the scaled values have to be rounded: 7
    // * 1.5 = 10.5 becomes 11 and 3 * 1.5 = 4.5 becomes 5.
    EXPECT_EQ(static_cast<QContextMenuEvent*>(context.get())->pos(), QPoint(11, 5)) << "10.5 and 4.5 rounded";
    EXPECT_EQ(static_cast<QContextMenuEvent*>(context.get())->reason(), QContextMenuEvent::Mouse);

    const QWheelEvent wheel(QPointF(4, 6), QPointF(40, 60), QPoint(1, 2), QPoint(0, 120), Qt::NoButton,
        Qt::ControlModifier, Qt::ScrollUpdate, true, Qt::MouseEventSynthesizedByApplication);
    const std::unique_ptr<QEvent> scaled = DevicePixelEvents::convert(&wheel, 2.0);
    ASSERT_NE(scaled, nullptr);
    const auto* w = static_cast<QWheelEvent*>(scaled.get());
    EXPECT_EQ(w->position(), QPointF(8, 12));
    // Both deltas describe movement and not a place, so they pass unscaled, together with phase,
    // inversion and source. Scaling them would make the wheel act faster on a dense display.
    EXPECT_EQ(w->pixelDelta(), QPoint(1, 2));
    EXPECT_EQ(w->angleDelta(), QPoint(0, 120));
    EXPECT_EQ(w->phase(), Qt::ScrollUpdate);
    EXPECT_TRUE(w->inverted());
    EXPECT_EQ(w->source(), Qt::MouseEventSynthesizedByApplication);
    EXPECT_EQ(w->modifiers(), Qt::ControlModifier);

    QEvent other(QEvent::KeyPress);
    // An event type that the conversion does not cover yields null, so a caller must test the
    // result before delivering it.
    EXPECT_EQ(DevicePixelEvents::convert(&other, 2.0), nullptr);
}
