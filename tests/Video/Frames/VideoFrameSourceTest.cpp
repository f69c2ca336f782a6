/*
 * Checks the ways of getting pictures out of a video file: single stills by time, a run of frames
 * to the end of the file, and a timeline that joins pieces of files. Most tests share one numbered
 * clip, so a picture proves which frame it is by the number read from it. A grabber is opened
 * either for seeking or for sequential reading, and each mode answers only its own still method.
 * The remaining tests feed hand-made images to the conversion, the transform and the search for
 * black borders.
 */
#include "Video/Frames/VideoFrameSource.h"
#include "../Decode/NumberedClips.h"
#include "Video/Frames/CropDetector.h"
#include "Video/Frames/VideoFrameGrabber.h"
#include "Video/Store/VideoFileManager.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>

using namespace NumberedClips;

namespace {

class VideoFrameSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options)); // frames 0-74 at 30 fps
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip() { return q(s_dir->file("clip.mp4")); }

    static TestSupport::TempDir* s_dir;
};

TestSupport::TempDir* VideoFrameSourceTest::s_dir = nullptr;

} // namespace

TEST_F(VideoFrameSourceTest, StillsAtTimesShowTheirFrames)
{
    VideoFrameGrabber grabber;
    ASSERT_TRUE(grabber.open(clip(), true));
    EXPECT_EQ(grabber.frameSize(), QSize(kWidth, kHeight));
    // At 30 fps, 2.45 s is position 73.5, halfway between two frames, and the later one is
    // expected. The sequential form differs: it gives the frame on screen, so 1.01 s (30.3) is
    // still frame 30.
    const std::pair<double, int> cases[] = { { 0.0, 0 }, { 1.0, 30 }, { 37 / 30.0, 37 }, { 2.45, 74 } };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(readImageNumber(grabber.frameAtTime(QRect(), false, seconds, 0)), expected) << seconds;
    // The sequential form belongs to grabbers opened without seeking.
    EXPECT_TRUE(grabber.frameAtTimeSequential(QRect(), false, 1.0, 0).isNull());
}

TEST_F(VideoFrameSourceTest, SequentialStillIsFrameOnScreenAtTime)
{
    const std::pair<double, int> cases[] = { { 1.0, 30 }, { 1.01, 30 }, { 0.0, 0 }, { 99.0, 74 } };
    for (const auto& [seconds, expected] : cases) {
        // A new grabber for each case keeps the result independent of how far an earlier one has
        // read; the times do not rise throughout.
        VideoFrameGrabber grabber;
        ASSERT_TRUE(grabber.open(clip(), false));
        // The refused call must also leave the grabber fit for the sequential read that follows.
        EXPECT_TRUE(grabber.frameAtTime(QRect(), false, seconds, 0).isNull());
        EXPECT_EQ(readImageNumber(grabber.frameAtTimeSequential(QRect(), false, seconds, 0)), expected)
            << seconds;
    }
}

TEST_F(VideoFrameSourceTest, KeepAliveSourceEndsAtEndOfFile)
{
    VideoFrameSource source;
    ASSERT_TRUE(source.openFile(clip(), true));
    QImage image;
    double pts = 0;
    int count = 0;
    QElapsedTimer timer;
    timer.start();
    while (source.nextFrame(image, pts)) {
        // Comparing with the running count catches a skipped or repeated frame at the place where
        // it happens.
        ASSERT_EQ(readImageNumber(image), count);
        ++count;
    }
    EXPECT_EQ(count, 75);
    // The whole run takes less than one frame timeout, so the end was recognised as such and not
    // by waiting in vain for another frame.
    EXPECT_LT(timer.elapsed(), VideoFrameSource::kFrameTimeoutMs);
    // Still seekable after the end.
    ASSERT_TRUE(source.frameAt(0.5, image, pts));
    EXPECT_EQ(readImageNumber(image), 15);
}

TEST_F(VideoFrameSourceTest, TimelineFollowsBlocksAndSkipsMissingFiles)
{
    VideoFileManager store(48000);
    ASSERT_EQ(store.addFile(clip()), 0);
    // Each block holds its start, the file index and an offset that is added to a timeline
    // position to get the position in the file, in samples at 48000 per second. The first covers 0
    // to 24000, so it reads 48000 to 72000, or 1.0 to 1.5 s. The third starts at 32000 - 32000 = 0
    // and ends at 48000, a third of a second or ten frames.
    const std::vector<Block> blocks = {
        { 0, 0, 48000 }, // 0-0.5 s plays the file from 1.0 s: frames 30-44
        { 24000, 7, 0 }, // unknown file: skipped
        { 32000, 0, -32000 }, // 2/3-1 s plays the file from 0: frames 0-9
    };
    VideoFrameSource source;
    ASSERT_TRUE(source.setTimeline(&store, blocks, 48000));
    std::vector<int> numbers;
    std::vector<double> times;
    QImage image;
    double pts = 0;
    while (source.nextFrame(image, pts)) {
        numbers.push_back(readImageNumber(image));
        times.push_back(pts);
    }
    std::vector<int> expected;
    for (int n = 30; n <= 44; ++n)
        expected.push_back(n);
    for (int n = 0; n <= 9; ++n)
        expected.push_back(n);
    EXPECT_EQ(numbers, expected);
    ASSERT_EQ(times.size(), expected.size());
    EXPECT_NEAR(times.front(), 0.0, 1e-6);
    // Entry 15 is the first after the 15 frames of the first block. Its time is 32000 / 48000, so
    // times count along the timeline, with the skipped block left as a gap, and not within the
    // file.
    EXPECT_NEAR(times[15], 2 / 3.0, 1e-6);
    EXPECT_NEAR(times.back(), 2 / 3.0 + 9 / 30.0, 1e-6);
}

TEST_F(VideoFrameSourceTest, ImagesOfOddWidthsAndBadFrames)
{
    VideoFrameSource source;
    AVFrame* frame = av_frame_alloc();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 22;
    frame->height = 10;
    ASSERT_EQ(av_frame_get_buffer(frame, 0), 0);
    // Whole lines are filled, padding included, because linesize may exceed the width. Luma 235
    // with neutral chroma 128 is white in limited range, and the chroma planes have half the
    // height, 5 lines.
    memset(frame->data[0], 235, static_cast<size_t>(frame->linesize[0]) * 10);
    memset(frame->data[1], 128, static_cast<size_t>(frame->linesize[1]) * 5);
    memset(frame->data[2], 128, static_cast<size_t>(frame->linesize[2]) * 5);
    const QImage image = source.toImage(frame);
    ASSERT_EQ(image.size(), QSize(22, 10));
    // The last pixel of the last line shows that the conversion reaches the far corner.
    EXPECT_GT(qGray(image.pixel(21, 9)), 240);
    frame->width = 0;
    EXPECT_TRUE(source.toImage(frame).isNull());
    av_frame_free(&frame);
    EXPECT_TRUE(source.toImage(nullptr).isNull());

    VideoFrameGrabber grabber;
    // After a failed open the grabber can still be called and answers with an invalid size and a
    // null image.
    EXPECT_FALSE(grabber.open(q(s_dir->file("missing.mp4")), true));
    EXPECT_FALSE(grabber.frameSize().isValid());
    EXPECT_TRUE(grabber.frameAtTime(QRect(), false, 0, 0).isNull());
}

TEST(VideoFrameGrabber, TransformCropsMirrorsAndRotates)
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    EXPECT_TRUE(VideoFrameGrabber::transformImage(QImage(), QRect(), false, 0).isNull());
    EXPECT_TRUE(VideoFrameGrabber::transformImage(image, QRect(10, 10, 2, 2), false, 0).isNull());
    // A crop reaching beyond the image is cut down to it, whereas the one above, wholly outside,
    // gives a null image.
    EXPECT_EQ(VideoFrameGrabber::transformImage(image, QRect(-5, -5, 100, 100), false, 0), image);
    const QImage cropped = VideoFrameGrabber::transformImage(image, QRect(0, 0, 2, 1), false, 0);
    EXPECT_EQ(cropped.size(), QSize(2, 1));
    const QImage mirrored = VideoFrameGrabber::transformImage(image, QRect(), true, 0);
    // Mirroring moves column 0 to column 4 - 1 = 3.
    EXPECT_EQ(mirrored.pixel(3, 0), qRgb(255, 0, 0));
    const QImage turned = VideoFrameGrabber::transformImage(image, QRect(), false, -90); // 270
    EXPECT_EQ(turned.size(), QSize(2, 4));
    // A quarter turn anticlockwise takes the top left corner to the bottom left, which is row 3 of
    // the 2 x 4 result.
    EXPECT_EQ(turned.pixel(0, 3), qRgb(255, 0, 0));
    EXPECT_EQ(VideoFrameGrabber::transformImage(image, QRect(), false, 720), image);
    // Any angle: -315 turns as 45 does.
    const QImage slanted = VideoFrameGrabber::transformImage(image, QRect(), false, 45.0);
    // The slanted 4 x 2 image needs a box about (4 + 2) / 1.41 = 4.2 high.
    EXPECT_GT(slanted.height(), image.height());
    EXPECT_EQ(VideoFrameGrabber::transformImage(image, QRect(), false, -315.0), slanted);
}

TEST(CropDetector, FindsPictureInsideBlackBorders)
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the image is read and filled again.
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(20, 10), QPoint(179, 89)), QColor(200, 200, 200));
    }
    CropDetector detector;
    // Both corners belong to the rectangle, so it measures 160 x 80.
    EXPECT_EQ(detector.detectRect(image), QRect(QPoint(20, 10), QPoint(179, 89)));
    image.fill(Qt::black);
    // The same detector is used again, so a rectangle found earlier must not carry over to an
    // all-black image.
    EXPECT_FALSE(detector.detectRect(image).isValid());
    EXPECT_FALSE(detector.detectRect(QImage()).isValid());
}
