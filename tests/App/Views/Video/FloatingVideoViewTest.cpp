// The floating placements of a document window's video in the program's main window: at the
// default placement the picture floats in the top-right corner of its pane at a third of the
// pane's width, above the other views, in a frame whose corner the user drags to resize it; at
// the maximized placement the picture fills the pane. Run on OpenGL and (as App.Vulkan.*) on
// Vulkan.
#include "DocumentVideoRender.h"
#include "Rhi/Overlay/OverlayRecords.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "TestSupport/PointerLock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace DocumentVideo;

class DocumentVideoRenderFloating : public DocumentVideoRender {
protected:
    RhiMdiParentWindow* graph() { return window->documentPanes()->graphWindow(); }

    // The floating video's rectangle in device pixels for a frame size in logical pixels: pinned
    // to the top-right corner of the pane, inset by the frame's margin.
    QRect floatingRect(QSizeF size)
    {
        RhiMdiParentWindow* g = graph();
        const double r = g->storedDevicePixelRatio();
        const QRectF pane = OverlayRecords::toLogical(g->paneRect(0), r);
        const double m = g->pipOverlayModel(0)->margin();
        const double x = pane.x() + pane.width() - m - size.width();
        const double y = pane.y() + m;
        return QRect(QPoint(int(x * r), int(y * r)),
            QPoint(int((x + size.width()) * r) - 1, int((y + size.height()) * r) - 1));
    }

    // A third of the pane's width at 16:9, in logical pixels.
    QSizeF defaultSize()
    {
        const QRectF pane
            = OverlayRecords::toLogical(graph()->paneRect(0), graph()->storedDevicePixelRatio());
        return QSizeF(pane.width() / 3.0, pane.width() / 3.0 * 9.0 / 16.0);
    }

    // Drags with the left button held from one logical point of the graph window to another.
    void drag(QPointF from, QPointF to)
    {
        QWindow* w = graph();
        const int steps = 8;
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int i = 1; i <= steps; ++i) {
            const QPointF p = from + (to - from) * (double(i) / steps);
            QTest::mouseMove(w, p.toPoint());
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to.toPoint());
        QCoreApplication::processEvents();
    }
};

TEST_F(DocumentVideoRenderFloating, TheDefaultPlacementFloatsThePictureInTheTopRightOfThePane)
{
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.videoPlacement = 0;
    // Hidden video view: opening a video shows it.
    layout.windowVisibility &= ~(1u << 11);
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr) << "the video view is made and bound although the layout gives it no room";
    EXPECT_NE(layout.windowVisibility & (1u << 11), 0u) << "a document with video shows its video view";
    EXPECT_TRUE(view->isDrawnByWindow());
    EXPECT_FALSE(view->fillsPane());

    const QRect expected = floatingRect(defaultSize());
    EXPECT_TRUE(waitFor([&] { return view->geometry() == expected; }))
        << "the view lies at " << view->geometry().x() << "," << view->geometry().y() << " "
        << view->geometry().width() << "x" << view->geometry().height() << ", not " << expected.x() << ","
        << expected.y() << " " << expected.width() << "x" << expected.height();
    PipOverlayModel* frame = graph()->pipOverlayModel(0);
    EXPECT_TRUE(waitFor([&] { return frame->isVisible(); })) << "the frame is shown around the picture";
    EXPECT_FALSE(frame->placeholder());

    // Drawn above the views of the pane: the picture of frame 45 reads back from the grab.
    seekTo(1.5);
    const bool shown = waitFor([&] { return shownNumberIn(expected) == 45; }, 10000);
    if (!shown)
        lastGrab.save("/tmp/app-video-floating.png");
    EXPECT_TRUE(shown) << "shows " << shownNumberIn(expected) << " (grab in /tmp/app-video-floating.png)";
}

TEST_F(DocumentVideoRenderFloating, TheMaximizedPlacementFillsThePane)
{
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.videoPlacement = 5;
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->fillsPane());
    const QRect pane = graph()->paneRect(0);
    ASSERT_FALSE(pane.isEmpty());
    EXPECT_TRUE(waitFor([&] { return view->geometry() == pane; })) << "the view covers the whole pane";
    // Frame 45 (not 0, whose blocks are all dark) shows the picture is there.
    seekTo(1.5);
    EXPECT_TRUE(waitFor([&] { return shownNumber(*view) == 45; }, 10000)) << "shows " << shownNumber(*view);
    EXPECT_TRUE(graph()->paneVideoMaximized(0));
    EXPECT_FALSE(graph()->pipOverlayModel(0)->isVisible()) << "no floating frame around a maximized video";

    // Beside the fitted picture the pane draws nothing of its own: the strip left of it is even.
    const QImage image = graph()->grabOpaqueImage();
    const double s = std::min(double(pane.width()) / kWidth, double(pane.height()) / kHeight);
    const int left = pane.x() + (pane.width() - int(kWidth * s)) / 2;
    ASSERT_GT(left - pane.x(), 20) << "the pane is wider than the picture";
    const QRgb first = image.pixel(pane.x() + 2, pane.y() + 2);
    int uneven = 0;
    for (int y = pane.y() + 2; y < pane.bottom() - 2; y += 7)
        for (int x = pane.x() + 2; x < left - 2; x += 5)
            uneven += image.pixel(x, y) != first ? 1 : 0;
    EXPECT_EQ(uneven, 0) << "pixels of other views beside the maximized picture";

    // Leaving the maximized placement returns to the one before it, the floating one.
    graph()->toggleVideoMaximized();
    EXPECT_EQ(layout.videoPlacement, 0);
    const QRect floating = floatingRect(defaultSize());
    EXPECT_TRUE(waitFor([&] { return view->geometry() == floating && !view->fillsPane(); }));
    EXPECT_TRUE(waitFor([&] { return shownNumberIn(floating) == 45; }))
        << "shows " << shownNumberIn(floating);
    EXPECT_FALSE(graph()->paneVideoMaximized(0));
}

TEST_F(DocumentVideoRenderFloating, DraggingTheFrameCornerResizesThePictureAndTheSizeIsKept)
{
    TestSupport::PointerLock pointer;
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    layout.videoPlacement = 0;
    start();
    VideoViewRhi* view = openClip();
    ASSERT_NE(view, nullptr);
    PipOverlayModel* frame = graph()->pipOverlayModel(0);
    const QSizeF before = defaultSize();
    ASSERT_TRUE(waitFor([&] { return frame->isVisible() && view->geometry() == floatingRect(before); }));
    seekTo(1.5);
    ASSERT_TRUE(waitFor([&] { return shownNumber(*view) == 45; }, 10000));

    // The corner handle sits at the frame's bottom-left; the top-right corner stays where it is.
    const QRectF initial = frame->clipRect();
    const QPointF corner(initial.left() + 2, initial.bottom() - 2);
    drag(corner, corner + QPointF(-120, 40));
    // The corner keeps the frame's aspect and takes the larger of the two moves.
    const QSizeF after(before.width() + 120, (before.width() + 120) * before.height() / before.width());
    const QSizeF stored = graph()->floatingVideoSize();
    EXPECT_NEAR(stored.width(), after.width(), 1.0);
    EXPECT_NEAR(stored.height(), after.height(), 1.0);
    EXPECT_NEAR(layout.videoOverlayWidth, stored.width(), 1e-9) << "the size goes into the settings";
    EXPECT_NEAR(layout.videoOverlayHeight, stored.height(), 1e-9);

    const QRect resized = floatingRect(stored);
    EXPECT_TRUE(waitFor([&] { return view->geometry() == resized; }))
        << "the view is " << view->geometry().width() << "x" << view->geometry().height() << ", not "
        << resized.width() << "x" << resized.height();
    EXPECT_EQ(resized.right(), floatingRect(before).right());
    EXPECT_EQ(resized.top(), floatingRect(before).top());
    EXPECT_TRUE(waitFor([&] { return shownNumber(*view) == 45; })) << "shows " << shownNumber(*view);

    // Through another placement and back, the frame keeps the user's size.
    graph()->toggleVideoMaximized();
    ASSERT_TRUE(waitFor([&] { return view->geometry() == graph()->paneRect(0); }));
    graph()->toggleVideoMaximized();
    EXPECT_TRUE(waitFor([&] { return view->geometry() == resized; }));
    EXPECT_EQ(graph()->floatingVideoSize(), stored);
}

} // namespace
