// A real graph window with two panes, on the backend the test runs on:
// borders, selection band, child content, the QML scene over the panes, the
// graphics error overlay, export-area grabs and the layout under a busy
// update mutex.
#include "Panes/PaneDoubles.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Window/OverlayDataModel.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Rhi/Window/RhiRenderPause.h"
#include "Settings/Colors/ColorTable.h"
#include "Support/RhiTestWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace RhiTest;

namespace {
constexpr int kWidth = 240;
constexpr int kHeight = 120;
// Pane 0 is 0..117, the border 118 (outer), 119..121 (inner), 122 (outer), pane 1 123..239.
constexpr int kBorder = kWidth / 2 - 2;

// Joins the graph window, two panes and fake sessions into one scene whose pixel colours are known
// in advance. SetUp only builds it; a test calls show itself, so it can still change children or
// hold the mutex before the first frame.
class GraphWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        // The lock and the engine are installed for the whole process before the window and panes
        // are built, and TearDown takes them out only after both are gone.
        RhiRenderLock::install(&lock);
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        window = std::make_unique<RhiMdiParentWindow>(&manager);
        panes[0] = std::make_unique<MultiRhiWindow>(window.get(), &views[0], &sessions[0]);
        panes[1] = std::make_unique<MultiRhiWindow>(window.get(), &views[1], &sessions[1]);
        manager.panes = { panes[0].get(), panes[1].get() };
        manager.sessions = { &sessions[0], &sessions[1] };
        // The pane lists below copy these two rectangles, so the containers have to be set first.
        // Pane 1 starts at 118 + 5 = 123 and is 240 - 118 - 5 = 117 wide.
        views[0].container = QRect(0, 0, kBorder, kHeight);
        views[1].container = QRect(kBorder + 5, 0, kWidth - kBorder - 5, kHeight);
        views[0].panes = views[1].panes = { views[0].container, views[1].container };

        // The bitmap covers rows 0 to 59 of pane 0 and the solid child rows 60 to 119, so probes
        // at y = 30 and y = 90 tell the two apart.
        bitmap = new SolidBitmapChild(panes[0].get(), 1, Qt::blue);
        bitmap->setGeometry(QRect(0, 0, kBorder, 60));
        solid = new SolidRhiChild(panes[0].get(), 2, 0xFF00FF00u);
        solid->setGeometry(QRect(0, 60, kBorder, 60));
        back = new BackgroundChild(panes[1].get(), 1, 0xFF3050A0u);
        back->setGeometry(views[1].container);
        // Only pane 1 has a selection, from 20 to 60 counted from the pane's left edge, which is
        // 143 to 183 in the window.
        sessions[1].hasSelection = true;
        sessions[1].selectionStart = 20;
        sessions[1].selectionEnd = 60;
    }

    void TearDown() override
    {
        // The window goes before the panes it draws. Left to the fixture's destructor the order
        // would be the reverse, as the panes are declared after the window. A test may have reset
        // it already, which does no harm.
        window.reset();
        // Views go under the update mutex, as the engine removes them.
        QMutexLocker locker(&lock.updateMutex());
        lock.bumpGeneration();
        panes[0].reset();
        panes[1].reset();
        RhiGraphEngine::install(nullptr);
        RhiRenderLock::install(nullptr);
        // The failure flag is static and would otherwise carry over into the next test of the
        // process.
        RhiGraphicsFailure::s_failed.store(false);
    }

    // With rendering on, setRenderingEnabled also has to bring the window up, as show is called
    // only in the other branch.
    void show(bool rendering = true)
    {
        window->resize(kWidth, kHeight);
        if (rendering)
            window->setRenderingEnabled(true);
        else
            window->show();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(RhiTest::waitUntilExposed(*window));
    }

    QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    RhiLocalRenderLock lock;
    RhiLocalGraphEngine engine;
    FakePaneManager manager;
    FakeSession sessions[2];
    FakeParentView views[2];
    std::unique_ptr<RhiMdiParentWindow> window;
    std::unique_ptr<MultiRhiWindow> panes[2];
    SolidBitmapChild* bitmap = nullptr;
    SolidRhiChild* solid = nullptr;
    BackgroundChild* back = nullptr;
};
}

TEST_F(GraphWindow, TwoPanesWithBordersSelectionAndChildren)
{
    // The spy is connected before the window is shown, so that the first resize is counted too.
    QSignalSpy resized(window.get(), &RhiMdiParentWindow::resized);
    show();
    const QImage image = window->grabOpaqueImage();
    saveGrab(image, "graph-two-panes");
    // The probes below use window coordinates as pixel coordinates, which holds only when the grab
    // has exactly the window's size.
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(manager.layout, QRect(0, 0, kWidth, kHeight));
    EXPECT_TRUE(near(at(image, 60, 30), Qt::blue)) << "bitmap child";
    // The bitmap is white at (1, 1) but blue at (60, 30), so a picture drawn upside down fails
    // here.
    EXPECT_TRUE(near(at(image, 1, 1), Qt::white)) << "the bitmap is upright";
    EXPECT_TRUE(near(at(image, 60, 90), Qt::green)) << "RHI child";
    EXPECT_TRUE(near(at(image, kBorder, 60), QColor(0x80, 0x40, 0x00))) << "outer border";
    EXPECT_TRUE(near(at(image, kBorder + 2, 60), QColor(0xC0, 0xC0, 0xC0))) << "inner border";
    EXPECT_TRUE(near(at(image, kBorder + 4, 60), QColor(0x80, 0x40, 0x00))) << "outer border";
    const QColor band = ColorTable::toQColor(ColorTable::getColorWithAlpha(9));
    // The three probes lie 40, 80 and 10 pixels into pane 1: the first within the selection of 20
    // to 60, the others to the right and left of it, where the plain background must show.
    EXPECT_TRUE(near(at(image, kBorder + 5 + 40, 60), band)) << "selection band";
    EXPECT_TRUE(near(at(image, kBorder + 5 + 80, 60), QColor(0x30, 0x50, 0xA0))) << "child background";
    EXPECT_TRUE(near(at(image, kBorder + 5 + 10, 60), QColor(0x30, 0x50, 0xA0)));
    EXPECT_EQ(window->visiblePanes().size(), 2u);
    EXPECT_EQ(window->paneRect(1), views[1].container);
    QCoreApplication::processEvents();
    EXPECT_GE(resized.count(), 1);
    // Every seventh pixel in both directions is enough to find a translucent area; ASSERT stops at
    // the first one instead of reporting hundreds.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixelColor(x, y).alpha(), 255);
}

TEST_F(GraphWindow, QmlSceneIsDrawnOverThePanesAndLeftOutOfTheExportGrab)
{
    show();
    const QImage plain = window->grabOpaqueImage();
    window->showExportArea(QRect(10, 10, 50, 40));
    EXPECT_EQ(window->exportArea(), QRect(10, 10, 50, 40));
    const QImage tinted = window->grabOpaqueImage();
    saveGrab(tinted, "graph-export-overlay");
    // The area spans x 10 to 59 and y 10 to 49, so (30, 30) is inside and (100, 30) outside, both
    // in pane 0. The tolerance is 2 instead of 8 so that a faint tint still counts as a
    // difference.
    EXPECT_FALSE(near(at(tinted, 30, 30), at(plain, 30, 30), 2)) << "the overlay lies over the pane";
    EXPECT_TRUE(near(at(tinted, 100, 30), at(plain, 100, 30), 2));

    const QImage area = window->grabExportArea();
    saveGrab(area, "graph-export-area");
    EXPECT_EQ(area.size(), QSize(50, 40));
    EXPECT_EQ(area.devicePixelRatio(), 1.0);
    // Pixel (20, 20) of the cut-out is (30, 30) of the window, the very spot that was tinted in
    // the grab above.
    EXPECT_TRUE(near(at(area, 20, 20), Qt::blue)) << "no tint in the picture";
    ASSERT_NE(window->exportOverlay(), nullptr);
    EXPECT_TRUE(window->exportOverlay()->isVisible()) << "visible again afterwards";

    window->hideExportArea();
    // Hiding the overlay keeps the rectangle for a later grab; clearing it leaves nothing to grab,
    // and the result is a null image.
    EXPECT_EQ(window->exportArea(), QRect(10, 10, 50, 40));
    window->clearExportArea();
    EXPECT_TRUE(window->grabExportArea().isNull());
}

TEST_F(GraphWindow, MissingShaderShowsTheGraphicsError)
{
    // The hook runs when the child is initialised, so it has to be set before show. Its result is
    // dropped because only the failure raised by the request matters.
    solid->onInitialize = [] { (void)shaderFromCache(1); };
    show();
    window->grabOpaqueImage();
    // The first grab raises the failure; events are handled before the property is read, and the
    // second grab then shows the overlay.
    QCoreApplication::processEvents();
    EXPECT_TRUE(RhiGraphicsFailure::isFailed());
    EXPECT_TRUE(window->rootContext()->contextProperty(QStringLiteral("initErrorVisible")).toBool());
    const QImage image = window->grabOpaqueImage();
    saveGrab(image, "graph-init-error");
    // Black at 75 % over the last picture of the views.
    EXPECT_TRUE(near(at(image, 5, 5), QColor(0x00, 0x00, 0xFF / 4)));
    // A quarter of each channel is left: 0x30, 0x50 and 0xA0 become 12, 20 and 40. The probe is 77
    // pixels into pane 1, clear of the selection band.
    EXPECT_TRUE(near(at(image, 200, 110), QColor(0x30 / 4, 0x50 / 4, 0xA0 / 4)));
    auto* error = window->rootObject()->findChild<QObject*>(QStringLiteral("initError"));
    ASSERT_NE(error, nullptr);
    const QString text
        = error->children().isEmpty() ? QString() : error->children()[0]->property("text").toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Graphics initialization failed.")));
}

TEST_F(GraphWindow, LayoutWaitsWhileTheMainThreadHoldsTheUpdateMutex)
{
    lock.updateMutex().lock();
    show();
    // With a blocking lock in the layout this grab never returned.
    const QImage held = window->grabOpaqueImage();
    lock.updateMutex().unlock();
    EXPECT_EQ(manager.layouts, 0);
    EXPECT_TRUE(near(at(held, 60, 90), background())) << "no views without a layout";
    // The postponed layout is remembered: the flag stays set, and the next grab with a free mutex
    // does the layout exactly once.
    EXPECT_TRUE(window->resizedFlag());

    const QImage free = window->grabOpaqueImage();
    EXPECT_EQ(manager.layouts, 1);
    EXPECT_TRUE(near(at(free, 60, 90), Qt::green));
}

TEST_F(GraphWindow, DisabledRenderingDrawsNothingAndKeepsTheLayout)
{
    // The window is shown without ever enabling rendering, so the grab holds just the clear colour
    // and the manager is not asked for a layout.
    show(false);
    const QImage image = window->grabOpaqueImage();
    EXPECT_EQ(manager.layouts, 0);
    EXPECT_TRUE(near(at(image, 60, 90), background()));
    window->setRenderingEnabled(false);
    EXPECT_TRUE(window->isVisible()) << "never hidden";
}

TEST_F(GraphWindow, ResizeKeepingTheRatioLeavesTheHandleAtlas)
{
    show();
    // Late resize events of the first show are drawn away first.
    QElapsedTimer settle;
    settle.start();
    // At least one frame is drawn, then more until the flag stays down after a grab. Without this,
    // a late event could raise the flags again and blur what the resize below causes.
    do {
        QCoreApplication::processEvents();
        window->grabOpaqueImage();
    } while (window->renderThreadInitFlag() && settle.elapsed() < 5000);
    EXPECT_FALSE(window->resizedFlag());
    EXPECT_FALSE(window->renderThreadInitFlag());
    EXPECT_FALSE(window->handleAtlasFlag());
    // Only the width changes, to 260, while the device pixel ratio stays. The resize must raise
    // the init flag but not the one for the handle atlas.
    window->resize(kWidth + 20, kHeight);
    QElapsedTimer timer;
    timer.start();
    while (!window->renderThreadInitFlag() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(window->handleAtlasFlag());
    QImage image = window->grabOpaqueImage();
    // On a loaded machine the surface may take the new size a frame later.
    QElapsedTimer surface;
    surface.start();
    while (image.width() != kWidth + 20 && surface.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        image = window->grabOpaqueImage();
    }
    EXPECT_EQ(manager.layout, QRect(0, 0, kWidth + 20, kHeight));
    EXPECT_EQ(image.width(), kWidth + 20);
}

TEST_F(GraphWindow, RenderPausesNest)
{
    show();
    EXPECT_EQ(engine.fileOperations(), 0);
    {
        // The outer guard finds rendering on and switches it off, so it is the one that has to
        // switch it on again.
        RhiRenderPause outer;
        EXPECT_TRUE(outer.pausedRendering());
        EXPECT_FALSE(window->isRenderingEnabled());
        EXPECT_EQ(engine.fileOperations(), 1);
        {
            // The inner guard finds rendering already off. It only adds to the count of file
            // operations, and its end must not resume rendering under the outer guard.
            RhiRenderPause inner;
            EXPECT_FALSE(inner.pausedRendering());
            EXPECT_EQ(engine.fileOperations(), 2);
        }
        EXPECT_FALSE(window->isRenderingEnabled());
        EXPECT_EQ(engine.fileOperations(), 1);
    }
    EXPECT_TRUE(window->isRenderingEnabled());
    EXPECT_EQ(engine.fileOperations(), 0);

    window->setRenderingEnabled(false);
    {
        RhiRenderPause pause;
    }
    EXPECT_FALSE(window->isRenderingEnabled()) << "left off as it was";

    // Without a window the guard only counts.
    window.reset();
    {
        RhiRenderPause pause;
        EXPECT_FALSE(pause.pausedRendering());
        EXPECT_EQ(engine.fileOperations(), 1);
    }
    EXPECT_EQ(engine.fileOperations(), 0);
}

TEST_F(GraphWindow, ResizeBorderColourLightensTheHighlight)
{
    struct Case {
        QColor highlight;
        QColor expected;
    };
    const Case cases[] = {
        { Qt::black, QColor(110, 110, 110, 127) },
        { Qt::white, QColor(237, 237, 237, 127) },
        { QColor(0, 128, 255), QColor(110, 174, 237, 127) },
    };
    // The palette belongs to the whole application and is put back after the loop. EXPECT in the
    // loop does not return early, so a wrong colour cannot skip that.
    const QPalette saved = QGuiApplication::palette();
    for (const Case& c : cases) {
        QPalette palette = saved;
        palette.setColor(QPalette::Active, QPalette::Highlight, c.highlight);
        QGuiApplication::setPalette(palette);
        window->customUIChanged();
        EXPECT_EQ(window->resizeBorderOverlay()->color(), c.expected) << c.highlight.name().toStdString();
    }
    QGuiApplication::setPalette(saved);
    window->showResizeBorder(QRect(100, 0, 5, 120));
    EXPECT_TRUE(window->resizeBorderOverlay()->isVisible());
    EXPECT_EQ(window->resizeBorderOverlay()->clipRect(), QRectF(100, 0, 5, 120));
    window->hideResizeBorder();
    EXPECT_FALSE(window->resizeBorderOverlay()->isVisible());
}

TEST_F(GraphWindow, ProcessWidePointerFollowsTheWindow)
{
    EXPECT_EQ(RhiMdiParentWindow::instance(), window.get());
    window.reset();
    EXPECT_EQ(RhiMdiParentWindow::instance(), nullptr);
}

TEST(GraphWindowRatio, EqualWithinTwelveDigits)
{
    struct Case {
        double stored, current;
        bool same;
    };
    // The limit is relative to the value, not absolute. The differences are 5e-14 and 5e-13 of the
    // value for the near pairs, which pass, and 5e-12 for 2.0 + 1e-11, which does not.
    const Case cases[] = {
        { 1.0, 1.0, true },
        { 2.0, 2.0 + 1e-13, true },
        { 2.0, 2.0 + 1e-11, false },
        { 1.0, 1.5, false },
        { 1.5, 1.5 * (1 + 5e-13), true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RhiMdiParentWindow::sameDevicePixelRatio(c.stored, c.current), c.same)
            << c.stored << " " << c.current;
}

TEST_F(GraphWindow, ContinuousUpdatesTickTheEngineAndSwallowThreadRequests)
{
    show();
    QSignalSpy fromThread(window.get(), &RhiMdiParentWindow::requestUpdateFromThreadSignal);
    QSignalSpy continuous(window.get(), &RhiMdiParentWindow::continuousUpdateChanged);
    window->requestUpdateFromThread();
    EXPECT_EQ(fromThread.count(), 1);
    window->enableContinuousUpdates(true);
    EXPECT_EQ(continuous.count(), 1);
    // The same call that emitted the signal above must now be swallowed, so the count stays at 1.
    window->requestUpdateFromThread();
    EXPECT_EQ(fromThread.count(), 1) << "continuous updates draw anyway";
    QElapsedTimer timer;
    timer.start();
    // Ticks come from swapped frames, so the loop keeps asking for frames and handling events
    // until two have arrived or 5 s are over.
    while (engine.ticks() < 2 && timer.elapsed() < 5000) {
        // The scene drives the frames in this mode.
        window->QQuickWindow::update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_GE(engine.ticks(), 2) << "swapped frames tick the engine";
    window->enableContinuousUpdates(false);
}
