/*
 * Checks the arithmetic that places a picture in a view: fit, zoom, pan, rotation and the part of
 * the source that remains visible. The tests set up a VideoViewGeometry from two sizes, change it
 * through its fields or methods, and compare the result with values worked out by hand. Pan and
 * pointer positions are in device coordinates, which run from -1 to 1 across the view.
 */
#include "Video/View/VideoViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Sets the picture and view sizes and leaves zoom, pan, rotation and flags at their defaults.
VideoViewGeometry geometry(int vw, int vh, double w, double h)
{
    VideoViewGeometry g;
    g.videoWidth = vw;
    g.videoHeight = vh;
    g.viewSize = QSizeF(w, h);
    return g;
}
}

TEST(VideoViewGeometry, StoredZoomIsClampedByPlacement)
{
    // A docked view may not go below the fit, so 0.5 becomes 1, while a floating one may go down
    // to 0.01. The upper limit shown here is 100.
    struct Case {
        double stored;
        bool floating;
        double applied;
    } cases[] = { { 0.5, false, 1.0 }, { 0.5, true, 0.5 }, { 500.0, false, 100.0 }, { 0.001, true, 0.01 } };
    for (const Case& c : cases) {
        VideoViewGeometry g = geometry(1920, 1080, 640, 360);
        // Has to be set before the state is applied, because the lower zoom limit depends on it.
        g.floating = c.floating;
        g.applyViewState({ c.stored, 0.5, 0.5 });
        EXPECT_DOUBLE_EQ(g.zoom, c.applied) << c.stored << " floating " << c.floating;
    }
}

TEST(VideoViewGeometry, RotationWrapsAndSwapsTheFit)
{
    VideoViewGeometry g = geometry(1600, 900, 900, 1600);
    const std::pair<double, double> wraps[] = { { -90, 270 }, { 360, 0 }, { 725, 5 } };
    for (const auto& [in, out] : wraps) {
        g.setRotation(in);
        EXPECT_NEAR(g.rotation, out, 1e-9) << in;
    }
    // Lengths are measured in view heights: the view is 1 high and 900/1600 = 0.5625 wide, and the
    // fitted picture must reach both.
    g.setRotation(90);
    // A 16:9 picture turned a quarter fills a 9:16 view exactly.
    EXPECT_NEAR(g.fit() * g.rotatedWidth() / (900.0 / 1600.0), 1.0, 1e-9);
    EXPECT_NEAR(g.fit() * g.rotatedHeight(), 1.0, 1e-9);
}

TEST(VideoViewGeometry, FittedPictureCannotPanAndAZoomedOneStopsAtItsEdge)
{
    VideoViewGeometry g = geometry(1920, 1080, 640, 360);
    // Picture and view are both 16:9, so at zoom 1 nothing sticks out and the pan limit is 0.
    g.pan = QPointF(0.7, -0.3);
    g.clampPan();
    EXPECT_EQ(g.pan, QPointF(0, 0));
    // At zoom 2 the picture is twice the view, so half a view sticks out on either side. That is 1
    // in device coordinates, and 5 and -5 stop at 1 and -1.
    g.zoom = 2.0;
    g.pan = QPointF(5.0, -5.0);
    g.clampPan();
    EXPECT_NEAR(g.pan.x(), 1.0, 1e-9);
    EXPECT_NEAR(g.pan.y(), -1.0, 1e-9);
}

TEST(VideoViewGeometry, ViewStateRoundTripsThroughRotationAndMirroring)
{
    for (double rotation : { 0.0, 90.0, 180.0, 270.0 }) {
        for (bool mirrored : { false, true }) {
            VideoViewGeometry g = geometry(1280, 720, 800, 600);
            g.setRotation(rotation);
            g.mirrored = mirrored;
            // The centre must lie within the pan limits or clamping would move it. A quarter turn
            // is the tightest case: the picture is 337.5 pixels wide at the fit and 1012.5 at zoom
            // 3, so in an 800 pixel view the centre may run from 0.395 to 0.605.
            const VideoViewState state { 3.0, 0.4, 0.6 };
            g.applyViewState(state);
            const VideoViewState back = g.viewState();
            EXPECT_NEAR(back.zoom, 3.0, 1e-9);
            EXPECT_NEAR(back.centerX, 0.4, 1e-9) << rotation << mirrored;
            EXPECT_NEAR(back.centerY, 0.6, 1e-9) << rotation << mirrored;
        }
    }
}

TEST(VideoViewGeometry, VisiblePartOfTheFrame)
{
    VideoViewGeometry g = geometry(1600, 900, 1600, 900);
    EXPECT_EQ(g.visibleSourceRect(), QRect(0, 0, 1600, 900));
    g.zoom = 2.0;
    // Half of each side is visible, centred: (1600 - 800) / 2 = 400 and (900 - 450) / 2 = 225.
    EXPECT_EQ(g.visibleSourceRect(), QRect(400, 225, 800, 450));
    // Panned to the right edge of the picture.
    g.pan = QPointF(-1.0, 0.0);
    // A negative pan moves the picture left, which moves the visible part right, from 400 to 800.
    EXPECT_EQ(g.visibleSourceRect(), QRect(800, 225, 800, 450));
    EXPECT_TRUE(geometry(0, 0, 100, 100).visibleSourceRect().isNull());
}

TEST(VideoViewGeometry, WheelZoomKeepsThePointUnderThePointer)
{
    VideoViewGeometry g = geometry(1600, 900, 1600, 900);
    // One wheel notch is 120, so this is four notches, each a factor of 1.1: 1.4641 in total. The
    // pointer at (400, 225) is a quarter in from the left and from the top.
    g.wheelZoom(120 * 4, QPointF(400, 225));
    const double zoom = g.zoom;
    EXPECT_NEAR(zoom, std::pow(1.1, 4), 1e-9);
    // The picture point at the pointer: view (-0.5, 0.5) in device coordinates.
    const QPointF picture = g.transform().inverted().map(QPointF(-0.5, 0.5));
    EXPECT_NEAR(picture.x(), -0.5, 1e-6);
    EXPECT_NEAR(picture.y(), 0.5, 1e-6);
    // A wheel event of 0 in a floating frame zoomed below the fit brings it to 1.
    VideoViewGeometry small = geometry(1600, 900, 1600, 900);
    small.floating = true;
    small.zoom = 0.5;
    small.wheelZoom(0, QPointF(10, 10));
    EXPECT_DOUBLE_EQ(small.zoom, 1.0);
}

TEST(VideoViewGeometry, CropResizeKeepsThePictureSizeInPixels)
{
    VideoViewGeometry g = geometry(1600, 900, 800, 450);
    // In a frame 400 wide the fitted picture would be 225 pixels high, so the zoom has to double
    // to 2 to keep it at 450.
    g.resizeKeepingPicture(QSizeF(800, 450), 1.0, QPointF(0, 0), QSizeF(400, 450));
    // Half the width: the picture keeps its height in pixels, which more than covers the frame.
    EXPECT_NEAR(g.zoom * std::min((400.0 / 450.0) / g.rotatedWidth(), 1.0 / g.rotatedHeight()), 1.0, 1e-9);
    EXPECT_NEAR(g.pan.x(), 0.0, 1e-9);
}
