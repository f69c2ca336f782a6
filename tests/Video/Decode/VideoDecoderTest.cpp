/*
 * Runs VideoDecoder on real clips and checks opening, streaming, seeking, bounded waits, shutdown
 * and the browse cache. A decoder is opened, configured and then started. From there its own
 * thread decodes, while the test asks for frames with requestSeek and collects them with
 * waitForSeekFrame, matched by the epoch the request returned. Because each picture shows its
 * number, a test can tell exactly which frame arrived. Which path was taken, such as a cache hit
 * or a file seek, is read from the log. TearDown stops the thread held in m_decoder before
 * deleting it, whatever the test did.
 */
#include "Video/Decode/VideoDecoder.h"
#include "NumberedClips.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace NumberedClips;

namespace {

// Clips shared by the suite: 75 frames at 30 fps (2.5 s), a keyframe every 30 frames.
class VideoDecoderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        s_clip = s_dir->file("numbered.mp4");
        ASSERT_TRUE(makeClip(s_clip));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // An opened, started decoder of the shared clip; stopped and deleted by TearDown.
    VideoDecoder* started(
        VideoDecoder::CacheMode mode = VideoDecoder::CacheMode::OnDemand, bool keepAlive = true)
    {
        // The order matters: the file is opened and the modes are set before the thread starts, so
        // its first steps already see them.
        m_decoder = new VideoDecoder;
        // EXPECT is used since ASSERT works only in functions returning void.
        EXPECT_TRUE(m_decoder->open(q(s_clip), VideoDecoder::SoftwareOnly));
        m_decoder->setCacheMode(mode);
        m_decoder->setKeepAliveAtEof(keepAlive);
        m_decoder->start();
        return m_decoder;
    }

    // Returns the number the delivered picture shows, -1 if it is unreadable, or -2 if no frame
    // came within 5 s. The requested time is the index at 30 fps. Works on m_decoder, which must
    // be started.
    int seekAndRead(VideoDecoder::SeekKind kind, int index, bool allowForward = false)
    {
        const uint64_t epoch = m_decoder->requestSeek(kind, index, allowForward, index / 30.0);
        VideoDecoder::QueuedFrame frame;
        if (!m_decoder->waitForSeekFrame(epoch, frame, 5000, -1, 0))
            return -2;
        EXPECT_EQ(frame.epoch, epoch);
        return readFrameNumber(frame.frame);
    }

    void TearDown() override
    {
        // Stopping comes first because destroying a running QThread aborts the process. If the
        // thread does not end in time, stop abandons the decoder and sets the pointer to null, and
        // the delete below then does nothing.
        VideoDecoder::stop(m_decoder, 5000);
        delete m_decoder;
        m_decoder = nullptr;
        // The environment belongs to the whole process, so a forced decode path would carry over
        // into later tests.
        qunsetenv("TQXP_VIDEO_DECODE");
    }

    static TestSupport::TempDir* s_dir;
    static std::filesystem::path s_clip;
    VideoDecoder* m_decoder = nullptr;
};

TestSupport::TempDir* VideoDecoderTest::s_dir = nullptr;
std::filesystem::path VideoDecoderTest::s_clip;

} // namespace

TEST_F(VideoDecoderTest, OpensInSoftwareWhenNoDeviceAnswers)
{
    LogCapture log;
    VideoDecoder decoder;
    QSignalSpy errors(&decoder, &VideoDecoder::errorOccurred);
    ASSERT_TRUE(decoder.open(q(s_clip), VideoDecoder::Automatic));
    EXPECT_EQ(decoder.width(), kWidth);
    EXPECT_EQ(decoder.height(), kHeight);
    EXPECT_DOUBLE_EQ(decoder.frameRate(), 30.0);
    EXPECT_NEAR(decoder.duration(), 2.5, 1e-6);
    // 2.5 s * 30 fps = 75 frames, counted from 0.
    EXPECT_EQ(decoder.lastFrameIndex(), 74);
    const std::string lines = log.added();
    EXPECT_NE(lines.find("Codec: h264 | decoder: h264 | available: "), std::string::npos) << lines;
    EXPECT_NE(
        lines.find("Opened video: " + s_clip.string() + "  160x120  fps 30  dur 2.50s  codec h264  [SW, "),
        std::string::npos)
        << lines;
    // Automatic may find a device on one machine and none on another. Only the fallback has fixed
    // log lines to check.
    if (!decoder.isHardware()) {
        EXPECT_NE(lines.find("Hardware decode (VA-API): NOT available - falling back to software"),
            std::string::npos);
        EXPECT_NE(lines.find("Video decode path resolved: SOFTWARE ("), std::string::npos);
        // The failed hardware attempt reports its reason, yet open succeeds.
        EXPECT_GE(errors.count(), 1);
    }
}

TEST_F(VideoDecoderTest, Av1OpensInSoftwareThroughDav1d)
{
    TestSupport::TempDir dir;
    ClipOptions options;
    options.frames = 12;
    // Keyframes are at 0 and 6, so reaching frame 9 below takes real decoding forward from 6, not
    // just a jump to a keyframe.
    options.gop = 6;
    options.withAudio = false;
    options.codec = "libaom-av1";
    ASSERT_TRUE(makeClip(dir.file("av1.mp4"), options));
    LogCapture log;
    m_decoder = new VideoDecoder;
    ASSERT_TRUE(m_decoder->open(q(dir.file("av1.mp4")), VideoDecoder::Automatic));
    const std::string lines = log.added();
    EXPECT_NE(lines.find("AV1: forcing libdav1d software decode (native AV1 decoder bypassed)"), std::string::npos);
    EXPECT_NE(lines.find("| decoder: libdav1d |"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Hardware decode ("), std::string::npos);
    EXPECT_FALSE(m_decoder->isHardware());
    m_decoder->setCacheMode(VideoDecoder::CacheMode::OnDemand);
    m_decoder->start();
    EXPECT_EQ(seekAndRead(VideoDecoder::SeekKind::Exact, 9), 9);
}

TEST_F(VideoDecoderTest, HardwareOnlyFailsWithoutDevice)
{
    // With a device present the open could succeed, so the expected failure holds only without
    // one.
    if (std::filesystem::exists("/dev/dri"))
        GTEST_SKIP() << "a graphics device is present";
    VideoDecoder decoder;
    QSignalSpy errors(&decoder, &VideoDecoder::errorOccurred);
    EXPECT_FALSE(decoder.open(q(s_clip), VideoDecoder::HardwareOnly));
    ASSERT_GE(errors.count(), 1);
    EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("hardware decode unavailable"));
}

TEST_F(VideoDecoderTest, EnvironmentForcesDecodePath)
{
    struct Case {
        const char* value;
        const char* line; // expected line, or null for none
        bool software;
    };
    // The value is matched without regard to case or surrounding spaces. A word that is not known,
    // such as "gpu", forces nothing and writes no line.
    const Case cases[] = {
        { "  SW ", "Video decode: forced SOFTWARE via TQXP_VIDEO_DECODE", true },
        { "software", "Video decode: forced SOFTWARE via TQXP_VIDEO_DECODE", true },
        { "Hardware", "Video decode: forced HARDWARE via TQXP_VIDEO_DECODE", false },
        { "gpu", nullptr, false },
    };
    for (const Case& c : cases) {
        LogCapture log;
        qputenv("TQXP_VIDEO_DECODE", c.value);
        VideoDecoder decoder;
        // The result is not checked: forced hardware decoding may fail on a machine without a
        // device, and only the log line matters here.
        decoder.open(q(s_clip), VideoDecoder::Automatic);
        const std::string lines = log.added();
        if (c.line) {
            EXPECT_NE(lines.find(c.line), std::string::npos) << c.value;
        } else {
            EXPECT_EQ(lines.find("via TQXP_VIDEO_DECODE"), std::string::npos) << c.value;
        }
        if (c.software)
            EXPECT_EQ(lines.find("Hardware decode ("), std::string::npos) << "software skips the attempt";
    }
}

TEST_F(VideoDecoderTest, BadInputGivesErrorNotCrash)
{
    TestSupport::TempDir dir;
    // Keep only the first part of the clip: its index (moov) is at the end.
    const std::string bytes = TestSupport::readFile(s_clip);
    TestSupport::writeFile(dir.file("truncated.mp4"), bytes.substr(0, bytes.size() / 3));
    TestSupport::writeFile(dir.file("empty.mp4"), "");
    // The bytes come from a multiplication of the index, so the noise is the same in every run and
    // a failure can be repeated.
    std::string noise(20000, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    TestSupport::writeFile(dir.file("noise.mp4"), noise);
    ASSERT_TRUE(makeAudioOnly(dir.file("sound.wav")));
    // A raw-video header announcing 70000 x 70000 pictures.
    TestSupport::writeFile(
        dir.file("huge.y4m"), "YUV4MPEG2 W70000 H70000 F30:1 Ip A1:1 C420jpeg\nFRAME\n" + noise);

    struct Case {
        const char* name;
        const char* prefix; // of the last error message, or null for any
    };
    // The null entries fail inside FFmpeg at differing points, so their wording is left open. The
    // y4m header is well formed, but 70000 * 70000 is 4.9 billion pixels, more than a 32-bit int
    // holds, so the size has to be refused on opening.
    const Case cases[] = {
        { "truncated.mp4", nullptr },
        { "empty.mp4", nullptr },
        { "noise.mp4", nullptr },
        { "sound.wav", "no video stream" },
        { "huge.y4m", nullptr },
        { "missing.mp4", "open_input: " },
    };
    for (const Case& c : cases) {
        VideoDecoder decoder;
        QSignalSpy errors(&decoder, &VideoDecoder::errorOccurred);
        EXPECT_FALSE(decoder.open(q(dir.file(c.name)), VideoDecoder::SoftwareOnly)) << c.name;
        // An ASSERT, because errors.last() needs at least one entry.
        ASSERT_GE(errors.count(), 1) << c.name;
        if (c.prefix)
            EXPECT_TRUE(errors.last().at(0).toString().startsWith(QLatin1String(c.prefix))) << c.name;
    }
}

TEST_F(VideoDecoderTest, PathsReachOnlyTheFileProtocol)
{
    // Names that FFmpeg would take for other protocols reading the clip; as
    // file names they do not exist.
    const QString clipPath = q(s_clip);
    // The clip itself exists, so if a prefix were honoured the open would succeed. The failure
    // shows that the whole string was taken as a file name.
    const QString names[] = {
        QStringLiteral("concat:") + clipPath,
        QStringLiteral("subfile,,start,0,end,0,,:") + clipPath,
        QStringLiteral("async:") + clipPath,
    };
    for (const QString& name : names) {
        VideoDecoder decoder;
        QSignalSpy errors(&decoder, &VideoDecoder::errorOccurred);
        EXPECT_FALSE(decoder.open(name, VideoDecoder::SoftwareOnly)) << name.toStdString();
        ASSERT_GE(errors.count(), 1);
        EXPECT_TRUE(errors.first().at(0).toString().startsWith(QLatin1String("open_input: ")));
    }
}

TEST_F(VideoDecoderTest, StreamsEveryFrameInOrderThenEnds)
{
    m_decoder = new VideoDecoder;
    ASSERT_TRUE(m_decoder->open(q(s_clip), VideoDecoder::SoftwareOnly));
    // Lets the thread end after the last frame. That makes popFrame return false and ends the loop
    // below.
    m_decoder->setKeepAliveAtEof(false);
    // Counted on the decode thread, where the signals are emitted.
    std::atomic<int> firstCount { 0 };
    std::atomic<double> firstPts { -1.0 };
    std::atomic<int> finishedCount { 0 };
    // The decoder object lives in the test's thread but emits from its own. An automatic
    // connection would queue these calls for an event loop that this test does not run.
    QObject::connect(
        m_decoder, &VideoDecoder::firstFrameDecoded, m_decoder,
        [&](double pts) {
            firstPts = pts;
            ++firstCount;
        },
        Qt::DirectConnection);
    QObject::connect(
        m_decoder, &VideoDecoder::finished2, m_decoder, [&] { ++finishedCount; }, Qt::DirectConnection);
    m_decoder->start();
    VideoDecoder::QueuedFrame frame;
    int expected = 0;
    while (m_decoder->popFrame(frame)) {
        // The clip has B-frames, so consecutive numbers also show that frames come out in display
        // order and not in decoding order.
        ASSERT_EQ(readFrameNumber(frame.frame), expected);
        EXPECT_NEAR(frame.pts, expected / 30.0, 1e-6);
        ++expected;
    }
    EXPECT_EQ(expected, 75);
    // The thread must have ended before the counts are read, since finished2 may arrive after the
    // last frame was popped.
    EXPECT_TRUE(m_decoder->wait(5000));
    EXPECT_EQ(finishedCount.load(), 1);
    EXPECT_EQ(firstCount.load(), 1);
    EXPECT_DOUBLE_EQ(firstPts.load(), 0.0);
}

TEST_F(VideoDecoderTest, SeeksLandOnExpectedFrame)
{
    started();
    struct Case {
        VideoDecoder::SeekKind kind;
        int index;
        int expected;
    };
    // Keyframes are at 0, 30 and 60. Target 37 lies between 30 and 60, so a keyframe seek gives
    // 30, and 29 gives 0. One decoder serves the cases in turn, so the jumps go both forward and
    // back from wherever the last one ended.
    const Case cases[] = {
        { VideoDecoder::SeekKind::Exact, 37, 37 },
        { VideoDecoder::SeekKind::Keyframe, 37, 30 }, // the keyframe at or before
        { VideoDecoder::SeekKind::Exact, 0, 0 }, { VideoDecoder::SeekKind::Exact, 74, 74 },
        { VideoDecoder::SeekKind::Browse, 61, 61 }, { VideoDecoder::SeekKind::Keyframe, 29, 0 },
        { VideoDecoder::SeekKind::Exact, 200, 74 }, // past the end: the last decodable frame
    };
    for (const Case& c : cases)
        EXPECT_EQ(seekAndRead(c.kind, c.index), c.expected) << static_cast<int>(c.kind) << " " << c.index;
}

TEST_F(VideoDecoderTest, PausedSteppingMovesOneFrame)
{
    started();
    // The steps cross the keyframe at 30 in both directions. Going back is the harder way: frame
    // 29 depends on the keyframe at 0, not on the one just left.
    for (int index = 25; index <= 35; ++index)
        ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, index, true), index);
    for (int index = 35; index >= 25; --index)
        ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, index, true), index);
}

TEST_F(VideoDecoderTest, ForwardContinueOnlyWithinTwoSeconds)
{
    started();
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Exact, 3), 3);
    LogCapture log;
    // 48 - 3 = 45 frames, within the two seconds in which decoding simply goes on from the current
    // position.
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, 48, true), 48); // 1.5 s ahead
    std::string lines = log.added();
    EXPECT_NE(lines.find("VDEC seek: forward-continue from"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("av_seek_frame"), std::string::npos) << lines;

    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Exact, 0), 0);
    // Drops the lines of the seek to 0, so that a file seek found below belongs to the next
    // request.
    log.added();
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, 75 - 1, true), 74); // 2.47 s ahead
    lines = log.added();
    EXPECT_NE(lines.find("VDEC seek: av_seek_frame("), std::string::npos) << lines;
}

TEST_F(VideoDecoderTest, NewerRequestSupersedesOlder)
{
    // Both requests are made before the thread runs, so only the second is served.
    m_decoder = new VideoDecoder;
    ASSERT_TRUE(m_decoder->open(q(s_clip), VideoDecoder::SoftwareOnly));
    m_decoder->setCacheMode(VideoDecoder::CacheMode::OnDemand);
    const uint64_t older = m_decoder->requestSeek(VideoDecoder::SeekKind::Exact, 10, false, 10 / 30.0);
    const uint64_t newer = m_decoder->requestSeek(VideoDecoder::SeekKind::Exact, 50, false, 50 / 30.0);
    // Each request takes the next epoch, and that is how a frame for an overtaken request can be
    // told from a current one.
    EXPECT_EQ(newer, older + 1);
    m_decoder->start();
    VideoDecoder::QueuedFrame frame;
    EXPECT_FALSE(m_decoder->waitForSeekFrame(older, frame, 5000, -1, 0));
    EXPECT_TRUE(frame.isEmpty());
    // The frame that ended the older wait was the newer one; ask again.
    const uint64_t again = m_decoder->requestSeek(VideoDecoder::SeekKind::Exact, 50, false, 50 / 30.0);
    // The last two values are the target time and three quarters of a frame, 25 ms.
    ASSERT_TRUE(m_decoder->waitForSeekFrame(again, frame, 5000, 50 / 30.0, 0.75 / 30.0));
    EXPECT_EQ(readFrameNumber(frame.frame), 50);
}

TEST_F(VideoDecoderTest, WaitsAreBounded)
{
    started();
    VideoDecoder::QueuedFrame frame;
    QElapsedTimer timer;
    timer.start();
    // No request has this epoch yet, so no frame can answer it and only the timeout ends the wait.
    EXPECT_FALSE(m_decoder->waitForSeekFrame(m_decoder->currentEpoch() + 1, frame, 0, -1, 0));
    // No wait at all: well below the 100 ms one below, with room for a busy machine's scheduling.
    EXPECT_LT(timer.elapsed(), 80);
    timer.restart();
    EXPECT_FALSE(m_decoder->waitForSeekFrame(m_decoder->currentEpoch() + 1, frame, 100, -1, 0));
    // Slightly under 100 to allow for the granularity of the timers.
    EXPECT_GE(timer.elapsed(), 90);
    EXPECT_LT(timer.elapsed(), 1000);
}

namespace {
// A decoder whose thread hangs until released, as in a stuck graphics driver.
class StuckDecoder : public VideoDecoder {
public:
    // Keeps a reference to the flag, so the flag must outlive the thread.
    explicit StuckDecoder(std::atomic<bool>& release)
        : m_release(release)
    {
    }
    // Pairs with the release store at the end of run, so what the thread did to the members is
    // ordered before their destruction. The value itself is not needed.
    ~StuckDecoder() override { (void)m_ended.load(std::memory_order_acquire); }

protected:
    void run() override
    {
        while (!m_release.load())
            QThread::msleep(5);
        m_ended.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool>& m_release;
    std::atomic<bool> m_ended { false };
};
} // namespace

TEST_F(VideoDecoderTest, StuckThreadIsAbandonedAfterTimeout)
{
    LogCapture log;
    std::atomic<bool> release { false };
    auto* stuck = new StuckDecoder(release);
    // Becomes null when the object is destroyed, which is the only way to observe that after stop
    // has cleared the holder.
    QPointer<QObject> watch(stuck);
    stuck->start();
    VideoDecoder* holder = stuck;
    QElapsedTimer timer;
    timer.start();
    // The thread ignores any request to stop, so this has to give up after 300 ms. The bounds
    // below show that it waited and did not hang.
    VideoDecoder::stop(holder, 300);
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(holder, nullptr);
    EXPECT_NE(log.added().find("did not exit within 300 ms - leaking the decoder instead of blocking"),
        std::string::npos);
    // Once the thread does end, the abandoned decoder goes by itself.
    release = true;
    // Waits about 2 s at most. Deferred deletions are sent explicitly because processEvents alone
    // does not carry them out when no event loop is running.
    for (int i = 0; i < 200 && watch; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(10);
    }
    // Also means that the thread no longer uses the local flag, which goes away when the test
    // returns.
    EXPECT_TRUE(watch.isNull());
}

TEST_F(VideoDecoderTest, BrowseCacheFillsAroundAnchorAndReleases)
{
    started(VideoDecoder::CacheMode::Browse);
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, 40), 40);
    // The fill runs while the thread is idle: the whole clip fits the window.
    QElapsedTimer timer;
    timer.start();
    // Polled with a limit, because the fill goes on in the decode thread and gives no signal the
    // test could wait for.
    while (m_decoder->cachedFrameIndexes().size() < 75 && timer.elapsed() < 10000)
        QThread::msleep(10);
    const std::vector<int> cached = m_decoder->cachedFrameIndexes();
    ASSERT_EQ(cached.size(), 75u);
    // With 75 entries, a first index of 0 and a last of 74 mean that no frame is missing, given
    // that they are distinct and sorted.
    EXPECT_EQ(cached.front(), 0);
    EXPECT_EQ(cached.back(), 74);

    VideoDecoder::QueuedFrame hit;
    ASSERT_TRUE(m_decoder->lookupCachedFrame(12, hit));
    EXPECT_EQ(readFrameNumber(hit.frame), 12);

    LogCapture log;
    // Frame 5 is cached by now, so the request must be answered from memory without touching the
    // file.
    EXPECT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, 5), 5);
    std::string lines = log.added();
    EXPECT_NE(lines.find("VDEC seek: cache hit idx=5"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("av_seek_frame"), std::string::npos);

    m_decoder->setCacheMode(VideoDecoder::CacheMode::OnDemand);
    lines = log.added();
    // A 160 x 120 picture in yuv420p takes 28800 bytes, so 75 of them are 2160000 bytes, shown as
    // 2 MB.
    EXPECT_EQ(LogCapture::countOf(lines, "Frame cache: released 75 frames (2 MB)"), 1) << lines;
    EXPECT_TRUE(m_decoder->cachedFrameIndexes().empty());
    m_decoder->setCacheMode(VideoDecoder::CacheMode::Streaming);
    // The cache was already empty, so a further change of mode reports no release.
    EXPECT_EQ(log.added().find("Frame cache: released"), std::string::npos);
}

TEST_F(VideoDecoderTest, LowMemoryCachesNothing)
{
    m_decoder = new VideoDecoder;
    ASSERT_TRUE(m_decoder->open(q(s_clip), VideoDecoder::SoftwareOnly));
    // 400 MiB is below the 512 MiB limit, so an empty cache gets a budget of 0. The provider is
    // set before the thread starts, so no real memory figure is used first.
    m_decoder->setAvailableMemoryProvider([] { return uint64_t(400) * 1048576; });
    m_decoder->setCacheMode(VideoDecoder::CacheMode::Browse);
    m_decoder->start();
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Browse, 20), 20);
    // Gives the idle thread time to fill, so that an empty cache afterwards means it declined. The
    // seek itself still delivered its frame.
    QThread::msleep(200);
    EXPECT_TRUE(m_decoder->cachedFrameIndexes().empty());
}

TEST_F(VideoDecoderTest, KeyframeSeekPausesFillUntilAcknowledged)
{
    started(VideoDecoder::CacheMode::Browse);
    ASSERT_EQ(seekAndRead(VideoDecoder::SeekKind::Keyframe, 40), 30);
    // A look-up of the frame the seek cached sets the anchor the fill works around.
    VideoDecoder::QueuedFrame hit;
    ASSERT_TRUE(m_decoder->lookupCachedFrame(30, hit));
    // Long enough for a running fill to cache more than the two frames allowed below.
    QThread::msleep(300);
    const size_t whilePaused = m_decoder->cachedFrameIndexes().size();
    EXPECT_LE(whilePaused, 2u); // only what the seek itself decoded
    // Tells the decoder that the result of the seek has been taken, which lets the fill go on to
    // the whole clip.
    m_decoder->acknowledgeEpoch();
    QElapsedTimer timer;
    timer.start();
    while (m_decoder->cachedFrameIndexes().size() < 75 && timer.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_EQ(m_decoder->cachedFrameIndexes().size(), 75u);
}
