/*
 * Checks that thumbnails asked for by frame number arrive asynchronously, scaled to one tile size,
 * in a bounded cache. The fixture writes two numbered clips and a text file once for the whole
 * suite, while each test gets a fresh source. Tests call request() and then waitFor(), which runs
 * the event loop until the cache count, an unavailable mark or isWorking() shows the outcome.
 * Pictures are verified by reading back the number drawn in them. The scaling test at the end
 * needs no clip and works on hand-made frames.
 */
#include "Video/Filmstrip/VideoThumbnailSource.h"

#include "../Decode/NumberedClips.h"
#include "../View/TestFrames.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

using namespace NumberedClips;

namespace {
const QSize kTile(80, 60);

class VideoThumbnailSourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.frames = 90;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options));
        // The options carry over, so this clip has no audio either. Its 1100 frames exceed the
        // 1024 cache places by 76, which the capacity test relies on.
        options.frames = 1100;
        options.gop = 300;
        ASSERT_TRUE(makeClip(s_dir->file("long.mp4"), options));
        TestSupport::writeFile(s_dir->file("not-a-video.mp4"), "just text");
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip(const char* name = "clip.mp4") { return q(s_dir->file(name)); }

    // Waits through qWait so that events keep being delivered between checks; a plain sleep would
    // hold up anything queued to this thread. The condition is asked once more at the end, so one
    // met just as the time runs out still counts.
    static bool waitFor(const std::function<bool()>& done, int ms = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }
    // The number a thumbnail shows, read at the clip's own size.
    static int numberOf(const QImage& thumbnail)
    {
        return readImageNumber(thumbnail.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    static TestSupport::TempDir* s_dir;
    // Must stay declared before source: members are destroyed in reverse order, so the counter
    // outlives the source whose callback raises it. Being atomic, it may be raised from another
    // thread.
    std::atomic<int> ready { 0 };
    VideoThumbnailSource source { [this] { ++ready; } };
};

TestSupport::TempDir* VideoThumbnailSourceTest::s_dir = nullptr;

// Both ends are included when the step meets them: range(81, 89, 4) gives 81, 85 and 89. The step
// must be positive, or the loop would not end.
std::vector<int> range(int from, int to, int step)
{
    std::vector<int> frames;
    for (int f = from; f <= to; f += step)
        frames.push_back(f);
    return frames;
}
}

TEST_F(VideoThumbnailSourceTest, WantedFramesArriveInTheCacheWithFewSeeks)
{
    // The first list holds 9 frames (0, 10, up to 80) and the second 3, which makes the 12 awaited
    // below.
    source.request(clip(), kTile, range(0, 80, 10), range(81, 89, 4), {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.cachedCount() == 12; }));
    for (int frame : { 0, 30, 80, 85 }) {
        QImage image;
        ASSERT_TRUE(source.lookup(clip(), kTile, frame, image)) << frame;
        EXPECT_EQ(image.size(), kTile);
        EXPECT_EQ(numberOf(image), frame);
    }
    EXPECT_GE(ready.load(), 12);
    // Gaps of ten frames are decoded through, not sought.
    EXPECT_LE(source.seekCount(), 2u);
    QImage image;
    EXPECT_FALSE(source.lookup(clip(), QSize(40, 30), 30, image)) << "another tile size";
}

TEST_F(VideoThumbnailSourceTest, RepeatedRequestChangesNothingAndANewTileEmptiesTheCache)
{
    source.request(clip(), kTile, { 5, 6 }, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.cachedCount() == 2; }));
    const uint64_t generation = source.generation();
    // The generation tells whether a request was taken as new: an identical one leaves it alone,
    // while another tile size raises it by one and drops the pictures of the old size.
    source.request(clip(), kTile, { 5, 6 }, {}, {}, 30.0);
    EXPECT_EQ(source.generation(), generation);
    source.request(clip(), QSize(40, 30), { 5, 6 }, {}, {}, 30.0);
    EXPECT_EQ(source.generation(), generation + 1);
    QImage image;
    EXPECT_FALSE(source.lookup(clip(), kTile, 5, image));
    ASSERT_TRUE(waitFor([&] { return source.cachedCount() == 2; }));
    EXPECT_TRUE(source.lookup(clip(), QSize(40, 30), 5, image));
    EXPECT_EQ(image.size(), QSize(40, 30));
}

TEST_F(VideoThumbnailSourceTest, InvalidRequestsAreIgnored)
{
    // Each case spoils one argument only: an empty path, a tile without width, no wanted frames, a
    // rate of zero.
    const struct {
        QString path;
        QSize tile;
        std::vector<int> frames;
        double fps;
    } cases[] = { { {}, kTile, { 1 }, 30.0 }, { clip(), QSize(0, 10), { 1 }, 30.0 }, { clip(), kTile, {}, 30.0 },
        { clip(), kTile, { 1 }, 0.0 } };
    for (const auto& c : cases)
        source.request(c.path, c.tile, c.frames, {}, {}, c.fps);
    EXPECT_EQ(source.generation(), 0u);
    EXPECT_FALSE(source.isWorking());
}

TEST_F(VideoThumbnailSourceTest, AFileThatDoesNotOpenIsNotRetried)
{
    LogCapture log;
    source.request(clip("not-a-video.mp4"), kTile, { 1, 2 }, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return !source.isWorking(); }));
    EXPECT_EQ(LogCapture::countOf(log.added(), "Filmstrip: cannot open"), 1);
    // Frame 3 is new in this list, yet no work starts, because the failure is remembered for the
    // file and not for the frames. The next request shows that another file is still served.
    source.request(clip("not-a-video.mp4"), kTile, { 1, 2, 3 }, {}, {}, 30.0);
    EXPECT_FALSE(source.isWorking());
    source.request(clip(), kTile, { 1, 2 }, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.cachedCount() == 2; }));
}

TEST_F(VideoThumbnailSourceTest, NoJobWhilePaused)
{
    source.setPaused(true);
    source.request(clip(), kTile, { 10 }, {}, {}, 30.0);
    EXPECT_FALSE(source.isWorking());
    QTest::qWait(100);
    EXPECT_EQ(source.cachedCount(), 0);
    // The request made during the pause is kept, so resuming is enough to get frame 10 without
    // asking again.
    source.setPaused(false);
    ASSERT_TRUE(waitFor([&] { return source.cachedCount() == 1; }));
}

TEST_F(VideoThumbnailSourceTest, FramesPastTheEndBecomeUnavailable)
{
    // The clip ends at frame 89, so 88 and 89 are cached and 95 can only be marked unavailable.
    source.request(clip(), kTile, { 88, 89, 95 }, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.isUnavailable(95); }));
    EXPECT_EQ(source.cachedCount(), 2);
}

TEST_F(VideoThumbnailSourceTest, CacheKeepsTheLast1024Thumbnails)
{
    const QSize tile(16, 12);
    std::vector<int> all(1100);
    std::iota(all.begin(), all.end(), 0);
    source.request(clip("long.mp4"), tile, all, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.isUnavailable(1099) || ready.load() >= 1100; }, 60000));
    EXPECT_EQ(source.cachedCount(), VideoThumbnailSource::kCacheCapacity);
    QImage image;
    // With 1100 frames delivered in order and 1024 kept, the first 1100 - 1024 = 76 are gone: 75
    // is the last one dropped and 76 the oldest still held.
    EXPECT_FALSE(source.lookup(clip("long.mp4"), tile, 75, image));
    EXPECT_TRUE(source.lookup(clip("long.mp4"), tile, 76, image));
    EXPECT_TRUE(source.lookup(clip("long.mp4"), tile, 1099, image));
    // The frames the cache dropped are not decoded again, which would drop the next ones.
    const uint32_t seeks = source.seekCount();
    ASSERT_TRUE(waitFor([&] { return !source.isWorking(); }));
    EXPECT_EQ(source.seekCount(), seeks);
    EXPECT_EQ(ready.load(), 1100);
    EXPECT_TRUE(source.lookup(clip("long.mp4"), tile, 76, image));
    // A new request wants them again.
    source.request(clip("long.mp4"), tile, { 10 }, {}, {}, 30.0);
    ASSERT_TRUE(waitFor([&] { return source.lookup(clip("long.mp4"), tile, 10, image); }));
}

TEST(VideoThumbnailScale, APictureWithinAPixelOfTheTileIsStretchedElseCentred)
{
    // In a tile 160 wide, a picture of 159 is one pixel short and gets stretched to the edges. One
    // of 158 is two short and is centred, leaving one black column on each side, which the pixel
    // at x = 0 reveals.
    struct Case {
        int width;
        bool blackEdge;
    } cases[] = { { 159, false }, { 158, true } };
    for (const Case& c : cases) {
        AVFrame* frame = TestFrames::twoColourFrame(AV_PIX_FMT_YUV420P, c.width, 120, { 235, 128, 128 }, { 235, 128, 128 });
        // Starts null and is filled in by the call; the caller owns the result and has to free it.
        SwsContext* scaler = nullptr;
        const QImage tile = VideoThumbnailSource::scaleToTile(frame, QSize(160, 120), &scaler);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        ASSERT_EQ(tile.size(), QSize(160, 120));
        EXPECT_EQ(qGray(tile.pixel(0, 60)) < 20, c.blackEdge) << c.width;
        EXPECT_GT(qGray(tile.pixel(80, 60)), 200);
    }
    SwsContext* scaler = nullptr;
    EXPECT_TRUE(VideoThumbnailSource::scaleToTile(nullptr, QSize(10, 10), &scaler).isNull());
}
