// The pane's per-frame bookkeeping on the Null backend: what it enqueues,
// its selection bands, the bitmap children's uploads and image rotation,
// the pane-filling mode, rulers and child lifetimes.
#include "Panes/PaneDoubles.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Viewport/RhiSetViewport.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Support/NullRhi.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace RhiTest;

namespace {
// What the code under test wrote to the message handler.
QStringList warnings;

class Pane : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<RhiMdiParentWindow>(nullptr);
        window->resize(200, 100);
        session.rect = QRect(0, 0, 200, 100);
        view.container = session.rect;
        pane = std::make_unique<MultiRhiWindow>(window.get(), &view, &session);
    }

    // One frame of the pane with a fresh draw list.
    void frame()
    {
        renderer.dropFrame();
        RhiRenderContext ctx = null.context();
        ctx.renderer = &renderer;
        pane->synchronizeRenderThread(ctx);
        ctx.resourceUpdates->release();
    }

    int viewportCount() const
    {
        int n = 0;
        for (RhiDrawable* d : renderer.drawList())
            n += dynamic_cast<RhiSetViewport*>(d) != nullptr;
        return n;
    }

    // Left and right edge of a background record in pane pixels.
    std::pair<double, double> recordX(int index) const
    {
        const LineSinkRecord& r = pane->backgroundSink().recordList()[size_t(index)];
        return { (r.left + 1.0) * 100.0, (r.right + 1.0) * 100.0 };
    }

    NullRhi null;
    RhiRenderer renderer { nullptr };
    std::unique_ptr<RhiMdiParentWindow> window;
    FakeSession session;
    FakeParentView view;
    std::unique_ptr<MultiRhiWindow> pane;
};
}

TEST_F(Pane, EmptyPaneEnqueuesItsViewportAndItsTwoSinks)
{
    frame();
    const auto& list = renderer.drawList();
    ASSERT_EQ(list.size(), 3u);
    auto* viewport = dynamic_cast<RhiSetViewport*>(list[0]);
    ASSERT_NE(viewport, nullptr);
    EXPECT_EQ(viewport->viewport(), QRectF(0, 0, 200, 100));
    EXPECT_EQ(list[1], static_cast<const RhiDrawable*>(&pane->backgroundSink()));
    EXPECT_EQ(list[2], static_cast<const RhiDrawable*>(&pane->atlasSink()));
    EXPECT_EQ(session.sliderClears, 1);
}

TEST_F(Pane, ViewportsUseTheBottomLeftOrigin)
{
    auto* child = new SolidRhiChild(pane.get(), 1, 0xFF00FF00u);
    child->setGeometry(QRect(10, 20, 30, 40));
    frame();
    // y = H - 1 - y2 = 100 - 1 - 59.
    EXPECT_EQ(pane->viewportFor(child->geometry()), QRectF(10, 40, 30, 40));
    EXPECT_EQ(viewportCount(), 2);
    EXPECT_TRUE(child->sink.isQueuedThisFrame());
}

TEST_F(Pane, ContainerSelectionBands)
{
    struct Case {
        double start, end;
        bool band;
        double left, right;
    };
    const Case cases[] = {
        { 20, 60, true, 20, 60 },
        { 30, 30, true, 30, 30 }, // the container rule only needs start' < x2 and round(end) >= 1
        { 250, 300, false, 0, 0 }, // starts right of the container
        { -40, 0.4, false, 0, 0 }, // ends before the first column
        { -40, 50, true, 0, 50 }, // clipped on the left
        { 150, 400, true, 150, 199 }, // clipped on the right
    };
    for (const Case& c : cases) {
        session.hasSelection = true;
        session.selectionStart = c.start;
        session.selectionEnd = c.end;
        frame();
        ASSERT_EQ(pane->backgroundSink().recordCount(), c.band ? 1 : 0) << c.start << " " << c.end;
        if (c.band) {
            EXPECT_NEAR(recordX(0).first, c.left, 1e-3) << c.start;
            EXPECT_NEAR(recordX(0).second, c.right, 1e-3) << c.start;
        }
    }
}

TEST_F(Pane, ChildSelectionSpans)
{
    auto* child = new BackgroundChild(pane.get(), 1, 0xFF102030u);
    child->setGeometry(QRect(100, 0, 50, 100));
    child->band = true;
    struct Case {
        double start, end;
        int bands;
    };
    const Case cases[] = { { 10, 10, 0 }, { 20, 10, 0 }, { 60, 80, 0 }, { 10, 30, 1 }, { -5, 80, 1 } };
    for (const Case& c : cases) {
        child->span = { c.start, c.end };
        frame();
        EXPECT_EQ(pane->backgroundSink().recordCount(), 1 + c.bands) << c.start << " " << c.end;
    }
    child->span = { -5, 80 };
    frame();
    EXPECT_NEAR(recordX(1).first, 100, 1e-3);
    EXPECT_NEAR(recordX(1).second, 150, 1e-3) << "clipped to the child's right edge";
}

TEST_F(Pane, SelectionBandsDoNotPileUpInFramesThatWereNotUploaded)
{
    auto* child = new BackgroundChild(pane.get(), 1, 0xFF102030u);
    child->setGeometry(QRect(0, 0, 200, 100));
    session.hasSelection = true;
    // A moving selection and no upload between the frames, as when the update mutex was busy.
    for (int i = 0; i < 4; ++i) {
        session.selectionStart = 10 + i;
        session.selectionEnd = 20 + i;
        frame();
    }
    EXPECT_EQ(pane->backgroundSink().recordCount(), 2);
    EXPECT_NEAR(recordX(1).first, 13, 1e-3);
}

TEST_F(Pane, UnchangedFrameUploadsNothing)
{
    auto* child = new BackgroundChild(pane.get(), 1, 0xFF102030u);
    child->setGeometry(QRect(0, 0, 200, 100));
    session.hasSelection = true;
    session.selectionStart = 10;
    session.selectionEnd = 20;
    const auto uploadedByFrame = [this] {
        frame();
        const quint64 before = RhiResources::dynamicBytesUploaded();
        QRhiResourceUpdateBatch* batch = null.rhi()->nextResourceUpdateBatch();
        for (RhiDrawable* drawable : renderer.drawList())
            drawable->upload(batch);
        batch->release();
        return RhiResources::dynamicBytesUploaded() - before;
    };
    EXPECT_GT(uploadedByFrame(), 0u);
    EXPECT_EQ(uploadedByFrame(), 0u);
    session.selectionEnd = 30;
    EXPECT_GT(uploadedByFrame(), 0u) << "a moved band is uploaded";
}

TEST_F(Pane, BitmapChildUploadsAndRotatesItsImages)
{
    auto* child = new SolidBitmapChild(pane.get(), 1, Qt::blue);
    child->setGeometry(QRect(0, 0, 50, 40));
    frame();
    EXPECT_EQ(child->paints, 1);
    EXPECT_FALSE(child->isUploadPending());
    EXPECT_EQ(child->uploadIndex(), 0);
    EXPECT_EQ(child->nextIndex(), 1);
    ASSERT_EQ(pane->atlasSink().records().size(), 1u);
    frame();
    EXPECT_EQ(child->paints, 1) << "painted only when its content changed";

    // An upload that does not fit stays pending, and no update outside the texture is asked for;
    // a new paint takes the next image.
    child->setClipRect(QRect(180, 80, 50, 40));
    child->update();
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    frame();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(child->isUploadPending());
    EXPECT_EQ(child->uploadIndex(), 1);
    child->update();
    frame();
    EXPECT_TRUE(child->isUploadPending());
    EXPECT_EQ(child->uploadIndex(), 2) << "the newest image is the one to upload";
    EXPECT_EQ(child->nextIndex(), 0);
    child->setClipRect(QRect(0, 0, 50, 40));
    frame();
    EXPECT_FALSE(child->isUploadPending());
}

TEST_F(Pane, ResizingRecreatesTheAtlasAndRepaintsBitmapChildren)
{
    auto* child = new SolidBitmapChild(pane.get(), 1, Qt::blue);
    child->setGeometry(QRect(0, 0, 50, 40));
    frame();
    EXPECT_EQ(pane->atlasSink().textureWidth(), 200);
    session.rect = QRect(0, 0, 120, 100);
    pane->setRect(session.rect);
    frame();
    EXPECT_EQ(pane->atlasSink().textureWidth(), 120);
    EXPECT_EQ(child->paints, 2);
    EXPECT_FALSE(child->isUploadPending());
}

TEST_F(Pane, PaneFillingChildSuppressesThePaneUntilCleared)
{
    auto* child = new SolidRhiChild(pane.get(), 1, 0xFF00FF00u);
    child->setGeometry(QRect(0, 0, 200, 100));
    child->setFillsPane(true);
    frame();
    EXPECT_TRUE(renderer.drawList().empty());
    child->setFillsPane(false);
    frame();
    EXPECT_FALSE(pane->needsRectTables());
    EXPECT_EQ(renderer.drawList().size(), 5u); // pane viewport, two sinks, child viewport and drawable
}

TEST_F(Pane, RulersOutsideTheAxisGetTheirCoordinateButNoLine)
{
    auto* child = new BackgroundChild(pane.get(), 1, 0xFF102030u);
    child->setGeometry(QRect(0, 0, 200, 100));
    child->axis = 0;
    session.axisLength = 100;
    session.lists[0] = { RhiPaneRuler { 40.0, {} }, RhiPaneRuler { 140.0, {} } };
    session.lists[1] = { RhiPaneRuler { 60.0, {} } };
    frame();
    EXPECT_EQ(session.lists[0][1].axisCoordinates.value(0, -1), 140);
    EXPECT_EQ(session.lists[0][0].axisCoordinates.value(0, -1), 40);
    EXPECT_EQ(pane->rulerSink().recordCount(), 2);
    const auto& list = renderer.drawList();
    EXPECT_EQ(list.back(), static_cast<const RhiDrawable*>(&pane->rulerSink()));
}

TEST_F(Pane, RulerLinesFollowTheirFrequencyAndStayOutOfChildrenShorterThanTheAxis)
{
    auto* view = new BackgroundChild(pane.get(), 1, 0xFF102030u);
    view->setGeometry(QRect(0, 0, 150, 100));
    view->axis = 0;
    // A strip below the view that keeps axis 0 for rulers of its own.
    auto* strip = new BackgroundChild(pane.get(), 2, 0xFF102030u);
    strip->setGeometry(QRect(150, 0, 50, 20));
    strip->axis = 0;
    session.axisLength = 100;
    session.lists[1] = { RhiPaneRuler { 40.0, {} } };
    frame();
    ASSERT_EQ(pane->rulerSink().recordCount(), 1) << "one line, in the view alone";
    const LineSinkRecord before = pane->rulerSink().recordList().front();

    // A ruler dragged or an axis zoomed: the next frame draws the line at its new place.
    session.lists[1].front().frequency = 70.0;
    frame();
    ASSERT_EQ(pane->rulerSink().recordCount(), 1);
    const LineSinkRecord after = pane->rulerSink().recordList().front();
    // 30 pixels of the 100-pixel-high pane, in normalised device coordinates.
    EXPECT_NEAR(std::abs(after.y0 - before.y0), 30.0 * 2.0 / 100.0, 1e-4);
}

TEST_F(Pane, ChildrenByIdAndLifetimes)
{
    auto* first = new BackgroundChild(pane.get(), 5, 0);
    auto* second = new BackgroundChild(pane.get(), 5, 0);
    auto* low = new BackgroundChild(pane.get(), 2, 0);
    pane->addChildWindow(low);
    EXPECT_EQ(pane->children().size(), 3u) << "no duplicates";
    pane->sortChildWindowsById();
    EXPECT_EQ(pane->children()[0], low);
    EXPECT_EQ(pane->childWindowById(5), first);
    delete first;
    EXPECT_EQ(pane->childWindowById(5), second);
    QPointer<RhiChildWindowInput> input = second->input();
    pane.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(input.isNull()) << "the input goes with its child";
}

TEST_F(Pane, AbortedInputAcceptsButIgnoresContextMenus)
{
    struct CountingChild : RhiChildWindow {
        using RhiChildWindow::RhiChildWindow;
        void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
        int menus = 0;
    };
    auto* child = new CountingChild(pane.get(), 1);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
    EXPECT_TRUE(child->input()->event(&event));
    EXPECT_EQ(child->menus, 1);
    child->input()->setAborted();
    QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(1, 1));
    EXPECT_TRUE(child->input()->event(&again));
    EXPECT_TRUE(again.isAccepted());
    EXPECT_EQ(child->menus, 1);
}

TEST_F(Pane, MouseEventsGoToTheParentView)
{
    QEvent leave(QEvent::Leave);
    EXPECT_TRUE(pane->event(&leave));
    EXPECT_EQ(view.events, 1);
}

// A view gives the places of its context menus and tool tips in device pixels, as its events give
// the pointer's; on the screen each lies where the window shows that pixel, at every display scale.
TEST_F(Pane, AViewsPointMapsToTheScreenWhereTheWindowShowsItAtAnyScale)
{
    window->setPosition(100, 50);
    const double ratio = window->devicePixelRatio();
    const auto device = [ratio](int logical) { return int(std::lround(logical * ratio)); };
    auto* child = new BackgroundChild(pane.get(), 1, 0);
    // 40 logical pixels from the window's left and 20 from its top.
    child->setGeometry(QRect(device(40), device(20), device(100), device(50)));
    EXPECT_EQ(child->mapToGlobal(QPoint(device(10), device(5))), window->mapToGlobal(QPoint(50, 25)))
        << "at a device pixel ratio of " << ratio;
}
