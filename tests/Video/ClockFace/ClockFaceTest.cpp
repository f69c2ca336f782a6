/*
 * Tests the making of a clock-face test clip, from single drawn frames to the finished file. The
 * renderer is checked by pixels, legend text and the frame number coded into the picture; the
 * encode is checked by decoding its output and reading those codes back. A recording listener
 * stands where the user's progress display would be, and can also slow down or cancel the work.
 * The generator tests then run the whole chain of click track, video and muxing in a temporary
 * folder, and the full run needs ffprobe on the path.
 */
#include "Video/ClockFace/ClockDriftGenerator.h"
#include "Video/ClockFace/ClockFacePipeline.h"
#include "Video/ClockFace/ClockFaceProgress.h"
#include "Video/ClockFace/ClockFaceRenderer.h"

#include "../Decode/NumberedClips.h"
#include "../Writer/WriterTestSupport.h"
#include "Core/Frames/FrameCode.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Video/Frames/VideoFrameSource.h"
#include "Video/Writer/QVideoWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

// Keeps what it is told in call order, so tests can compare whole sequences. It has no lock, so
// its callbacks must not overlap.
class RecordingListener : public WaveViewLoadListener {
public:
    // A negative cancelAfter never cancels. With 2, the second setProgress() call already returns
    // false, since the call is counted before the check.
    explicit RecordingListener(int cancelAfter = -1, int sleepMs = 0)
        : m_cancelAfter(cancelAfter)
        , m_sleepMs(sleepMs)
    {
    }
    void startProgressById(int) override { }
    void startLoading(const QString& title, bool) override { lines << title; }
    bool isCancelled() const override { return m_cancelAfter >= 0 && progressCalls >= m_cancelAfter; }
    bool setProgress(double value, double maximum) override
    {
        // Taken before anything else, and the end time after the sleep, so the pair encloses all
        // the time spent in the listener.
        progressStarts.push_back(std::chrono::steady_clock::now());
        ++progressCalls;
        percents.push_back(value * 100.0 / maximum);
        // A slow display: every frame takes at least this long, however fast the machine.
        if (m_sleepMs > 0)
            QThread::msleep(m_sleepMs);
        progressEnds.push_back(std::chrono::steady_clock::now());
        return !isCancelled();
    }
    void setDetail(const QString& text) override
    {
        details << text;
        // The encode reports the rate before the frame's percentage.
        detailFrames.push_back(progressCalls + 1);
    }
    void finish(bool) override { }

    QStringList lines;
    QStringList details;
    // The frames handed over when each detail came.
    std::vector<int> detailFrames;
    // Entry i belongs to the call for frame i + 1, and the two time lists below use the same
    // index.
    std::vector<double> percents;
    // When each percentage came and when the listener gave the encode back.
    std::vector<std::chrono::steady_clock::time_point> progressStarts;
    std::vector<std::chrono::steady_clock::time_point> progressEnds;
    int progressCalls = 0;

private:
    int m_cancelAfter;
    int m_sleepMs;
};

// Rounds to the nearest pixel, so sample points should lie well inside a shape and not on its
// blended edge.
QColor pixelAt(const QImage& image, QPointF point)
{
    return image.pixelColor(point.toPoint());
}

TEST(ClockFaceRenderer, GeometryScalesWithTheHeight)
{
    // The arguments are width, height, frame rate, length in seconds and lead-in in seconds. The
    // radius is 0.39 of the height, 30 fps for 10 s gives 300 frames, and without a lead-in there
    // is no lead-in image.
    const ClockFaceRenderer renderer(1920, 1080, 30, 10, 0);
    EXPECT_NEAR(renderer.radius(), 421.2, 1e-9);
    EXPECT_NEAR(renderer.legendX(), 1118.4, 1e-9);
    EXPECT_EQ(renderer.totalFrames(), 300);
    EXPECT_TRUE(renderer.leadInImage().isNull());
}

TEST(ClockFaceRenderer, HandStepFollowsTheFrameRate)
{
    // The step is 360 degrees divided by the rate: 360 / 25 = 14.4. Whole results are printed
    // without a decimal.
    const std::pair<double, const char*> cases[] = {
        { 120, "hand: 3 deg per frame, one turn per second" },
        { 60, "hand: 6 deg per frame, one turn per second" },
        { 25, "hand: 14.4 deg per frame, one turn per second" },
        { 1, "hand: 360 deg per frame, one turn per second" },
    };
    for (const auto& [rate, line] : cases)
        EXPECT_EQ(ClockFaceRenderer(640, 360, rate, 1, 0).handLine().toStdString(), line) << rate;
}

TEST(ClockFaceRenderer, LegendValuesOfFrames)
{
    // 4000 s at 30 fps make 120 000 frames, so frame 30 015 is 25.0125 % of the clip, shown as
    // 25.01. The tone is 100 Hz plus the whole seconds passed: 100 + 1000 = 1100 Hz.
    const ClockFaceRenderer renderer(640, 360, 30, 4000, 0);
    EXPECT_EQ(renderer.legendValues(0),
        QStringList({ "0:00:00.000", "0", " 0 / 30", "100.00 Hz", "0.00 %" }));
    // At 30 fps frame 30 x 1000 + 15 is 1000.5 s into the reference.
    EXPECT_EQ(renderer.legendValues(30015),
        QStringList({ "0:16:40.500", "30 015", "15 / 30", "1 100.00 Hz", "25.01 %" }));
    EXPECT_EQ(ClockFaceRenderer::groupedDigits(432000), QStringLiteral("432 000"));
    EXPECT_EQ(ClockFaceRenderer::groupedDigits(999), QStringLiteral("999"));
}

TEST(ClockFaceRenderer, HandAndRingMoveWithTheFrame)
{
    // Four frames in a clip of one second: each frame is a quarter turn of the hand and also a
    // quarter of the progress ring.
    const ClockFaceRenderer renderer(640, 360, 4, 1, 0);
    const double r = renderer.radius();
    // The face sits in the left square of the picture, so both coordinates are half the height.
    const QPointF centre(180, 180);
    const QColor accent(0xFF, 0x5E, 0x58);
    const QColor progress(0x52, 0xA8, 0xFF);

    const QImage first = renderer.renderFrame(0);
    // Half the radius straight up lies on the hand at frame 0; the same distance to the right must
    // still be free of it.
    EXPECT_EQ(pixelAt(first, centre + QPointF(0, -0.5 * r)), accent);
    EXPECT_NE(pixelAt(first, centre + QPointF(0.5 * r, 0)), accent);
    EXPECT_NE(pixelAt(first, centre + QPointF(1.09 * r, 0)), progress);

    // A quarter second in, a quarter of the clip: hand to the right, ring over the first quarter.
    const QImage quarter = renderer.renderFrame(1);
    EXPECT_EQ(pixelAt(quarter, centre + QPointF(0.5 * r, 0)), accent);
    // 0.77 r both across and up is about 1.09 r from the centre, the ring's radius, in the middle
    // of the first quarter. The mirrored point on the left belongs to the last quarter and must
    // stay unfilled.
    EXPECT_EQ(pixelAt(quarter, centre + QPointF(0.77 * r, -0.77 * r)), progress);
    EXPECT_NE(pixelAt(quarter, centre + QPointF(-0.77 * r, -0.77 * r)), progress);
}

TEST(ClockFaceRenderer, FrameCodeCarriesTheFrameNumber)
{
    const ClockFaceRenderer renderer(640, 360, 30, 100000, 0.5);
    // 1048576 is 2 to the power 20, one more than a 20-bit code can hold, so the low part reads 0
    // and the high part 1.
    const QImage big = renderer.renderFrame(1048576);
    EXPECT_EQ(readFrameCode(big, 0), 0);
    EXPECT_EQ(readFrameCode(big, 1), 1);
    const QImage plain = renderer.renderFrame(12345);
    EXPECT_EQ(readFrameCode(plain, 0), 12345);
    EXPECT_EQ(readFrameCode(plain, 1), 0);
    // The lead-in sets all 20 bits in both parts. Frame 1048575 has the same low part, so telling
    // them apart in a clip that long needs both.
    EXPECT_EQ(readFrameCode(renderer.leadInImage(), 0), 0xFFFFF);
    EXPECT_EQ(readFrameCode(renderer.leadInImage(), 1), 0xFFFFF);
    // Too narrow for a code.
    EXPECT_EQ(readFrameCode(ClockFaceRenderer(320, 180, 30, 10, 0).renderFrame(5), 0), -1);
}

TEST(ClockFacePipeline, QueueDepthIsBoundedByThreadsAndMemory)
{
    struct Case {
        int threads, width, height, depth;
    };
    // Two frames per thread are queued: 8 threads give 16. 64 threads would give 128 but are held
    // to 64, and at 16384 square, 1 GiB a frame at four bytes a pixel, the depth drops to 2.
    const Case cases[] = {
        { 1, 1920, 1080, 2 },
        { 8, 1920, 1080, 16 },
        { 64, 1920, 1080, 64 },
        { 4, 16384, 16384, 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(clockFaceQueueDepth(c.threads, c.width, c.height), c.depth) << c.threads << " " << c.width;
}

// Every decoded frame's code: lead-in frames read 0xFFFFF, the reference proper its index.
std::vector<int> frameCodes(const QString& path)
{
    VideoFrameSource source;
    std::vector<int> codes;
    // A file that can't be opened gives an empty list, which then fails the comparison with the
    // expected codes.
    if (!source.openFile(path, false))
        return codes;
    QImage image;
    double pts = 0;
    // A frame whose code can't be read adds -1 and is not skipped, so it shows up as a mismatch at
    // its own position.
    while (source.nextFrame(image, pts))
        codes.push_back(readFrameCode(image, 0));
    return codes;
}

// The parameter is the thread count handed to the encode; the results must be the same whatever
// its value.
class ClockFaceEncodeTest : public ::testing::TestWithParam<int> { };

TEST_P(ClockFaceEncodeTest, LeadInThenEveryFrameInOrder)
{
    TestSupport::TempDir dir;
    const QString path = QString::fromStdString(dir.file("clock.mp4").string());
    const ClockFaceRenderer renderer(640, 360, 10, 2, 0.5);
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(path, 640, 360, QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264, false, 10));
    RecordingListener listener;
    // 5 and 20 are the lead-in and clip frames that match the renderer: 0.5 s and 2 s at 10 fps.
    ASSERT_TRUE(encodeClockFaceFrames(writer, renderer, 5, 20, GetParam(), &listener));
    // The MP4 is complete only once the writer is closed, so this must come before decoding.
    writer.close();
    EXPECT_EQ(listener.progressCalls, 25);
    // Five lead-in codes, then 0 to 19. Renders that finish out of turn on several threads would
    // show here as swapped numbers.
    std::vector<int> expected(5, 0xFFFFF);
    for (int n = 0; n < 20; ++n)
        expected.push_back(n);
    EXPECT_EQ(frameCodes(path), expected);
}

// After a real run whose frames each take at least 50 ms once handed over: the rate shows once a
// second has passed, as the frames handed over since the last report in the time that passed. The
// encode reads its clock between giving frame k to the listener and getting frame k - 1 back (its
// start between the call and frame 1), so the listener's own clock brackets each of its readings;
// a loaded machine only widens the brackets.
TEST_P(ClockFaceEncodeTest, RateShowsOnceASecondHasPassed)
{
    using Clock = std::chrono::steady_clock;
    TestSupport::TempDir dir;
    const ClockFaceRenderer renderer(640, 360, 10, 2, 0.5);
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(QString::fromStdString(dir.file("rate.mp4").string()), 640, 360,
        QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264, false, 10));
    // 25 frames of at least 50 ms make 1250 ms, so at least one rate is due even on the fastest
    // machine.
    RecordingListener listener(-1, 50);
    // Must be taken before the encode starts, as it is the lower bound for the encode's own
    // starting time.
    const Clock::time_point called = Clock::now();
    ASSERT_TRUE(encodeClockFaceFrames(writer, renderer, 5, 20, GetParam(), &listener));
    writer.close();
    ASSERT_EQ(listener.percents.size(), 25u);
    // Lead-in frames count towards the total: the first of 25 frames is 4 %.
    EXPECT_DOUBLE_EQ(listener.percents.front(), 4.0);
    EXPECT_DOUBLE_EQ(listener.percents.back(), 100.0);
    ASSERT_FALSE(listener.details.isEmpty()) << "25 frames of 50 ms each and no rate";

    // The earliest and latest moment of the encode's clock reading at frame k (0: its start).
    const auto earliest = [&](int k) { return k <= 1 ? called : listener.progressEnds[size_t(k - 2)]; };
    // Frames count from 1 and the lists from 0, so frame k has index k - 1. Frame 0, the start,
    // shares its upper bound with frame 1.
    const auto latest = [&](int k) { return listener.progressStarts[size_t(std::max(k, 1) - 1)]; };
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // The encode's whole milliseconds differ from the time between its readings by less than one.
    const auto leastMs = [&](int from, int to) { return ms(earliest(to) - latest(from)) - 1.0; };
    // The widest span runs from the earliest start to the latest end; leastMs() is the narrowest
    // and can be negative where the brackets overlap.
    const auto mostMs = [&](int from, int to) { return ms(latest(to) - earliest(from)) + 1.0; };

    const QRegularExpression pattern(QStringLiteral("^(\\d+\\.\\d) fps$"));
    // The frame of the last report, with 0 for the start of the encode; both the time and the
    // frame count are measured from here.
    int reported = 0;
    qsizetype next = 0;
    for (int k = 1; k <= 25; ++k) {
        // A detail is matched only at the frame it came with, so one recorded out of order is
        // never consumed and is caught by the check after the loop.
        if (next < listener.details.size() && listener.detailFrames[size_t(next)] == k) {
            const std::string detail = listener.details[next].toStdString();
            ++next;
            const auto match = pattern.match(QString::fromStdString(detail));
            ASSERT_TRUE(match.hasMatch()) << detail;
            // The text rounds to one decimal.
            const double low = match.captured(1).toDouble() - 0.05;
            const double high = match.captured(1).toDouble() + 0.05;
            const int frames = k - reported;
            // A report covers at least one second, so its rate can't exceed its frame count: 20
            // frames can read 20.0 fps at most.
            EXPECT_LE(low, frames) << detail << " at frame " << k << ": shown before a second had passed";
            EXPECT_GE(mostMs(reported, k), 1000.0)
                << detail << " at frame " << k << ": shown before a second had passed since frame "
                << reported;
            // The longest possible span gives the slowest possible rate. For 20 frames in at most
            // 1100 ms that is 18.18 fps: "18.2" passes, as it may stand for up to 18.25, while
            // "18.1" fails.
            EXPECT_GE(high, frames * 1000.0 / mostMs(reported, k))
                << detail << " for " << frames << " frames in at most " << mostMs(reported, k) << " ms";
            // A shortest span of zero or less sets no upper limit on the rate, and dividing by it
            // would give a meaningless bound.
            if (leastMs(reported, k) > 0.0)
                EXPECT_LE(low, frames * 1000.0 / leastMs(reported, k))
                    << detail << " for " << frames << " frames in at least " << leastMs(reported, k) << " ms";
            reported = k;
        } else {
            // Silence is wrong only if even the shortest possible span had reached a second; when
            // the brackets leave it open, the frame passes.
            EXPECT_LT(leastMs(reported, k), 1000.0)
                << "no rate at frame " << k << " though a second had passed since frame " << reported;
        }
    }
    EXPECT_EQ(next, listener.details.size()) << "a rate out of the order of the frames";
}

// Covers no threads, a single one and several, as the order of finished renders can differ between
// them.
INSTANTIATE_TEST_SUITE_P(SerialAndPooled, ClockFaceEncodeTest, ::testing::Values(0, 1, 3));

// Frame counts and elapsed times are passed in, so these cases need no real clock or waiting.
TEST(ClockFaceProgress, RateOfTheFramesSinceTheLastReport)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, qint64>> frames; // produced, elapsed ms
        QStringList details;
    };
    // In the fourth case the report at 1000 ms becomes the new base. 1999 is 999 ms later and
    // stays silent; 2500 is 1500 ms later with 15 more frames, giving 10.0 fps. In the last, one
    // frame in 3000 ms rounds to 0.3.
    const Case cases[] = {
        { "shorter than a second", { { 1, 10 }, { 2, 500 }, { 3, 999 } }, {} },
        { "first report at one second", { { 29, 990 }, { 30, 1000 }, { 31, 1010 } }, { "30.0 fps" } },
        { "one decimal", { { 25, 1200 } }, { "20.8 fps" } },
        // The second report counts only the frames and time since the first.
        { "rate since the last report", { { 30, 1000 }, { 40, 1999 }, { 45, 2500 } }, { "30.0 fps", "10.0 fps" } },
        { "a stalled encoder", { { 1, 0 }, { 1, 3000 } }, { "0.3 fps" } },
    };
    for (const Case& c : cases) {
        RecordingListener listener;
        ClockFaceProgress progress(&listener, 60);
        for (const auto& [produced, ms] : c.frames)
            progress.frameDone(produced, ms);
        EXPECT_EQ(listener.details, c.details) << c.name;
        // Unlike the rate, the percentage is passed on at each call.
        EXPECT_EQ(listener.percents.size(), c.frames.size()) << c.name;
    }
}

TEST(ClockFaceProgress, PercentOfTheWholeClipAndNoneForAnEmptyOne)
{
    RecordingListener listener;
    ClockFaceProgress progress(&listener, 8);
    progress.frameDone(2, 5);
    progress.frameDone(8, 10);
    EXPECT_EQ(listener.percents, (std::vector<double> { 25.0, 100.0 }));

    RecordingListener empty;
    // With a total of 0 there is no percentage, which would mean dividing by zero, but the rate
    // still comes: one frame in 2000 ms is 0.5 fps.
    ClockFaceProgress none(&empty, 0);
    none.frameDone(1, 2000);
    EXPECT_TRUE(empty.percents.empty());
    EXPECT_EQ(empty.details, QStringList { "0.5 fps" });

    ClockFaceProgress(nullptr, 5).frameDone(5, 5000); // no listener: nothing to report to
}

TEST(ClockFacePipeline, CancelDuringTheLeadInFailsAndWaitsForRenders)
{
    TestSupport::TempDir dir;
    const ClockFaceRenderer renderer(640, 360, 10, 2, 0.5);
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(QString::fromStdString(dir.file("c.mp4").string()), 640, 360,
        QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264, false, 10));
    // Cancels at the second of five lead-in frames, before the first clock frame is due.
    RecordingListener listener(2);
    // The renderer and writer are local to this test, so a render still running after the return
    // would use destroyed objects; the encode has to wait for its threads first.
    EXPECT_FALSE(encodeClockFaceFrames(writer, renderer, 5, 20, 4, &listener));
}

TEST(ClockFacePipeline, NothingToRenderFailsOnThePool)
{
    TestSupport::TempDir dir;
    const ClockFaceRenderer renderer(640, 360, 10, 2, 0);
    QVideoWriter writer;
    ASSERT_TRUE(writer.openFile(QString::fromStdString(dir.file("z.mp4").string()), 640, 360,
        QMediaRecorder::HighQuality, QMediaFormat::VideoCodec::H264, false, 10));
    // No lead-in and no frames counts as a failure, not as an empty success. The listener may be
    // null.
    EXPECT_FALSE(encodeClockFaceFrames(writer, renderer, 0, 0, 2, nullptr));
}

TEST(ClickTrack, MarkerToneEndsOnAZeroCrossing)
{
    // The tone runs at 100 Hz plus the second and stops at a half cycle, 24000 / frequency samples
    // at 48 kHz. Second 1 has 101 Hz: 4800 samples are 20.2 half cycles, so it runs to 21, which
    // is 4990 samples. Stopping elsewhere would add an audible click.
    const std::pair<int, int> cases[] = { { 0, 4800 }, { 1, 4990 }, { 3599, 4801 } };
    for (const auto& [second, length] : cases)
        EXPECT_EQ(ClockDriftGenerator::markerLength(second), length) << second;
    std::vector<float> block;
    // Gets an empty vector and sizes it itself to one second, 48000 samples.
    ClockDriftGenerator::fillSecond(block, 1);
    ASSERT_EQ(block.size(), 48000u);
    EXPECT_FLOAT_EQ(block[100], float(0.9 * std::sin(2 * M_PI * 101 * 100 / 48000.0)));
    // The first sample after the marker, whose last index is 4989, must be exactly silent.
    EXPECT_EQ(block[4990], 0.0f);
    // A quarter of a second in, at sample 12000, a shorter and quieter 4800 Hz click starts. It is
    // over after 480 samples, which are 48 whole cycles.
    EXPECT_FLOAT_EQ(block[12000 + 3], float(0.6 * std::sin(2 * M_PI * 4800 * 3 / 48000.0)));
    EXPECT_EQ(block[12480], 0.0f);
}

TEST(ClockDriftGenerator, SummaryOfTheProbe)
{
    // The section line and the field whose value is N/A are dropped; the rest is joined in the
    // order given.
    EXPECT_EQ(ClockDriftGenerator::streamSummary(
                  "[STREAM]\ncodec_name=h264\nprofile=High\npix_fmt=yuv420p\nbits_per_raw_sample=N/A\ncolor_range=tv\n"),
        QStringLiteral("codec_name=h264, profile=High, pix_fmt=yuv420p, color_range=tv"));
    EXPECT_EQ(ClockDriftGenerator::streamSummary(QString()), QStringLiteral("<ffprobe unavailable>"));
}

// The base for the generator tests: 2 s at 10 fps is 20 frames, and an audio start of 0.25 s is
// 12000 samples of silence at 48 kHz. Tests change just the fields they are about.
ClockDriftParameters smallClip()
{
    ClockDriftParameters p;
    p.durationHours = 2.0 / 3600.0;
    p.height = 360;
    p.framesPerSecond = 10;
    p.threadCount = 2;
    p.audioStartSeconds = 0.25;
    return p;
}

TEST(ClockDriftGenerator, BadSettingsMakeNothing)
{
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    NumberedClips::LogCapture log;
    ClockDriftParameters p = smallClip();
    // The plus signs turn the lambdas into plain function pointers, as an initializer list needs
    // one common type.
    for (auto change : { +[](ClockDriftParameters& q) { q.height = 0; },
             +[](ClockDriftParameters& q) { q.framesPerSecond = 0; },
             +[](ClockDriftParameters& q) { q.durationHours = 0; } }) {
        // Starts from a fresh copy, so exactly one setting is bad at a time.
        ClockDriftParameters bad = p;
        change(bad);
        EXPECT_FALSE(ClockDriftGenerator().generate(bad, folder, nullptr));
    }
    // Bad values are refused without a log line, unlike the missing folder and the empty request
    // below.
    EXPECT_EQ(log.added().find("ClockDriftGenerator"), std::string::npos);
    ClockDriftGenerator withoutFolder;
    EXPECT_FALSE(withoutFolder.generate(p));
    EXPECT_NE(log.added().find("ClockDriftGenerator: no output folder given"), std::string::npos);
    p.videoEnabled = p.audioEnabled = false;
    EXPECT_FALSE(ClockDriftGenerator().generate(p, folder, nullptr));
    EXPECT_NE(log.added().find("asked for neither video nor audio"), std::string::npos);
    // The refusals must come before anything is created, so not even a temporary folder may
    // remain.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST(ClockDriftGenerator, ClickTrackIsWrittenOnceAndReused)
{
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    ClockDriftParameters p = smallClip();
    p.videoEnabled = false;
    RecordingListener first;
    ClockDriftGenerator generator;
    ASSERT_TRUE(generator.generate(p, folder, &first));
    EXPECT_EQ(generator.outputPath, folder + "/" + ClockDriftGeneratorBase::clickTrackFileName(p));
    ASSERT_FALSE(first.lines.isEmpty());
    // With video off there is a single step, hence 1/1, and the click track itself is the output.
    EXPECT_EQ(first.lines.first(), QStringLiteral("[1/1] Writing click track: 2 s, 48000 Hz float mono, starting 0.250 s in"));

    // Zeroed because libsndfile wants the format field to be 0 when a file is opened for reading.
    SF_INFO info {};
    SNDFILE* file = sf_open(generator.outputPath.toUtf8().constData(), SFM_READ, &info);
    ASSERT_TRUE(file);
    // 96000 samples of clicks after 12000 of silence, 108000 in all.
    EXPECT_EQ(info.frames, 2 * 48000 + 12000);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_FLOAT);
    std::vector<float> samples(size_t(info.frames));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    EXPECT_EQ(samples[11999], 0.0f);
    // The marker of second 1 starts after the silence and one full second, at 60000, and has 101
    // Hz.
    EXPECT_FLOAT_EQ(samples[12000 + 48000 + 10], float(0.9 * std::sin(2 * M_PI * 101 * 10 / 48000.0)));

    RecordingListener second;
    // A new generator remembers nothing, so the reuse must rest on the file found in the folder.
    ASSERT_TRUE(ClockDriftGenerator().generate(p, folder, &second));
    EXPECT_EQ(second.lines, QStringList { "[1/1] Click track for 2s already complete - reusing it" });
}

TEST(ClockDriftGenerator, CancelledClickTrackFails)
{
    TestSupport::TempDir dir;
    NumberedClips::LogCapture log;
    ClockDriftParameters p = smallClip();
    p.videoEnabled = false;
    // Cancels at the first progress report; the unfinished track must count as a failure and not
    // as a finished file.
    RecordingListener listener(1);
    EXPECT_FALSE(ClockDriftGenerator().generate(p, QString::fromStdString(dir.path().string()), &listener));
    EXPECT_NE(log.added().find("ClockDriftGenerator: writing the click track failed"), std::string::npos);
}

TEST(ClockDriftGenerator, VideoWithClickTrackMuxedLosslessly)
{
    TestSupport::TempDir dir;
    // The trailing slash is deliberate: the output path must come out without a doubled one, while
    // the click track test passes a folder without it.
    const QString folder = QString::fromStdString(dir.path().string()) + "/";
    ClockDriftParameters p = smallClip();
    // Half a second at 10 fps is 5 lead-in frames, so the finished clip must hold 25 frames.
    p.videoStartSeconds = 0.5;
    RecordingListener listener;
    ClockDriftGenerator generator;
    ASSERT_TRUE(generator.generate(p, folder, &listener));
    EXPECT_EQ(generator.outputPath, folder + ClockDriftGeneratorBase::videoFileName(p));
    EXPECT_TRUE(listener.lines.filter(QRegularExpression("^\\[1/3\\] Writing click track")).size() == 1);
    EXPECT_TRUE(listener.lines.contains("[2/3] Rendering clock face: 20 frames, after 5 lead-in frames"));
    EXPECT_TRUE(listener.lines.contains("[3/3] Muxing the click track into the clip (ALAC, lossless)"));
    EXPECT_EQ(listener.lines.filter("      encoded as: codec_name=h264").size(), 1);

    const auto probe = WriterTest::probeVideo(generator.outputPath.toStdString());
    EXPECT_EQ(probe.at("codec_name"), "h264");
    EXPECT_EQ(probe.at("width"), "640");
    EXPECT_EQ(probe.at("nb_read_frames"), "25");
    QProcess ffprobe;
    // Asks for the codec of the first audio stream alone, printed as a bare value, so the output
    // can be compared directly.
    ffprobe.start("ffprobe",
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=codec_name", "-of", "csv=p=0",
            generator.outputPath });
    ffprobe.waitForFinished(30000);
    EXPECT_EQ(QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed(), QStringLiteral("alac"));
    // Exactly one file may stay in the temp folder after muxing.
    EXPECT_EQ(QDir(folder + "temp").entryList(QDir::Files).size(), 1);
}

} // namespace
