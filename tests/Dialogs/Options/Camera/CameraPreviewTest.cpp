/*
 * Checks the camera preview and the box that keeps a child at a fixed aspect ratio. Synthetic
 * two-coloured frames reach the preview directly or through a video sink, and the tests grab the
 * widget and probe single pixels to see how the frame was scaled, turned and mirrored. The preview
 * follows one sink at a time and drops its picture when that sink is replaced or detached. The box
 * is judged by the child's geometry alone.
 */
#include "Dialogs/Options/Camera/AspectRatioBox.h"
#include "Dialogs/Options/Camera/CameraPreviewWidget.h"

#include <QImage>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A synthetic camera frame: the left half red and the right half blue, or the top half red and
// the bottom half blue.
QVideoFrame splitFrame(QSize size, bool leftRight)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    if (leftRight) {
        painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
        // Taking the rest of the width, not half of it, leaves no unpainted column when the width
        // is odd.
        painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    } else {
        painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
        painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2, Qt::blue);
    }
    // Painting must be finished before the pixels are read from the image.
    painter.end();
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRX8888));
    // The frame's memory can be reached through bits only between map and unmap.
    frame.map(QVideoFrame::WriteOnly);
    // Rows are copied one at a time because the frame may pad its lines beyond width * 4 bytes.
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(
            frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(size.width()) * 4);
    frame.unmap();
    return frame;
}

// QWidget::grab renders the widget without it being on screen, so the tests need not show the
// preview.
QImage grab(CameraPreviewWidget& preview)
{
    return preview.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Allows a difference below 40 per channel, which absorbs scaling and colour conversion yet still
// tells red, blue and black apart.
bool near(QColor actual, QColor expected)
{
    return std::abs(actual.red() - expected.red()) < 40 && std::abs(actual.green() - expected.green()) < 40
        && std::abs(actual.blue() - expected.blue()) < 40;
}

class CameraPreviewTest : public ::testing::Test {
protected:
    CameraPreviewTest() { preview.resize(160, 90); }
    CameraPreviewWidget preview;
};

// A 320x180 frame halves exactly to 160x90, so there are no bars and the colours meet at x = 80.
// Mirroring must swap the two sides of the frame already shown.
TEST_F(CameraPreviewTest, FitsTheFrameAndMirrorsIt)
{
    preview.presentFrame(splitFrame(QSize(320, 180), true));
    QImage shot = grab(preview);
    EXPECT_TRUE(near(shot.pixelColor(20, 45), Qt::red));
    EXPECT_TRUE(near(shot.pixelColor(140, 45), Qt::blue));
    preview.setMirrored(true);
    shot = grab(preview);
    EXPECT_TRUE(near(shot.pixelColor(20, 45), Qt::blue));
    EXPECT_TRUE(near(shot.pixelColor(140, 45), Qt::red));
}

TEST_F(CameraPreviewTest, ARotatedFrameFitsWithBlackBars)
{
    preview.presentFrame(splitFrame(QSize(1280, 720), false));
    preview.setRotation(90);
    const QImage shot = grab(preview);
    // Turned a quarter clockwise and scaled by 90 / 1280: about 51 pixels wide and 90 high.
    EXPECT_TRUE(near(shot.pixelColor(10, 45), Qt::black));
    // About 51 of the 160 pixels are picture, leaving bars of roughly 55 on either side; x = 10
    // and x = 150 both lie in them.
    EXPECT_TRUE(near(shot.pixelColor(150, 45), Qt::black));
    // A clockwise quarter turn takes the top half to the right, so red is right of the centre at x
    // = 80 and blue is left of it.
    EXPECT_TRUE(near(shot.pixelColor(92, 45), Qt::red));
    EXPECT_TRUE(near(shot.pixelColor(68, 45), Qt::blue));
}

TEST_F(CameraPreviewTest, NoPictureShowsBlack)
{
    EXPECT_TRUE(near(grab(preview).pixelColor(20, 45), Qt::black));
    preview.presentFrame(splitFrame(QSize(320, 180), true));
    EXPECT_FALSE(preview.image().isNull());
    preview.presentFrame(QVideoFrame());
    EXPECT_TRUE(preview.image().isNull());
    EXPECT_TRUE(near(grab(preview).pixelColor(20, 45), Qt::black));
    // Detaching from the sink clears the picture as well.
    preview.presentFrame(splitFrame(QSize(320, 180), true));
    // No sink was being followed, so setting none changes nothing and the picture stays; it takes
    // detach to clear it.
    preview.setSink(nullptr);
    EXPECT_FALSE(preview.image().isNull());
    preview.detach();
    EXPECT_TRUE(preview.image().isNull());
    EXPECT_TRUE(near(grab(preview).pixelColor(20, 45), Qt::black));
}

TEST_F(CameraPreviewTest, FollowsOneSinkAtATime)
{
    QVideoSink sink;
    QVideoSink other;
    preview.setSink(&sink);
    sink.setVideoFrame(splitFrame(QSize(320, 180), true));
    EXPECT_FALSE(preview.image().isNull());
    // The same sink again keeps the picture.
    preview.setSink(&sink);
    EXPECT_FALSE(preview.image().isNull());
    // Switching sinks clears the picture at once, before the new sink has delivered anything.
    preview.setSink(&other);
    EXPECT_TRUE(preview.image().isNull());
    // Frames of a sink no longer followed do not arrive.
    sink.setVideoFrame(splitFrame(QSize(320, 180), true));
    EXPECT_TRUE(preview.image().isNull());
    other.setVideoFrame(splitFrame(QSize(320, 180), true));
    EXPECT_FALSE(preview.image().isNull());
}

// The child fills one side and is centred on the other. For 400x100 the width is 100 * 16 / 9 =
// 178 rounded, which leaves (400 - 178) / 2 = 111 on the left. For 200x200 the height 112.5 rounds
// to 113, and the top offset 43.5 is cut to 43.
TEST(AspectRatioBox, CentresTheChildAtItsRatio)
{
    const struct {
        QSize box;
        double ratio;
        QRect child;
    } cases[] = {
        { { 320, 240 }, 1920.0 / 1080.0, { 0, 30, 320, 180 } },
        { { 400, 100 }, 1920.0 / 1080.0, { 111, 0, 178, 100 } },
        { { 200, 200 }, 16.0 / 9.0, { 0, 43, 200, 113 } },
        { { 300, 300 }, 0.5, { 75, 0, 150, 300 } },
    };
    for (const auto& c : cases) {
        AspectRatioBox box;
        auto* child = new QWidget;
        box.setChild(child);
        box.resize(c.box);
        // Set after the resize, so setRatio has to lay the child out again by itself.
        box.setRatio(c.ratio);
        EXPECT_EQ(child->geometry(), c.child) << c.box.width() << "x" << c.box.height();
        // The box becomes the parent, and so the child made with new is deleted with it.
        EXPECT_EQ(child->parentWidget(), &box);
    }
}

// Rejected values leave the current ratio in place, here the 16:9 a new box starts with.
TEST(AspectRatioBox, IgnoresRatiosOfZeroOrLess)
{
    AspectRatioBox box;
    box.setRatio(0.0);
    box.setRatio(-2.0);
    EXPECT_DOUBLE_EQ(box.ratio(), 16.0 / 9.0);
}

} // namespace
