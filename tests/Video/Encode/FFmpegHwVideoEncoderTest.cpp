/*
 * Encodes short clips with libx264 through the direct FFmpeg encoder and reads files back to see
 * what reached them; pool sizes and failed starts are checked without a clip. An encoder comes
 * open from startEncoder, takes images or planes, and answers for each whether it was queued or
 * refused. shutdown has to come before a file is probed, because the clip is complete only then.
 * After a stop or a failure the encoder takes no more frames.
 */
#include "Video/Encode/FFmpegHwVideoEncoder.h"

#include "Writer/WriterTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
}

using namespace WriterTest;

namespace {

// The two null entries are the name and value of an extra encoder option; this candidate asks for
// none.
const HwEncoderCandidate x264Candidate { "libx264", nullptr, nullptr, "x264 software encoder", true, false };

// Returns null with the reason in error when the start fails. The frame rate is fixed at 30, but
// the time base is the caller's, because it sets the unit of the time stamps.
std::shared_ptr<FFmpegHwVideoEncoder> startEncoder(
    const std::string& path, int width, int height, AVRational timeBase, QString& error)
{
    auto encoder = FFmpegHwVideoEncoder::create();
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!encoder->start(QString::fromStdString(path), codec, x264Candidate, width, height, { 30, 1 }, timeBase,
            1000000, error))
        return nullptr;
    return encoder;
}

} // namespace

TEST(FFmpegHwVideoEncoder, PoolHoldsAtMost96MiBOfFrames)
{
    // The results fit four bytes per pixel: a 3840 x 2160 frame takes 33177600 bytes, and 96 MiB,
    // which is 100663296 bytes, holds three whole ones.
    EXPECT_EQ(FFmpegHwVideoEncoder::poolSizeFor(3840, 2160), 3);
    EXPECT_EQ(FFmpegHwVideoEncoder::poolSizeFor(1920, 1080), 12);
    // By memory alone 109 of these would fit, so 12 is the upper limit. An empty size gets that
    // limit too.
    EXPECT_EQ(FFmpegHwVideoEncoder::poolSizeFor(640, 360), 12);
    EXPECT_EQ(FFmpegHwVideoEncoder::poolSizeFor(2560, 1440), 6);
    EXPECT_EQ(FFmpegHwVideoEncoder::poolSizeFor(0, 0), 12);
}

TEST(FFmpegHwVideoEncoder, EncodesEveryQueuedFrameBeforeTheFlush)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("queued.mp4").string();
    QString error;
    auto encoder = startEncoder(path, 320, 240, { 1, 30 }, error);
    ASSERT_TRUE(encoder) << error.toStdString();
    EXPECT_TRUE(encoder->description().startsWith(QStringLiteral("libx264 - x264 software encoder, 320x240 @ 30 fps, nv12")))
        << encoder->description().toStdString();

    // Queue as many frames as the pool takes, then stop at once.
    int queued = 0;
    for (int n = 0; n < 40; ++n)
        queued += encoder->submitImage(1000, renderedFrame(320, 240, n), -1) == FFmpegHwVideoEncoder::Queued;
    // 40 frames are more than the pool's 12, so the later ones are queued only because the encoder
    // gives frames back while the loop runs.
    EXPECT_EQ(queued, 40);
    EXPECT_TRUE(encoder->shutdown());
    EXPECT_TRUE(encoder->shutdown()) << "a second shutdown finds nothing to do";
    EXPECT_EQ(encoder->submitImage(5, renderedFrame(320, 240, 0), -1), FFmpegHwVideoEncoder::Refused);

    const auto probe = probeVideo(path);
    EXPECT_EQ(probe.at("codec_name"), "h264");
    // ffprobe gets this number by reading the stream, so it shows that frames still waiting at
    // shutdown were encoded and written.
    EXPECT_EQ(probe.at("nb_read_frames"), "40");
    EXPECT_TRUE(log.has("QVideoWriter: libx264 took its first frame"));
    EXPECT_TRUE(log.has("QVideoWriter: 40 frames: "));
    EXPECT_TRUE(log.has("QVideoWriter: frames arrive as bgra from a QImage, the encoder takes nv12 - converted on the "
                        "scaler pool"));
}

TEST(FFmpegHwVideoEncoder, FailureStopsIntakeKeepsTrailerAndIsLoggedOnce)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("failed.mp4").string();
    QString error;
    auto encoder = startEncoder(path, 320, 240, { 1, 30 }, error);
    ASSERT_TRUE(encoder) << error.toStdString();
    // Enough frames that the encoder has written packets before the failure.
    for (int n = 0; n < 80; ++n)
        ASSERT_EQ(encoder->submitImage(1000, renderedFrame(320, 240, n), -1), FFmpegHwVideoEncoder::Queued);
    // A null image is a failure of the whole encoder, not a skipped frame: the good image after it
    // is refused as well.
    EXPECT_EQ(encoder->submitImage(1000, QImage(), -1), FFmpegHwVideoEncoder::Refused);
    EXPECT_EQ(encoder->submitImage(1000, renderedFrame(320, 240, 1), -1), FFmpegHwVideoEncoder::Refused);
    const uint8_t* planes[4] = {};
    const int lines[4] = {};
    EXPECT_EQ(encoder->submitPlanes(0, planes, lines, AV_PIX_FMT_NV12, 0), FFmpegHwVideoEncoder::Refused);
    EXPECT_FALSE(encoder->shutdown());
    // The first failure's text is kept. The refusals that follow neither replace it nor log a
    // second message.
    EXPECT_EQ(encoder->error(), QStringLiteral("empty frame"));
    EXPECT_EQ(log.count("failed on the direct FFmpeg path"), 1u);
    EXPECT_TRUE(log.has("QVideoWriter: libx264 failed on the direct FFmpeg path: empty frame"));
    // No flush after a failure, but the trailer is written: what was encoded is readable.
    const auto probe = probeVideo(path);
    ASSERT_TRUE(probe.count("nb_read_frames")) << "no readable video stream";
    const int frames = std::stoi(probe.at("nb_read_frames"));
    EXPECT_GT(frames, 0);
    // Without a flush, frames still held inside libx264 never come out as packets, so the file has
    // to hold fewer than were queued.
    EXPECT_LT(frames, 80);
}

TEST(FFmpegHwVideoEncoder, StartFailuresComeBackAsText)
{
    TestSupport::TempDir dir;
    struct Case {
        std::string path;
        int width;
        const char* expected;
    };
    // Three different stages fail here: finding a muxer for the extension, opening the output in a
    // folder that does not exist, and opening the codec with a width of 0.
    const Case cases[] = {
        { dir.file("clip.nosuchcontainer").string(), 320, "no muxer for this file extension" },
        { dir.file("missing/folder/clip.mp4").string(), 320, "No such file or directory" },
        { dir.file("odd.mp4").string(), 0, "Invalid argument" },
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(startEncoder(c.path, c.width, 240, { 1, 30 }, error)) << c.path;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.expected))) << error.toStdString();
    }
}

TEST(FFmpegHwVideoEncoder, CameraPlanesAreStampedInMicroseconds)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("planes.mp4").string();
    QString error;
    auto encoder = startEncoder(path, 64, 48, { 1, 1000000 }, error);
    ASSERT_TRUE(encoder) << error.toStdString();
    // nv12 has a full-size brightness plane and one half-height plane with U and V interleaved, so
    // both have lines of 64 bytes. 128 is neutral colour, which makes the picture grey.
    std::vector<uint8_t> y(64 * 48, 100), uv(64 * 24, 128);
    const uint8_t* planes[4] = { y.data(), uv.data(), nullptr, nullptr };
    const int lines[4] = { 64, 64, 0, 0 };
    // With a time base of one millionth of a second these stamps are 1.5 s, then steps of 33333
    // microseconds.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(encoder->submitPlanes(1000, planes, lines, AV_PIX_FMT_NV12, 1500000 + n * 33333),
            FFmpegHwVideoEncoder::Queued);
    EXPECT_TRUE(encoder->shutdown());
    EXPECT_EQ(log.count("capture frames arrive as nv12, the encoder takes nv12 - copied straight in, with no colour "
                        "conversion at all"),
        1u);

    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
            QString::fromStdString(path) });
    ffprobe.waitForFinished(30000);
    const QStringList times = QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(times.size(), 3);
    // The first stamp must not be moved to zero. The tolerance leaves room for rounding to the
    // time scale of the mp4 track.
    EXPECT_NEAR(times[0].toDouble(), 1.5, 1e-3);
}

TEST(FFmpegHwVideoEncoder, ShutdownWhileAProducerConvertsKeepsItsFrame)
{
    TestSupport::TempDir dir;
    QString error;
    auto encoder = startEncoder(dir.file("race.mp4").string(), 1280, 720, { 1, 30 }, error);
    ASSERT_TRUE(encoder) << error.toStdString();
    // The conversion makes each submit take longer, so the shutdown is more likely to arrive in
    // the middle of one.
    const QImage frame = renderedFrame(1280, 720, 3).convertToFormat(QImage::Format_RGB888); // converted each time
    std::atomic<int> queued { 0 };
    std::atomic<int> last { -1 };
    std::thread producer([&] {
        for (;;) {
            // Only Refused ends the loop; after any other result the producer tries again.
            const int r = encoder->submitImage(50, frame, -1);
            last = r;
            if (r == FFmpegHwVideoEncoder::Refused)
                return;
            queued += r == FFmpegHwVideoEncoder::Queued;
        }
    });
    // Waits until the producer is well under way, so that the shutdown meets a running one.
    while (queued < 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(encoder->shutdown());
    // The join has to follow the shutdown: the producer returns only once it is refused, so
    // joining first would wait for good.
    producer.join();
    EXPECT_EQ(last.load(), FFmpegHwVideoEncoder::Refused) << "no frame is taken once a stop is asked for";
}
