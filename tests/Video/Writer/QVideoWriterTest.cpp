/*
 * Runs whole encodes through the writer and judges them from outside: probeVideo supplies stream
 * tags and frame counts, a small libav decode supplies pixel values, and the captured log shows
 * which path was taken. Most tests open an output, push frames, let the writer finish and only
 * then read the file, because an MP4 cannot be read reliably until it has been finalised. Frames
 * come either from a producer callback handed to addFrames, or one at a time as rendered images or
 * camera-style video frames. The TQXP_VIDEO_ENCODE variable steers the choice between the direct
 * FFmpeg path and QMediaRecorder, so it has to be set before openFile.
 */
#include "Video/Writer/QVideoWriter.h"

#include "Platform/FrameRecorder/MediaRecorder.h"
#include "Video/Writer/VideoWriterTables.h"
#include "Writer/WriterTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using namespace WriterTest;

namespace {

// The first decoded picture of a file as YUV values at its centre.
struct Yuv {
    // No 8-bit sample can be -1, so a file that yields no picture fails the EXPECT_NEAR checks
    // instead of passing by chance.
    int y = -1, u = -1, v = -1;
};

// Feeds the video packets to a decoder until it hands out one picture, then samples that picture
// in the middle. The result keeps its -1 values when the file cannot be opened, no picture comes
// out, or the picture is not 8-bit planar 4:2:0.
Yuv centreOfFirstFrame(const std::string& path)
{
    Yuv result;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0)
        return result;
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool got = false;
    while (!got && av_read_frame(format, packet) >= 0) {
        // Packets of other streams are passed over. A decoder may take several packets before its
        // first picture, in which case avcodec_receive_frame returns a negative code and the loop
        // reads on.
        if (packet->stream_index == index && avcodec_send_packet(ctx, packet) >= 0)
            got = avcodec_receive_frame(ctx, frame) >= 0;
        // Each successful av_read_frame hands over a reference, so it is dropped on every pass,
        // including for packets that were not decoded.
        av_packet_unref(packet);
    }
    // A decoder may hold back its pictures until the stream ends. The null packet starts draining,
    // which matters for very short files such as the single-frame BGRA clip.
    if (!got) {
        avcodec_send_packet(ctx, nullptr);
        got = avcodec_receive_frame(ctx, frame) >= 0;
    }
    // The indexing below relies on three separate planes with chroma halved in both directions, so
    // other pixel formats are left unread.
    if (got && frame->format == AV_PIX_FMT_YUV420P) {
        const int x = frame->width / 2, y = frame->height / 2;
        result.y = frame->data[0][y * frame->linesize[0] + x];
        // Chroma coordinates are half the luma ones. In a 64x48 picture the centre is x 32, y 24,
        // so U and V are read at column 16, row 12. Rows are stepped by linesize, which can be
        // larger than the visible width.
        result.u = frame->data[1][(y / 2) * frame->linesize[1] + x / 2];
        result.v = frame->data[2][(y / 2) * frame->linesize[2] + x / 2];
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return result;
}

// Builds a frame of a single colour by writing its mapped memory directly. For BGRA the parameters
// y, u and v carry red, green and blue instead; formats other than BGRA and NV12 are filled as
// three planes in YV12 order.
QVideoFrame solidFrame(QVideoFrameFormat::PixelFormat format, int width, int height, uint8_t y, uint8_t u, uint8_t v)
{
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), format));
    // The plane pointers and strides used below are valid only while the frame is mapped, so the
    // unmap has to come after the last write.
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        // 4:2:0 chroma planes have half the rows of luma. BGRA has a single plane, so it always
        // takes the full height.
        const int rows = plane == 0 ? height : height / 2;
        uint8_t* bits = frame.bits(plane);
        for (int row = 0; row < rows; ++row) {
            uint8_t* line = bits + row * frame.bytesPerLine(plane);
            // The loop covers the whole stride rather than the width, so padding bytes get the
            // same pattern and the code needs no bytes-per-pixel figure for each format.
            for (int x = 0; x < frame.bytesPerLine(plane); ++x) {
                if (format == QVideoFrameFormat::Format_BGRA8888)
                    line[x] = (x % 4 == 0) ? v : (x % 4 == 1) ? u : (x % 4 == 2) ? y : 255; // B, G, R, A
                else if (plane == 0)
                    line[x] = y;
                else if (format == QVideoFrameFormat::Format_NV12)
                    line[x] = x % 2 == 0 ? u : v;
                else // YV12: V plane, then U plane
                    line[x] = plane == 1 ? v : u;
            }
        }
    }
    frame.unmap();
    return frame;
}

} // namespace

TEST(VideoWriterTables, NamesRatesAndFamilies)
{
    // The numbers are QMediaFormat::VideoCodec values passed as plain integers. A number past the
    // last known codec, here 11, gives a question mark rather than an empty name.
    EXPECT_EQ(VideoWriterTables::codecName(-1), QStringLiteral("Unspecified"));
    EXPECT_EQ(VideoWriterTables::codecName(3), QStringLiteral("H264"));
    EXPECT_EQ(VideoWriterTables::codecName(4), QStringLiteral("H265"));
    EXPECT_EQ(VideoWriterTables::codecName(10), QStringLiteral("MotionJPEG"));
    EXPECT_EQ(VideoWriterTables::codecName(11), QStringLiteral("?"));
    EXPECT_EQ(VideoWriterTables::ffmpegCodecId(QMediaFormat::VideoCodec::WMV), AV_CODEC_ID_WMV3);
    EXPECT_EQ(VideoWriterTables::ffmpegCodecId(QMediaFormat::VideoCodec::Unspecified), AV_CODEC_ID_NONE);

    using C = QMediaFormat::VideoCodec;
    // 1920 x 1080 x 30 is 62,208,000 pixels a second, so 6,220,800 is a tenth of a bit per pixel.
    // Doubling the frame rate raises the result by half only, and H.265 gets two thirds of the
    // H.264 rate.
    EXPECT_EQ(VideoWriterTables::directBitRate(C::H264, QMediaRecorder::HighQuality, 1920, 1080, 30), 6220800);
    EXPECT_EQ(VideoWriterTables::directBitRate(C::H264, QMediaRecorder::HighQuality, 1920, 1080, 60), 9331200);
    EXPECT_EQ(VideoWriterTables::directBitRate(C::H265, QMediaRecorder::HighQuality, 1920, 1080, 30), 4147200);
    EXPECT_EQ(VideoWriterTables::directBitRate(C::H264, 9, 100, 100, 30), 50000) << "quality clamps to VeryHigh";
    // Frame rates below 1 count as 1, so a very slow clip does not end up with a vanishing bit
    // rate.
    EXPECT_EQ(VideoWriterTables::directBitRate(C::H264, QMediaRecorder::NormalQuality, 100, 100, 0.5),
        VideoWriterTables::directBitRate(C::H264, QMediaRecorder::NormalQuality, 100, 100, 1));

    EXPECT_EQ(VideoWriterTables::encoderFamily("h264_vaapi"), QStringLiteral("VA-API"));
    EXPECT_EQ(VideoWriterTables::encoderFamily("hevc_videotoolbox"), QStringLiteral("Apple VideoToolbox"));
    EXPECT_EQ(VideoWriterTables::encoderFamily("h264_mf"), QStringLiteral("Windows Media Foundation"));
    // An encoder name without a known hardware suffix yields an empty family.
    EXPECT_EQ(VideoWriterTables::encoderFamily("libx264"), QString());
}

// Covers the default route from start to finish. Direct means that the writer drives FFmpeg
// itself, not that hardware is used: here the encoder is libx264.
TEST(QVideoWriter, RenderedFramesBecomeTaggedH264OnTheDirectPath)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("rendered.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(path), 320, 240, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    EXPECT_TRUE(writer.isDirect());
    EXPECT_TRUE(writer.addFrames(frameProducer(320, 240, 45)));
    // addFrames finishes the file and closes the writer when the producer ends, so the probe below
    // needs no close call before it.
    EXPECT_FALSE(writer.isOpen());

    const auto probe = probeVideo(path);
    EXPECT_EQ(probe.at("codec_name"), "h264");
    EXPECT_EQ(probe.at("color_space"), "bt709");
    EXPECT_EQ(probe.at("color_primaries"), "bt709");
    EXPECT_EQ(probe.at("color_range"), "tv");
    EXPECT_EQ(probe.at("nb_read_frames"), "45");
    EXPECT_EQ(probe.at("width"), "320");

    EXPECT_TRUE(log.has("QVideoWriter: 45 frames: "));
    EXPECT_TRUE(log.has("SOFTWARE video encoding on the direct FFmpeg path: libx264 - x264 software encoder"));
    EXPECT_TRUE(log.has("direct FFmpeg encode loop exited (45 frames sent, ok)"));
    EXPECT_TRUE(log.has("QVideoWriter::openFile: FFmpeg encoders for h264: "));
    // The encoder list depends on how FFmpeg was built, so the VA-API entry is demanded only where
    // that encoder exists.
    EXPECT_TRUE(log.has("h264_vaapi [hardware, VA-API]") || !avcodec_find_encoder_by_name("h264_vaapi"));
}

TEST(QVideoWriter, RecorderPathWhenForcedToSoftware)
{
    TestSupport::TempDir dir;
    LogCapture log;
    // The blanks and capitals are deliberate: the value must still be recognised as the software
    // setting. It is in place before openFile because the path is chosen there.
    ScopedEnv env("TQXP_VIDEO_ENCODE", " SW ");
    const std::string path = dir.file("recorded.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(path), 320, 240, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    EXPECT_FALSE(writer.isDirect());
    EXPECT_TRUE(writer.addFrames(frameProducer(320, 240, 20)));

    const auto probe = probeVideo(path);
    EXPECT_EQ(probe.at("codec_name"), "h264");
    EXPECT_EQ(probe.at("color_space"), "bt709");
    EXPECT_EQ(probe.at("color_range"), "tv");
    EXPECT_EQ(probe.at("nb_read_frames"), "20");
    EXPECT_TRUE(log.has("encoding through QMediaRecorder - forced to the QMediaRecorder path by TQXP_VIDEO_ENCODE"));
    EXPECT_TRUE(log.has("QVideoWriter::addFrames: producer done after 20 frames; stopping recorder"));
    EXPECT_TRUE(log.has("QVideoWriter::addFrames: encode loop exited (20 frames sent, ok)"));
    EXPECT_TRUE(log.has("[Qt:qt.multimedia.encoder] found sw encoder libx264")) << "shown at Message level";
}

// The producer returns false on its very first call, together with a valid image. That image still
// has to be encoded, so false means "this was the last frame" and not "there is no frame".
TEST(QVideoWriter, OnlyOneFrameFromTheProducer)
{
    TestSupport::TempDir dir;
    LogCapture log;
    ScopedEnv env("TQXP_VIDEO_ENCODE", "software");
    const std::string path = dir.file("one.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(path), 64, 64, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    EXPECT_TRUE(writer.addFrames(frameProducer(64, 64, 1)));
    EXPECT_TRUE(log.has("producer done after 1 frames"));
    EXPECT_EQ(probeVideo(path).at("nb_read_frames"), "1");
}

// Two reasons for leaving the direct path without any environment override: an odd width, and a
// codec for which no hardware encoder is available. The writer must fall back to the recorder and
// still deliver all five frames.
TEST(QVideoWriter, OddSizeAndOtherCodecsStayOnTheRecorder)
{
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        int width;
        QMediaFormat::VideoCodec codec;
        const char* reason;
        const char* codecName;
    };
    const Case cases[] = {
        { "odd.mp4", 321, QMediaFormat::VideoCodec::H264,
            "321x240 has an odd dimension, so the direct hardware path is skipped", "h264" },
        { "mpeg4.mp4", 320, QMediaFormat::VideoCodec::MPEG4, "this build has no hardware encoder for this codec",
            "mpeg4" },
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the reason logged by one case from satisfying the
        // check of the next.
        LogCapture log;
        const std::string path = dir.file(c.name).string();
        {
            // The inner block destroys the writer before the file is probed.
            QVideoWriter writer;
            ASSERT_TRUE(writer.openFile(q(path), c.width, 240, QMediaRecorder::NormalQuality, c.codec, false, 25))
                << c.name;
            EXPECT_FALSE(writer.isDirect());
            EXPECT_TRUE(writer.addFrames(frameProducer(c.width, 240, 5)));
        }
        EXPECT_TRUE(log.has(c.reason)) << c.name;
        const auto probe = probeVideo(path);
        EXPECT_EQ(probe.at("codec_name"), c.codecName);
        EXPECT_EQ(probe.at("nb_read_frames"), "5");
    }
}

// The sixth argument of openFile asks for the direct path or nothing. When the choice falls on
// libx264 such a caller gets a plain refusal: no fallback to the recorder, no open writer and no
// file left behind. The expectations presume a machine on which no hardware encoder is picked.
TEST(QVideoWriter, DirectOnlyCallerIsServedByNoSoftwareEncoder)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("camera.mp4").string();
    QVideoWriter writer;
    EXPECT_FALSE(writer.openFile(q(path), 640, 480, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264,
        true, 30));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.has("libx264 is the software fallback, which a hardware-only caller does not want"));
    EXPECT_TRUE(log.has("the caller asked for the direct path only, so nothing was started here."));
    // Frame intake answers with a code: 0 for a frame that was taken, as in the camera tests, and
    // 2 for one that was refused, here because nothing is open.
    EXPECT_EQ(writer.addVideoFrame(solidFrame(QVideoFrameFormat::Format_NV12, 640, 480, 16, 128, 128), 0), 2);
}

// Runs an unwritable path and an impossible picture size through both routes. Either way openFile
// must return false, leave the writer closed and log the cause.
TEST(QVideoWriter, OutputThatCannotOpenIsReported)
{
    TestSupport::TempDir dir;
    struct Case {
        std::string path;
        int width, height;
        const char* logged;
    };
    const Case cases[] = {
        { dir.file("no/such/folder/clip.mp4").string(), 320, 240, "could not be opened for writing" },
        { dir.file("huge.mp4").string(), 200000, 200000, "recorder failed to start" },
    };
    for (const bool forced : { false, true }) {
        // A null value unsets the variable, so the unforced round does not depend on the
        // environment the tests were started from.
        ScopedEnv env("TQXP_VIDEO_ENCODE", forced ? "sw" : nullptr);
        for (const Case& c : cases) {
            LogCapture log;
            QVideoWriter writer;
            EXPECT_FALSE(writer.openFile(q(c.path), c.width, c.height, QMediaRecorder::HighQuality,
                QMediaFormat::VideoCodec::H264, false, 30))
                << c.path;
            EXPECT_FALSE(writer.isOpen());
            EXPECT_TRUE(log.has(c.logged)) << c.path << "\n" << log.text();
            // Creating the producer draws nothing; images are rendered only when it is called. The
            // 200000x200000 case therefore costs no memory as long as the closed writer refuses
            // before asking for a frame.
            EXPECT_FALSE(writer.addFrames(frameProducer(c.width, c.height, 1))) << "a closed writer takes no frames";
        }
    }
}

// The frame size is fixed by openFile. A later frame of another size must end the loop with a
// failure and must not be scaled to fit.
TEST(QVideoWriter, WrongSizeEndsTheDirectLoopAsFailed)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("wrong.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(path), 320, 240, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    int calls = 0;
    EXPECT_FALSE(writer.addFrames([&](QImage& image, qint64& stamp) {
        // Calls 0, 1 and 2 deliver the right width and the fourth delivers 160, hence the 3 frames
        // sent in the log. The producer would go on to ten calls, so it is the writer that stops
        // the loop.
        image = renderedFrame(calls < 3 ? 320 : 160, 240, calls);
        stamp = -1;
        return ++calls < 10;
    }));
    EXPECT_TRUE(log.has("direct FFmpeg encode loop exited (3 frames sent, FAILED)"));
    EXPECT_TRUE(log.has("Frame dimensions do not match initialized dimensions"));
}

// Opening a second output on a busy writer must finalise the first one with all its frames. Both
// modes use the same two paths, so the second round also writes over existing files.
TEST(QVideoWriter, ReopenClosesTheOldOutputFirst)
{
    TestSupport::TempDir dir;
    const std::string first = dir.file("first.mp4").string();
    const std::string second = dir.file("second.mp4").string();
    for (const char* mode : { "hw", "sw" }) {
        ScopedEnv env("TQXP_VIDEO_ENCODE", mode);
        QVideoWriter writer;
        ASSERT_TRUE(writer.openFile(q(first), 160, 120, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
            false, 30));
        for (int n = 0; n < 3; ++n) {
            const QImage frame = renderedFrame(160, 120, n);
            // addFrame returns false when it cannot take the frame at that moment. Running the
            // event loop lets the encoder side make progress before the same frame is offered
            // again; the limit of 200 tries keeps a stuck encoder from hanging the test.
            for (int tries = 0; tries < 200 && !writer.addFrame(frame, -1); ++tries)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // There is deliberately no close before this call. The three frames found in the first
        // file show that openFile itself finished it.
        ASSERT_TRUE(writer.openFile(q(second), 160, 120, QMediaRecorder::NormalQuality,
            QMediaFormat::VideoCodec::H264, false, 30));
        EXPECT_TRUE(writer.addFrames(frameProducer(160, 120, 4))) << mode;
        EXPECT_EQ(probeVideo(first).at("nb_read_frames"), "3") << mode;
        EXPECT_EQ(probeVideo(second).at("nb_read_frames"), "4") << mode;
    }
}

// One writer object serves a direct encode and then a recorder encode, which shows that no state
// of the finished direct encoder leaks into the next output.
TEST(QVideoWriter, OpensAgainAfterTheDirectLoopFinished)
{
    TestSupport::TempDir dir;
    const std::string first = dir.file("direct.mp4").string();
    const std::string second = dir.file("recorded.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(first), 160, 120, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    ASSERT_TRUE(writer.addFrames(frameProducer(160, 120, 6)));
    EXPECT_FALSE(writer.isDirect()) << "the finished encoder is let go";

    // Set only after the first encode, so the change must be picked up by the next openFile on the
    // same writer.
    ScopedEnv env("TQXP_VIDEO_ENCODE", "sw");
    ASSERT_TRUE(writer.openFile(q(second), 160, 120, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    EXPECT_TRUE(writer.addFrames(frameProducer(160, 120, 4)));
    EXPECT_EQ(probeVideo(first).at("nb_read_frames"), "6");
    EXPECT_EQ(probeVideo(second).at("nb_read_frames"), "4");
}

TEST(QVideoWriter, DestroyingAnOpenRecorderWriterFinishesItsFile)
{
    TestSupport::TempDir dir;
    ScopedEnv env("TQXP_VIDEO_ENCODE", "sw");
    const std::string path = dir.file("destroyed.mp4").string();
    {
        // Nothing closes this writer explicitly. Leaving the block runs its destructor, which has
        // to complete the file before the probe counts the frame.
        QVideoWriter writer;
        ASSERT_TRUE(writer.openFile(q(path), 160, 120, QMediaRecorder::NormalQuality, QMediaFormat::VideoCodec::H264,
            false, 30));
        for (int tries = 0; tries < 200 && !writer.addFrame(renderedFrame(160, 120, 0), -1); ++tries)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_EQ(probeVideo(path).at("nb_read_frames"), "1");
}

// Destroying an open recorder writer normally includes finishing the recording. If the recorder
// has already stopped, no further stop can be waited for, so the destructor must notice the state
// and return promptly.
TEST(QVideoWriter, DestroyingAWriterWhoseRecorderAlreadyStoppedDoesNotWait)
{
    TestSupport::TempDir dir;
    ScopedEnv env("TQXP_VIDEO_ENCODE", "sw");
    auto writer = std::make_unique<QVideoWriter>();
    ASSERT_TRUE(writer->openFile(q(dir.file("stopped.mp4")), 160, 120, QMediaRecorder::NormalQuality,
        QMediaFormat::VideoCodec::H264, false, 30));
    // The recorder stops on its own while the writer still counts as open.
    auto* recorder = writer->findChild<FrameRecorder::MediaRecorder*>();
    // The lookup works because the recorder is a QObject child of the writer; the test reaches it
    // this way to stop it behind the writer's back.
    ASSERT_NE(recorder, nullptr);
    recorder->stop();
    QElapsedTimer wait;
    wait.start();
    // Stopping completes through the event loop, so events are processed until the state changes,
    // for ten seconds at most.
    while (recorder->recorderState() != QMediaRecorder::StoppedState && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(recorder->recorderState(), QMediaRecorder::StoppedState);
    // This is the situation under test: the recorder is idle while the writer has not been closed.
    ASSERT_TRUE(writer->isOpen());

    QElapsedTimer timer;
    timer.start();
    writer.reset();
    // The bound is generous for slow machines and only has to tell a prompt return from a wait
    // that runs into a timeout.
    EXPECT_LT(timer.elapsed(), 5000);
}

// NV12 matches the encoder's input and is copied, while YV12 has to be converted. Both must give
// the same colour, and since U 90 and V 240 lie far apart, swapped chroma planes would miss the
// tolerance of 4.
TEST(QVideoWriter, CameraFramesAreConvertedOrCopied)
{
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        QVideoFrameFormat::PixelFormat format;
        const char* intake;
    };
    // Y 81, U 90, V 240 is a saturated red in BT.709 limited range.
    const Case cases[] = {
        { "nv12.mp4", QVideoFrameFormat::Format_NV12, "capture frames arrive as nv12, the encoder takes nv12 - copied "
                                                      "straight in, with no colour conversion at all" },
        { "yv12.mp4", QVideoFrameFormat::Format_YV12, "capture frames arrive as yuv420p, the encoder takes nv12 - "
                                                      "converted on the scaler pool" },
    };
    for (const Case& c : cases) {
        LogCapture log;
        const std::string path = dir.file(c.name).string();
        QVideoWriter writer;
        ASSERT_TRUE(writer.openFile(q(path), 64, 48, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264,
            false, 30));
        ASSERT_TRUE(writer.isDirect());
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(writer.addVideoFrame(solidFrame(c.format, 64, 48, 81, 90, 240), n * 33333), 0) << c.name;
        // The refused frame must not harm the recording: the writer is then closed normally and
        // the file is decoded.
        EXPECT_EQ(writer.addVideoFrame(solidFrame(c.format, 32, 48, 81, 90, 240), 0), 2) << "wrong size";
        writer.close();
        // The intake line describes the stream, so it appears once for the five accepted frames
        // and not once per frame.
        EXPECT_EQ(log.count(c.intake), 1u) << c.name;
        const Yuv yuv = centreOfFirstFrame(path);
        EXPECT_NEAR(yuv.y, 81, 4) << c.name;
        EXPECT_NEAR(yuv.u, 90, 4) << c.name;
        EXPECT_NEAR(yuv.v, 240, 4) << c.name;
    }
}

// RGB input uses the full 0 to 255 range while the video is tagged limited. White maps to 16 + 219
// = 235 in luma, and a colourless pixel has both chroma values at 128.
TEST(QVideoWriter, BgraCameraFrameGoesFromFullToLimitedRange)
{
    TestSupport::TempDir dir;
    LogCapture log;
    const std::string path = dir.file("bgra.mp4").string();
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(q(path), 64, 48, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264,
        false, 30));
    // Full-range white and black become 235 and 16.
    EXPECT_EQ(writer.addVideoFrame(solidFrame(QVideoFrameFormat::Format_BGRA8888, 64, 48, 255, 255, 255), 0), 0);
    writer.close();
    EXPECT_TRUE(log.has("capture frames arrive as bgra, the encoder takes nv12 - converted on the scaler pool"));
    const Yuv yuv = centreOfFirstFrame(path);
    EXPECT_NEAR(yuv.y, 235, 3);
    EXPECT_NEAR(yuv.u, 128, 3);
    EXPECT_NEAR(yuv.v, 128, 3);
}

// The format check is static, so a caller can ask it before any writer is open. Straight alpha is
// accepted while premultiplied alpha is refused, and an invalid format counts as refused.
TEST(QVideoWriter, DirectPathPixelFormats)
{
    using F = QVideoFrameFormat;
    for (F::PixelFormat taken : { F::Format_ARGB8888, F::Format_BGRX8888, F::Format_YV12, F::Format_NV21,
             F::Format_Y16, F::Format_P016, F::Format_UYVY })
        EXPECT_TRUE(QVideoWriter::isDirectPathPixelFormat(taken)) << taken;
    for (F::PixelFormat refused : { F::Format_ARGB8888_Premultiplied, F::Format_AYUV, F::Format_IMC1, F::Format_Jpeg,
             F::Format_Invalid })
        EXPECT_FALSE(QVideoWriter::isDirectPathPixelFormat(refused)) << refused;
}
