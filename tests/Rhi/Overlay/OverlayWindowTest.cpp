// The graph window's side of the overlays on a real window: the views'
// records turned into model content at the end of a frame, the floating
// video and its frame, the video control bars and their requests, the
// staff toolbar's hover, and the gesture help.
#include "Input/InputDoubles.h"
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/GestureHelpModel.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Overlay/OverlayAtlases.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"
#include "Support/RhiTestWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace InputTest;
using namespace RhiTest;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 300;

// Draws green and hands the window its records during the pane step.
class RecordingChild : public SolidRhiChild {
public:
    // The colour is opaque with green at 0x80, which is the QColor(0, 128, 0) that the atlas test
    // expects where nothing is drawn over the view.
    RecordingChild(MultiRhiWindow* pane, int id)
        : SolidRhiChild(pane, id, 0xFF008000u)
    {
    }
    void enqueueDrawables(RhiRenderContext& ctx) override
    {
        // The base class enqueues the green area first; the hook then adds its records within the
        // same frame.
        SolidRhiChild::enqueueDrawables(ctx);
        if (onFrame)
            onFrame(*pane()->window());
    }
    // Called anew in each frame that enqueues this view, so a test changes the next frame's
    // records by changing what the hook reads. Left empty, the view is plain green.
    std::function<void(RhiMdiParentWindow&)> onFrame;
};

// Differs from a plain child in its answer to isStaffView(), by which the hover tests get a view
// that the staff toolbar can attach to.
class StaffView : public RhiChildWindow {
public:
    using RhiChildWindow::RhiChildWindow;
    bool isStaffView() override { return true; }
};

// Gives the tests an options object of their own, so that they can switch an option between two
// calls to the window.
class OptionsEngine : public RhiLocalGraphEngine {
public:
    const Options::OptionAttributes& mainOptions() override { return options; }
    Options::OptionAttributes options;
};

class OverlayWindow : public ::testing::Test {
protected:
    // Has to run before the first window exists, since Qt Quick picks its render loop from this
    // variable once.
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        RhiRenderLock::install(&lock);
        // The session is marked active before the engine is installed, so the window finds it
        // active from its construction on.
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        RhiVideoHost::install(&host);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        view.container = QRect(0, 0, kWidth, kHeight);
        // Both pane rectangles are the whole container, but the manager below gets a pane and a
        // session for index 0 alone. Index 1 therefore stands for a pane that does not exist.
        view.panes = { view.container, view.container };
        pane = std::make_unique<MultiRhiWindow>(window.get(), &view, &session);
        manager.panes = { pane.get(), nullptr };
        manager.sessions = { &session, nullptr };
        // The view is handed to the pane and not deleted by the fixture; the plain pointer must
        // not be used once the pane is reset.
        child = new RecordingChild(pane.get(), 1);
        child->setGeometry(QRect(0, 0, kWidth, kHeight));
    }

    void TearDown() override
    {
        // The window goes before the pane whose views it draws. The implicit order of destruction
        // would be the reverse, as the pane is declared after the window.
        window.reset();
        // The update mutex is held from here to the end of the function, so the generation changes
        // and the pane is destroyed under one lock. The lock object is a fixture member and so
        // outlives the locker.
        QMutexLocker locker(&lock.updateMutex());
        lock.bumpGeneration();
        pane.reset();
        RhiVideoHost::install(nullptr);
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
    }

    // Kept apart from SetUp() so that a test can add views, set the record hook and fill the
    // host's state before the window is first shown.
    void show()
    {
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    // Runs a frame (the grab synchronises) and lets the scene follow.
    QImage frame(const char* name = nullptr)
    {
        // The order matters: the grab runs the frame that fills the models, and the events after
        // it let the scene react. The returned image can therefore predate the new content, which
        // is why tests that look at pixels run one frame before the one they keep.
        const QImage image = window->grabOpaqueImage();
        QCoreApplication::processEvents();
        if (name)
            saveGrab(image, name);
        return image;
    }

    void waitMs(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        // Keeps the event loop running, so that timers which watch for a closed pop-up can fire
        // during the wait.
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Adds a video to pane 0. With drawnByWindow set it is the floating video, whose geometry the
    // window lays out itself; otherwise the given geometry stays in force and the control bar
    // follows it.
    FakeVideoView* addVideo(bool drawnByWindow, const QRect& geometry)
    {
        auto* video = new FakeVideoView(pane.get(), 12);
        video->setDrawnByWindow(drawnByWindow);
        video->setGeometry(geometry);
        return video;
    }

    // These are declared before the window and the pane, which use them by pointer, and so are
    // destroyed after them.
    RhiLocalRenderLock lock;
    OptionsEngine engine;
    FakeVideoHost host;
    FakePaneManager manager;
    FakeSession session;
    FakeParentView view;
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> pane;
    RecordingChild* child = nullptr;
};

} // namespace

TEST_F(OverlayWindow, RecordsBecomeModelContentAtTheEndOfTheFrame)
{
    bool withHint = true;
    // withHint is captured by reference, so clearing it further down changes what the next frame
    // records.
    child->onFrame = [&withHint](RhiMdiParentWindow& w) {
        w.addTextRecord(0, QPoint(), QStringLiteral("440 Hz"), nullptr, false, 0, QRect());
        if (withHint)
            w.addTextRecord(1, QPoint(40, 80), QStringLiteral("HINT TEXT"), nullptr, false, 0, QRect());
        LaneHeaderRecord lane;
        // A QRect made from two corners includes both: (10, 150) to (129, 169) is 120 wide and 20
        // high.
        lane.labelRect = QRect(QPoint(10, 150), QPoint(129, 169));
        lane.hasLabel = true;
        lane.labelText = QStringLiteral("Track 1");
        lane.isActive = true;
        w.addLaneHeaderRecord(lane);
    };
    show();
    // The first frame turns the records into model content, the second one draws it. A single
    // frame could return an image without the texts.
    frame();
    const QImage image = frame("overlay-window-records");
    TextOverlayModel* texts = window->textOverlayModel();
    ASSERT_EQ(texts->count(), 2);
    const QVariantMap readOut = texts->items()[0].toMap();
    EXPECT_EQ(readOut.value("text").toString(), "440 Hz");
    EXPECT_EQ(readOut.value("layout").toInt(), TextOverlayModel::BottomLeft);
    // The record carried an empty rectangle as its clip, and the entry comes back with the whole
    // pane.
    EXPECT_EQ(readOut.value("clipRect").toRectF(), QRectF(0, 0, kWidth, kHeight));
    const QVariantMap hint = texts->items()[1].toMap();
    EXPECT_EQ(hint.value("text").toString(), "HINT TEXT");
    EXPECT_EQ(hint.value("color").value<QColor>(), ColorTable::getQColor(2)) << "the style of list 1";
    ASSERT_EQ(window->laneHeaderModel(0)->lanes().size(), 1);
    // The lane was recorded by a view in pane 0, so the other pane's model must stay empty.
    EXPECT_TRUE(window->laneHeaderModel(1)->lanes().isEmpty());
    // Both records reach the scene: one text delegate each, one lane header.
    std::vector<QQuickItem*> pending { window->rootObject() };
    int delegates = 0;
    // Walks the visual tree with a stack of its own, because Repeater delegates are missing from
    // the QObject children. The order of the visits does not matter for a count.
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (item->objectName() == QLatin1String("textOverlay")
            || item->objectName() == QLatin1String("laneHeader"))
            ++delegates;
        for (QQuickItem* c : item->childItems())
            pending.push_back(c);
    }
    // Two text records and one lane give 2 + 1 delegates.
    EXPECT_EQ(delegates, 3);

    // The hint's glyphs in its colour over the green view, left of x 300.
    const QColor hintColor = ColorTable::getQColor(2);
    int glyphs = 0;
    // The hint was placed at (40, 80); the box takes in the rows 55 to 89 around that height. The
    // tolerance of 60 accepts glyph edges blended with the green.
    for (int y = 55; y < 90; ++y)
        for (int x = 40; x < 300; ++x)
            glyphs += near(image.pixelColor(x, y), hintColor, 60) ? 1 : 0;
    EXPECT_GT(glyphs, 20);

    // The next frame without the hint drops it; the read-out stays.
    withHint = false;
    // Records are collected afresh for each frame, so a text that is not recorded again disappears
    // without being removed.
    frame();
    ASSERT_EQ(texts->count(), 1);
    EXPECT_EQ(texts->items()[0].toMap().value("text").toString(), "440 Hz");

    // The view goes on recording the read-out; it is the window that leaves it out while the host
    // reports the option as off.
    host.cursorInfo = false;
    frame();
    EXPECT_EQ(texts->count(), 0) << "the read-out option is off";

    // Besides the texts, the reset drops the pane layout of the last frame: no visible panes and
    // an empty rectangle for pane 0.
    window->resetFrameRecords();
    EXPECT_TRUE(window->visiblePanes().empty());
    EXPECT_TRUE(window->paneRect(0).isEmpty());
}

TEST_F(OverlayWindow, FloatingVideoTakesTheRuleAndTheUsersSize)
{
    // The size of 10 by 10 is a throwaway value, which the window must replace with the frame's
    // rectangle.
    FakeVideoView* video = addVideo(true, QRect(0, 0, 10, 10));
    show();
    frame();
    frame("overlay-window-floating");
    PipOverlayModel* pip = window->pipOverlayModel(0);
    EXPECT_TRUE(pip->isVisible());
    EXPECT_EQ(pip->containerRect(), QRectF(0, 0, kWidth, kHeight));
    // An invalid QSizeF stands for no size chosen by the user, so the model's own rule decides.
    // The expected rectangle comes from the same static function, which keeps the test free of its
    // numbers.
    const QRectF expected
        = PipOverlayModel::frameRect(QRectF(0, 0, kWidth, kHeight), pip->margin(), QSizeF());
    EXPECT_EQ(pip->clipRect(), expected);
    EXPECT_EQ(window->floatingVideoSize(), expected.size()) << "kept once computed";
    // QRectF's right() is the edge after the last pixel, while QRect's corner is the last pixel
    // itself, hence the - 1. A frame from 100 to 400 becomes the pixels 100 to 399, still 300
    // wide.
    EXPECT_EQ(video->geometry(),
        QRect(QPoint(int(expected.x()), int(expected.y())),
            QPoint(int(expected.right()) - 1, int(expected.bottom()) - 1)));
    EXPECT_EQ(video->clipRect(), video->geometry());
    EXPECT_FALSE(video->resizing);

    // The frame's handles: the user's size for both panes and the option set.
    pip->beginResize(1);
    // The new size reaches the video and the host with the next frame, not within this call.
    pip->setSize(300, 100);
    frame();
    EXPECT_TRUE(video->resizing);
    EXPECT_EQ(video->resizeMode, 1);
    EXPECT_EQ(host.storedSize, QSizeF(300, 100));
    EXPECT_EQ(video->geometry().size(), QSize(300, 100));
    // Ending the resize is also passed on by a frame: the video keeps its resizing flag until
    // then.
    pip->endResize();
    frame();
    EXPECT_FALSE(video->resizing);

    // Neither content nor placeholder: no frame.
    video->content = false;
    frame();
    EXPECT_FALSE(pip->isVisible());
    // A placeholder is enough to bring the frame back while the content is still missing.
    video->placeholder = true;
    frame();
    EXPECT_TRUE(pip->isVisible());
    EXPECT_TRUE(pip->placeholder());

    // The maximized video fills the pane and hides the frame.
    video->setFillsPane(true);
    // The frame's model is hidden and the video gets the whole pane of 640 by 300, in place of the
    // user's 300 by 100.
    frame();
    EXPECT_FALSE(pip->isVisible());
    EXPECT_TRUE(window->paneVideoMaximized(0));
    EXPECT_EQ(video->geometry(), view.container);
}

TEST_F(OverlayWindow, VideoControlTiersFollowTheVideoSize)
{
    FakeVideoView* video = addVideo(false, QRect(0, 0, 400, 100));
    show();
    // Width and height count separately. 359 by 200 is compact for its width and 460 by 119 for
    // its height, while 500 by 200 is wide. 140 by 300 is too narrow for controls in spite of its
    // height, but 150 by 96 still has them. The compact flag is set even where the controls are
    // not available.
    const struct {
        QSize size;
        bool available, compact, wide;
    } cases[] = {
        { QSize(400, 100), true, true, false },
        { QSize(140, 300), false, true, false },
        { QSize(500, 200), true, false, true },
        { QSize(359, 200), true, true, false },
        { QSize(460, 119), true, true, false },
        { QSize(150, 96), true, true, false },
    };
    VideoControlsModel* controls = window->videoControlsModel(0);
    for (const auto& c : cases) {
        // The offset of 20 would expose a rectangle that carries the size but loses the position.
        video->setGeometry(QRect(QPoint(20, 0), c.size));
        frame();
        EXPECT_EQ(controls->videoRect(), QRectF(QPointF(20, 0), QSizeF(c.size))) << c.size.width();
        EXPECT_EQ(controls->available(), c.available) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(controls->compact(), c.compact) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(controls->wide(), c.wide) << c.size.width() << "x" << c.size.height();
    }
    video->content = false;
    frame();
    EXPECT_FALSE(controls->available()) << "no content, not maximized, no placeholder";
    // Losing its content takes the controls away, but the video remains the target of the pane's
    // requests.
    EXPECT_EQ(window->videoTarget(0), video);

    // Without an active document even the rectangle and the target are cleared, although the video
    // view still exists.
    host.active = false;
    frame();
    EXPECT_EQ(controls->videoRect(), QRectF()) << "no active document";
    EXPECT_EQ(window->videoTarget(0), nullptr);
}

TEST_F(OverlayWindow, TransportComesFromTheActiveDocument)
{
    addVideo(false, QRect(0, 0, 500, 200));
    // The host counts in frames, the model in seconds. At 0.01 s per frame the cursor at 150 reads
    // 1.5, the length of 1000 reads 10, and the selection from 100 to 200 reads 1 to 2.
    host.state.secondsPerFrame = 0.01;
    host.state.cursorFrame = 150;
    host.state.lengthFrames = 1000;
    host.state.selectionFirst = 100;
    host.state.selectionLast = 200;
    host.state.playing = true;
    host.state.previewAvailable = true;
    host.state.playbackSpeed = 1.25;
    host.state.hasVideo = true;
    host.state.trackOffsetText = QStringLiteral("0:02");
    show();
    frame();
    VideoControlsModel* controls = window->videoControlsModel(0);
    EXPECT_TRUE(controls->playing());
    EXPECT_TRUE(controls->previewAvailable());
    EXPECT_FALSE(controls->previewing());
    EXPECT_DOUBLE_EQ(controls->position(), 1.5);
    EXPECT_DOUBLE_EQ(controls->duration(), 10.0);
    EXPECT_DOUBLE_EQ(controls->selectionStart(), 1.0);
    EXPECT_DOUBLE_EQ(controls->selectionEnd(), 2.0);
    EXPECT_DOUBLE_EQ(controls->playbackSpeed(), 1.25);
    EXPECT_EQ(controls->offsetText(), "0:02");

    // First and last are now both 100. Plain conversion would give 1.0 for both ends; an empty
    // selection is reported as 0 instead.
    host.state.selectionLast = 100;
    // The offset text is still set in the host's state, so its absence in the model follows from
    // hasVideo alone.
    host.state.hasVideo = false;
    frame();
    EXPECT_EQ(controls->selectionStart(), 0.0) << "an empty selection reads 0 to 0";
    EXPECT_EQ(controls->selectionEnd(), 0.0);
    EXPECT_TRUE(controls->offsetText().isEmpty());
}

TEST_F(OverlayWindow, VideoRequestsSeekSkipStepAndMaximize)
{
    FakeVideoView* video = addVideo(false, QRect(0, 0, 500, 200));
    host.state.secondsPerFrame = 0.01;
    host.state.cursorFrame = 400;
    host.state.lastFrame = 999;
    show();
    frame();
    VideoControlsModel* controls = window->videoControlsModel(0);

    controls->skip(-1);
    controls->skip(1);
    // A direction of 0 moves nothing: five calls are made here, but the list below holds four
    // moves.
    controls->skip(0);
    // 0.015 s is 1.5 frames and becomes frame 2. The same time below zero must end at frame 0,
    // never at a negative one. The flag is passed through to the host, whereas skips pass false.
    controls->seek(0.015, true);
    controls->seek(-0.015, true);
    const std::vector<std::pair<int64_t, bool>> moves { { 0, false }, { 999, false }, { 2, true },
        { 0, true } };
    EXPECT_EQ(host.cursorMoves, moves)
        << "4 s back is frame 0; forward stops at the last frame; halves round up";

    // Steps go to the video view itself, while play and preview below are requests to the host.
    controls->step(1);
    controls->step(-1);
    EXPECT_EQ(video->steps, std::vector<int>({ 1, -1 }));
    controls->togglePlay();
    controls->togglePreview();
    EXPECT_EQ(host.plays, 1);
    EXPECT_EQ(host.previews, 1);

    EXPECT_FALSE(window->isVideoMaximized());
    // The state is kept as a placement in the host: the first toggle sets the maximized one, the
    // second has to restore the earlier one and not a fixed default.
    controls->toggleMaximized();
    EXPECT_EQ(host.placement, 5);
    EXPECT_TRUE(window->isVideoMaximized());
    controls->toggleMaximized();
    EXPECT_EQ(host.placement, 2) << "back to the placement set before";

    host.active = false;
    // Earlier moves are cleared, so that an empty list proves that both calls were dropped.
    host.cursorMoves.clear();
    window->seekVideo(false, 1.0);
    window->skipVideo(1);
    EXPECT_TRUE(host.cursorMoves.empty()) << "no active document";
}

TEST_F(OverlayWindow, VideoMenuKeepsTheBarUpUntilThePopupCloses)
{
    addVideo(false, QRect(0, 0, 500, 200));
    show();
    frame();
    VideoControlsModel* controls = window->videoControlsModel(0);
    // The position is rounded to whole pixels and not cut off: 10.4 becomes 10 and 20.6 becomes
    // 21.
    controls->showSpeedMenu(10.4, 20.6);
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0].first, 28);
    EXPECT_EQ(host.menus[0].second, QPoint(10, 21));
    // The flag is set as soon as the host reports the menu as shown. The fake opens no real
    // pop-up, so the window finds none during the wait and clears it.
    EXPECT_TRUE(controls->menuOpen());
    waitMs(300);
    EXPECT_FALSE(controls->menuOpen()) << "no pop-up open any more";

    // Another pop-up still open: the bar's menu counts as open until it closes.
    QMenu other;
    other.addAction(QStringLiteral("item"));
    // popup() returns at once, unlike exec(), so the test goes on with a real pop-up open.
    other.popup(QPoint(10, 10));
    controls->showMenu(5, 5);
    waitMs(300);
    EXPECT_TRUE(controls->menuOpen());
    other.close();
    waitMs(300);
    EXPECT_FALSE(controls->menuOpen());

    // The host still notes the request but answers that no menu came up, so there is nothing to
    // wait for.
    host.menuShown = false;
    controls->showMenu(1, 1);
    EXPECT_EQ(host.menus.back().first, 27);
    EXPECT_FALSE(controls->menuOpen()) << "not shown: cleared at once";

    // The count stays at 3: one speed menu and two calls of showMenu(). A pane without a video
    // does not reach the host at all.
    window->showVideoMenu(1, 27, 1, 1);
    EXPECT_EQ(host.menus.size(), 3u) << "pane 1 has no video";
}

TEST_F(OverlayWindow, HoverPicksTheVideoBarOrTheStaffToolbar)
{
    // The video takes x 300 to 599 at the top; the two staff views lie at the left, one above the
    // other with the border at y 150. No point belongs to two of them.
    addVideo(false, QRect(300, 0, 300, 150));
    auto* staffA = new StaffView(pane.get(), 20);
    staffA->setGeometry(QRect(0, 0, 200, 150));
    auto* staffB = new StaffView(pane.get(), 21);
    staffB->setGeometry(QRect(0, 150, 200, 150));
    show();
    frame();
    VideoControlsModel* controls = window->videoControlsModel(0);
    StaffToolbarModel* staff = window->staffToolbarModel();
    QSignalSpy barMoves(controls, &VideoControlsModel::pointerMoved);
    QSignalSpy staffMoves(staff, &StaffToolbarModel::pointerMoved);

    // Both functions get the same point, as for one pointer move, and each has to decide for
    // itself whether the point is its own.
    window->updateVideoControlsHover(QPointF(400, 50), true);
    window->updateStaffToolbarHover(QPointF(400, 50), true, false);
    EXPECT_TRUE(controls->hovered());
    EXPECT_EQ(barMoves.count(), 1);
    EXPECT_FALSE(staff->hovered());

    // Leaving the video clears the bar's hover with the same call that reports the new point; no
    // separate leave is needed.
    window->updateVideoControlsHover(QPointF(50, 50), true);
    window->updateStaffToolbarHover(QPointF(50, 50), true, false);
    EXPECT_FALSE(controls->hovered());
    EXPECT_TRUE(staff->hovered());
    EXPECT_TRUE(staff->available());
    EXPECT_EQ(staff->viewRect(), QRectF(0, 0, 200, 150));
    EXPECT_EQ(staffMoves.count(), 1);
    window->updateStaffToolbarHover(QPointF(60, 50), true, true);
    EXPECT_EQ(staffMoves.count(), 1) << "no pointer move while a button is held";

    // While its list is open the toolbar stays on its view.
    staff->setListOpen(true);
    // The point lies over the lower staff view. The open list keeps the toolbar on the upper one,
    // yet the hover is reported as gone.
    window->updateStaffToolbarHover(QPointF(50, 200), true, false);
    EXPECT_EQ(staff->viewRect(), QRectF(0, 0, 200, 150));
    EXPECT_FALSE(staff->hovered());
    staff->setListOpen(false);
    // The same point given again after the list has closed now moves the toolbar to the lower
    // view.
    window->updateStaffToolbarHover(QPointF(50, 200), true, false);
    EXPECT_EQ(staff->viewRect(), QRectF(0, 150, 200, 150));
    // A frame refreshes the toolbar without a pointer event and must not throw it back to another
    // view.
    frame();
    EXPECT_EQ(staff->viewRect(), QRectF(0, 150, 200, 150)) << "the frame keeps the held view";

    // With the inside flag false the point carries no meaning, so an empty one will do.
    window->updateStaffToolbarHover(QPointF(), false, false);
    EXPECT_FALSE(staff->hovered());
    QSignalSpy hide(staff, &StaffToolbarModel::hideRequested);
    window->hideStaffToolbar();
    EXPECT_EQ(hide.count(), 1);
}

TEST_F(OverlayWindow, GestureHelpFollowsTheOptionAndTheTarget)
{
    show();
    GestureHelpModel* help = window->gestureHelpModel();
    // The view is moved after the window is shown and no frame is run, so the target rectangle
    // must come from the view's geometry at the time of the call.
    child->setGeometry(QRect(20, 40, 200, 100));
    window->showSwipeHelp(child, 4, true);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->axis(), GestureHelpModel::kOmni);
    EXPECT_EQ(help->title(), "Two-finger swipe");
    EXPECT_EQ(help->targetRect(), QRectF(20, 40, 200, 100));
    window->hideGestureHelp();
    EXPECT_FALSE(help->isVisible());

    // The option is read when help is asked for, so switching it off takes effect at once. The
    // help was hidden just before, so any of the three calls that ignored the option would be
    // noticed.
    engine.options.showTouchGestureHelp = false;
    window->showSwipeHelp(child, 2, true);
    window->showSimplePinchHelp(false);
    window->showPinchHelp(true, true, true, false, false);
    EXPECT_FALSE(help->isVisible()) << "the option is off";
}

TEST_F(OverlayWindow, GestureTargetsComeFromTheDocumentUnderThePoint)
{
    // The document covers the whole window and names the green view as its child, so a hit on the
    // document and a hit on the view can be told apart later.
    FakeInputSession doc;
    doc.id = 7;
    doc.rect = QRect(0, 0, kWidth, kHeight);
    doc.child = child;
    FakeInputSessions sessions;
    sessions.sessions = { &doc };
    RhiInputSessions::install(&sessions);
    EXPECT_EQ(window->scrollTargetAt(QPoint(10, 10)), nullptr) << "no active document";
    // A document under the point is not enough: the lookup needs an active one as well. Both are
    // the same object from here on.
    sessions.active = &doc;
    EXPECT_EQ(window->scrollTargetAt(QPoint(10, 10)), static_cast<GestureView*>(child));
    // The single entry shows that the successful lookup activated the document, and that the
    // earlier one without a result did not.
    EXPECT_EQ(sessions.activated, std::vector<int>({ 7 }));
    // The point (10, 10) is still inside the document but now outside the view of 5 by 5, so there
    // is no target.
    child->setGeometry(QRect(0, 0, 5, 5));
    EXPECT_EQ(window->scrollTargetAt(QPoint(10, 10)), nullptr);
    // The sessions are local to this test and have to be uninstalled before they go out of scope.
    RhiInputSessions::install(nullptr);
}

namespace {

// A label atlas with one red label (kind 0, index 0) and a handle atlas
// that is blue but for its first texel row and column, which are yellow.
class FakeAtlases : public OverlayAtlases {
public:
    FakeAtlases()
        : labels(64, 64, QImage::Format_RGBA8888)
        , handles(32, 32, QImage::Format_RGBA8888)
    {
        // The red block of 20 by 10 in the corner is the area that labelEntryRect() reports for
        // kind 0; the two have to agree.
        labels.fill(Qt::transparent);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                labels.setPixelColor(x, y, Qt::red);
        handles.fill(Qt::blue);
        // One loop fills both the first column and the first row, as the image is square. A piece
        // cut from further inside is pure blue, so the colour on screen tells which texels were
        // used.
        for (int i = 0; i < 32; ++i) {
            handles.setPixelColor(0, i, Qt::yellow);
            handles.setPixelColor(i, 0, Qt::yellow);
        }
    }
    QImage rebuildLabelAtlas() override
    {
        // Counted so that the test can tell that the window asked for the atlas at all.
        ++rebuilds;
        return labels;
    }
    QImage labelAtlasImage() override { return labels; }
    // Kinds other than 0 have no entry and give an empty rectangle; the index is ignored.
    QRect labelEntryRect(int kind, int) override { return kind == 0 ? QRect(0, 0, 20, 10) : QRect(); }
    int labelGapBefore() override { return 2; }
    int labelGapAfter() override { return 2; }
    // An empty rectangle reports no change, so the atlas stays as it was handed out by the
    // rebuild.
    QRect takeLabelDirtyRect() override { return QRect(); }
    void resetLabelDynamicEntries() override { }
    QImage repaintHandleAtlas(double) override { return handles; }

    QImage labels;
    QImage handles;
    int rebuilds = 0;
};

} // namespace

TEST_F(OverlayWindow, AtlasPiecesAreDrawnOverThePanes)
{
    FakeAtlases atlases;
    // Installed before the window is shown, so that the atlases are there for its first frame.
    OverlayAtlases::install(&atlases);
    child->onFrame = [](RhiMdiParentWindow& w) {
        w.addAtlasEntry(QPoint(100, 100), 0, 0, QRect(0, 0, kWidth, kHeight));
        // Only the left half is inside the clip.
        w.addAtlasEntry(QPoint(200, 100), 0, 0, QRect(0, 0, 210, kHeight));
        // The piece of 16 by 16 starts at texel (8, 8), clear of the yellow row and column. It is
        // drawn at (300, 100), so the sample at (308, 108) hits its middle.
        w.addHandle(QPoint(300, 100), 8, 8, 16, 16, QRect(0, 0, kWidth, kHeight));
        // The rectangle is 21 wide, but the line drawn in it is thin and lies near the middle: the
        // checks below find yellow at x 411 and the green view again at x 413.
        w.addHandleLine(QRect(400, 100, 21, 30), QRect(0, 0, kWidth, kHeight), true, false, 0.5f);
    };
    show();
    frame();
    const QImage image = frame("overlay-window-atlas");
    // The atlases are local to the test, while the window lives on until TearDown(), so they are
    // uninstalled as soon as the last image is made.
    OverlayAtlases::install(nullptr);
    EXPECT_GE(atlases.rebuilds, 1);
    EXPECT_TRUE(near(image.pixelColor(110, 105), Qt::red)) << "a label atlas entry";
    // The second entry spans x 200 to 219 and its clip ends at x 209: the sample at 205 is drawn,
    // the one at 215 shows the view beneath.
    EXPECT_TRUE(near(image.pixelColor(205, 105), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(215, 105), QColor(0, 128, 0))) << "clipped off";
    EXPECT_TRUE(near(image.pixelColor(308, 108), Qt::blue)) << "a handle atlas piece";
    EXPECT_TRUE(near(image.pixelColor(411, 115), Qt::yellow))
        << "the handle line from the first texel column";
    EXPECT_TRUE(near(image.pixelColor(413, 115), QColor(0, 128, 0)));
    // The handle and the handle line make one record each; the two label entries are not among
    // them.
    EXPECT_EQ(window->handleSink().records().size(), 2u);
}
