// The view video export into real MP4 files: libx264 through the video writer, the audible mix
// muxed by the ffmpeg tool, the result read back with ffprobe and ffmpeg.
#include "Dialogs/Export/ViewVideo/ViewVideoExporter.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "Base/ExportDoubles.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/ViewVideo/ViewVideoDocument.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kRate = 48000;
constexpr int kWidth = 320;
constexpr int kHeight = 180;
// Eight bits number the frames 0 to 255, enough for the 60 frames of the longest export whose
// numbers are read back. Each bar is 320 / 8 = 40 pixels wide. A longer export would wrap around
// to 0 after frame 255.
constexpr int kBits = 8;

// A document of 3 s whose capture burns the cursor's output frame number into the picture as
// eight black or white bars; its audible mix is a tone as long as the range at the speed.
class DocumentDouble : public ViewVideoDocument {
public:
    bool hasView() const override { return view; }
    const ExportDocument* exportDocument() const override { return &document; }
    int32_t length() const override { return frames; }
    int32_t sampleRate() const override { return kRate; }
    double secondsPerFrame() const override { return 1.0 / kRate; }
    double playbackSpeed() const override { return speed; }
    double videoFrameRate() const override { return sourceRate; }
    // Begin and end move one counter in opposite directions, so a value of 0 after an export shows
    // that the calls were balanced.
    void beginKeepAwake() override { ++awake; }
    void endKeepAwake() override { --awake; }
    void stopRecordingAndPlayback() override { ++stops; }
    bool hasVideoView() const override { return false; }
    void setVideoExportMode(bool) override { }
    bool waitForSeekFrame(int) override { return true; }
    void setReticuleSyncMode(int mode) override { reticule = mode; }
    void setExportUpdates(bool on) override { exportUpdates = on; }
    int32_t playbackCursor() const override { return cursor; }
    void setPlaybackCursor(int32_t frame) override { cursor = frame; }
    void clearVowelChartHighlight() override { }
    void hideExportOverlay() override { }
    QImage captureExportImage(const Options::ImageExportOptions&) override
    {
        // Both conditions are checked on every capture, because the exporter has to switch the
        // views over before it takes the first picture.
        EXPECT_EQ(reticule, 0) << "the reticule follows the cursor while capturing";
        EXPECT_TRUE(exportUpdates);
        if (failCapture)
            return QImage();
        // Works back from the cursor to the output frame. At speed 0.5, start 1 s and 30 fps,
        // cursor 48800 gives (1.01667 - 1) / 0.5 * 30 = 1. Rounding absorbs the error from a
        // cursor that can stand on whole samples only.
        const int index = int(std::lround((double(cursor) / kRate - startSec) / speed * fps));
        QImage image(captureSize, QImage::Format_RGB32);
        for (int bit = 0; bit < kBits; ++bit) {
            // The lowest bit is the leftmost bar, so frame 5 has bars 0 and 2 white.
            // frameNumbers() reads the bars in the same order.
            const QRect bar(bit * captureSize.width() / kBits, 0, captureSize.width() / kBits, captureSize.height());
            // The temporary painter ends with this statement, so no painter is active on the image
            // when it is returned.
            QPainter(&image).fillRect(bar, (index >> bit) & 1 ? Qt::white : Qt::black);
        }
        ++captures;
        return image;
    }
    bool renderWhatYouHearWav(const FrameRange& range, const std::string& path, MediaProgressListener*) override
    {
        rendered = range;
        // The mix gets longer as the speed drops: a range of 48000 samples at speed 0.5 gives
        // 96000 samples, which is 2 s at 48000 Hz.
        const auto count = std::size_t(std::lround(range.length() / speed));
        TestSupport::writeWav(path, TestSupport::sine(440.0, kRate, count, 0.5), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        // The file is written even when a failure is reported, so the failing case also shows
        // whether the exporter removes a file that the renderer left behind.
        return renderOk;
    }

    TargetDouble document;
    bool view = true;
    int32_t frames = 3 * kRate;
    double speed = 1.0;
    double sourceRate = 0.0;
    // The start and the rate are not taken from the exporter. A test that reads frame numbers must
    // set them to the range start and the rate it exports with, or the burnt-in numbers come out
    // wrong.
    double startSec = 0.0;
    double fps = 30.0;
    QSize captureSize { kWidth, kHeight };
    bool failCapture = false;
    bool renderOk = true;
    // The frozen range the window had before the export.
    int reticule = 1;
    bool exportUpdates = false;
    // A value apart from 0 and from the range starts used here, so a cursor that was not put back
    // is noticed.
    int32_t cursor = 1234;
    int awake = 0;
    int stops = 0;
    int captures = 0;
    FrameRange rendered;
};

class CancellingListener : public MediaProgressListener {
public:
    void startProgress(const QString& text, bool) override { texts << text; }
    bool setProgress(double percent) override
    {
        // Starting from -1, even a report of 0 percent is recorded.
        highest = std::max(highest, percent);
        // The default limit of 1000 lies above the 100 that a full export reports, so a listener
        // cancels only when a test lowers cancelAt. Once set, the flag stays set, and both
        // setProgress() and isCancelled() go on reporting it.
        if (percent >= cancelAt)
            cancelled = true;
        return !cancelled;
    }
    bool isCancelled() const override { return cancelled; }

    QStringList texts;
    double cancelAt = 1000;
    double highest = -1;
    bool cancelled = false;
};

// The start values of -1 and the empty codec names remain when a stream is absent or ffprobe gives
// no output, so the comparisons in the tests then fail.
struct Probe {
    int frames = -1;
    double videoDuration = -1;
    double audioDuration = -1;
    QString videoCodec;
    QString audioCodec;
    int width = 0;
    int height = 0;
};

Probe probe(const QString& path)
{
    QProcess process;
    // With -count_frames ffprobe decodes the stream and counts what it really finds, instead of
    // relying on a number in the file header.
    process.start("ffprobe", { "-v", "error", "-count_frames", "-show_streams", "-of", "json", path });
    process.waitForFinished(60000);
    Probe result;
    const QJsonArray streams = QJsonDocument::fromJson(process.readAllStandardOutput()).object()["streams"].toArray();
    for (const QJsonValue& value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream["codec_type"] == "video") {
            // ffprobe writes this count and the durations as JSON strings, which need the detour
            // over toString(); width and height are JSON numbers.
            result.frames = stream["nb_read_frames"].toString().toInt();
            result.videoDuration = stream["duration"].toString().toDouble();
            result.videoCodec = stream["codec_name"].toString();
            result.width = stream["width"].toInt();
            result.height = stream["height"].toInt();
        } else if (stream["codec_type"] == "audio") {
            result.audioDuration = stream["duration"].toString().toDouble();
            result.audioCodec = stream["codec_name"].toString();
        }
    }
    return result;
}

// The burnt-in numbers of every frame, decoded by ffmpeg.
std::vector<int> frameNumbers(const QString& path)
{
    QProcess process;
    // The output is bare gray pixels, one byte each, with no header and no gap between frames. The
    // size is not part of it, so the file must have been exported at 320 x 180.
    process.start("ffmpeg", { "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "gray", "-" });
    process.waitForFinished(60000);
    const QByteArray raw = process.readAllStandardOutput();
    std::vector<int> numbers;
    const int frameBytes = kWidth * kHeight;
    // One frame takes 320 * 180 = 57600 bytes. An incomplete rest at the end is not counted as a
    // frame.
    for (int offset = 0; offset + frameBytes <= raw.size(); offset += frameBytes) {
        int number = 0;
        for (int bit = 0; bit < kBits; ++bit) {
            // Aims at the middle of the bar, away from the edges that lossy compression blurs: bit
            // 1 is read at 40 + 20 = 60.
            const int x = bit * kWidth / kBits + kWidth / (2 * kBits);
            // The sample is taken in the middle row, 90. QByteArray holds plain char, which can be
            // signed, so without the cast white could read as a negative number and count as
            // black.
            if (uint8_t(raw[offset + (kHeight / 2) * kWidth + x]) > 128)
                number |= 1 << bit;
        }
        numbers.push_back(number);
    }
    return numbers;
}

class ViewVideoExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Value 2 exports the whole document in these tests, while 0 takes the selection.
        // Resolution 0 keeps the captured size, which frameNumbers() depends on.
        options.videoRange = 2;
        options.videoFrameRate = 30.0;
        options.videoResolution = 0;
        target = QString::fromStdString(temp.file("take.mp4").string());
    }

    QStringList folderEntries() const { return QDir(QString::fromStdString(temp.path().string())).entryList(QDir::Files); }

    TestSupport::TempDir temp;
    DocumentDouble document;
    Options::ImageExportOptions options;
    QString target;
};

TEST(ViewVideoFrames, CountAndLetterbox)
{
    // The count is seconds / speed * rate: 3 / 1 * 30 = 90, and 3 / 0.5 * 30 = 180. For 0.001 s
    // the result would be 0.03, so the count has a lower limit of 1.
    EXPECT_EQ(ViewVideoExporter::frameCount(3.0, 1.0, 30.0), 90);
    EXPECT_EQ(ViewVideoExporter::frameCount(3.0, 0.5, 30.0), 180);
    EXPECT_EQ(ViewVideoExporter::frameCount(0.001, 1.0, 30.0), 1) << "a very short range still gives a frame";

    QImage picture(1000, 700, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The height decides the scale: 720 / 700 makes the 1000 pixels 1028 wide. The rest of 1280 -
    // 1028 = 252 is split into two bars of 126, so the picture covers columns 126 to 1153. The
    // probes sit just inside and outside of both edges.
    const QImage frame = ViewVideoExporter::fitFrame(picture, QSize(1280, 720));
    ASSERT_EQ(frame.size(), QSize(1280, 720));
    EXPECT_EQ(frame.pixelColor(125, 360), QColor(Qt::black)) << "bar left of the picture at 126";
    EXPECT_EQ(frame.pixelColor(127, 360), QColor(Qt::white));
    EXPECT_EQ(frame.pixelColor(1153, 360), QColor(Qt::white)) << "1028 wide";
    EXPECT_EQ(frame.pixelColor(1155, 360), QColor(Qt::black));
    EXPECT_EQ(ViewVideoExporter::fitFrame(picture, QSize(1000, 700)), picture) << "same size: unchanged";
}

TEST_F(ViewVideoExporterTest, FramesFollowTheTimeLineAtPlaybackSpeedWithTheHeardAudio)
{
    struct Case {
        double speed;
        int frames;
        double seconds;
    };
    // The same second of the document gives 30 frames at normal speed, and 60 frames over 2 s at
    // half speed.
    for (const Case c : { Case { 1.0, 30, 1.0 }, Case { 0.5, 60, 2.0 } }) {
        // One second from 1 s on.
        document.document.selection = FrameRange(kRate, 2 * kRate);
        options.videoRange = 0;
        document.speed = c.speed;
        document.startSec = 1.0;
        // The first pass leaves the reticule mode at 0, so both values are set again to give each
        // pass the same start.
        document.reticule = 1;
        document.cursor = 1234;
        CancellingListener listener;
        ViewVideoExporter exporter(&document, &options);
        ASSERT_TRUE(exporter.exportVideo(target, &listener)) << c.speed;
        const Probe facts = probe(target);
        EXPECT_EQ(facts.videoCodec, "h264");
        EXPECT_EQ(facts.audioCodec, "aac");
        EXPECT_EQ(facts.frames, c.frames) << c.speed;
        EXPECT_EQ(QSize(facts.width, facts.height), QSize(kWidth, kHeight));
        // AAC stores sound in blocks of 1024 samples, about 21 ms at 48000 Hz, so the length need
        // not match exactly.
        EXPECT_NEAR(facts.audioDuration, c.seconds, 0.1) << c.speed;
        const std::vector<int> numbers = frameNumbers(target);
        // This has to stop the test on a mismatch, as the loop below indexes the numbers up to the
        // expected count.
        ASSERT_EQ(int(numbers.size()), c.frames);
        // Every frame must carry its own index, which rules out dropped, repeated and swapped
        // frames as well as a wrong cursor step.
        for (int i = 0; i < c.frames; ++i)
            ASSERT_EQ(numbers[size_t(i)], i) << "frame " << i << " at speed " << c.speed;
        EXPECT_EQ(document.rendered, FrameRange(kRate, 2 * kRate));
        EXPECT_EQ(folderEntries(), QStringList({ "take.mp4" })) << "no temporary file is left";
        EXPECT_EQ(document.cursor, 1234) << "the cursor is back";
        EXPECT_EQ(document.reticule, 0) << "the views go on following the cursor back";
        EXPECT_FALSE(document.exportUpdates);
        EXPECT_EQ(document.awake, 0);
        EXPECT_EQ(listener.highest, 100);
        EXPECT_EQ(listener.texts.value(0), "Exporting view as video");
    }
}

TEST_F(ViewVideoExporterTest, CancelLeavesTheExistingTargetAndNoTemporaryFiles)
{
    // The target already exists with known content, so the test can tell an untouched file from
    // one that was replaced or removed.
    TestSupport::writeFile(temp.file("take.mp4"), "older");
    document.frames = kRate; // 30 frames
    CancellingListener listener;
    // The listener cancels at the first report of 20 percent or more. With 30 frames in total,
    // fewer than 30 captures show that the loop ended early.
    listener.cancelAt = 20;
    ViewVideoExporter exporter(&document, &options);
    EXPECT_FALSE(exporter.exportVideo(target, &listener));
    EXPECT_TRUE(listener.cancelled);
    EXPECT_LT(document.captures, 30) << "stopped before the end";
    EXPECT_EQ(TestSupport::readFile(temp.file("take.mp4")), "older");
    EXPECT_EQ(folderEntries(), QStringList({ "take.mp4" }));
    EXPECT_EQ(document.cursor, 1234);
    EXPECT_EQ(document.reticule, 0);
}

TEST_F(ViewVideoExporterTest, FailuresLeaveTheTargetAndTheViewsAsTheyWere)
{
    struct Case {
        const char* name;
        std::function<void(DocumentDouble&)> arrange;
        // Tells the two kinds of failure apart. Without a view or audio the export is refused
        // before recording is stopped or the reticule mode is changed. A failed capture or audio
        // render comes later, when both have happened.
        bool viewsTouched;
    };
    const Case cases[] = {
        { "no view", [](DocumentDouble& d) { d.view = false; }, false },
        { "no audio", [](DocumentDouble& d) { d.frames = 0; }, false },
        { "first capture fails", [](DocumentDouble& d) { d.failCapture = true; }, true },
        { "audio render fails", [](DocumentDouble& d) { d.renderOk = false; }, true },
    };
    for (const Case& c : cases) {
        // A fresh document per case keeps one case's flags and counters out of the next; the file
        // is rewritten below for the same reason.
        DocumentDouble fresh;
        fresh.frames = kRate / 2;
        c.arrange(fresh);
        TestSupport::writeFile(temp.file("take.mp4"), "older");
        ViewVideoExporter exporter(&fresh, &options);
        // The null listener also shows that an export can run without anybody watching its
        // progress.
        EXPECT_FALSE(exporter.exportVideo(target, nullptr)) << c.name;
        EXPECT_EQ(TestSupport::readFile(temp.file("take.mp4")), "older") << c.name;
        EXPECT_EQ(folderEntries(), QStringList({ "take.mp4" })) << c.name;
        EXPECT_EQ(fresh.cursor, 1234) << c.name;
        // The mode starts at 1 and is not put back after the views were touched: it stays at 0, as
        // after a successful export.
        EXPECT_EQ(fresh.reticule, c.viewsTouched ? 0 : 1) << c.name;
        EXPECT_EQ(fresh.awake, 0) << c.name;
        EXPECT_EQ(fresh.stops, c.viewsTouched ? 1 : 0) << c.name;
    }
}

TEST_F(ViewVideoExporterTest, RangeIsClampedAndAnEmptyOneRefused)
{
    document.frames = kRate / 2;
    options.videoRange = 0;
    // Selection beyond the end is clamped to it: 0.25 s to 0.5 s.
    document.document.selection = FrameRange(kRate / 4, 2 * kRate);
    ViewVideoExporter exporter(&document, &options);
    ASSERT_TRUE(exporter.exportVideo(target, nullptr));
    EXPECT_EQ(document.rendered, FrameRange(kRate / 4, kRate / 2));

    // The selection now starts at 48000, behind the end of the document at 24000, so clamping
    // leaves nothing. The recorded range is cleared first, so that it can show that no audio was
    // rendered.
    document.document.selection = FrameRange(kRate, 2 * kRate);
    document.rendered = FrameRange();
    EXPECT_FALSE(ViewVideoExporter(&document, &options).exportVideo(target, nullptr)) << "empty after clamping";
    EXPECT_EQ(document.rendered, FrameRange());
}

TEST_F(ViewVideoExporterTest, FrameRateFallsBackToTheSourceThenThirty)
{
    document.frames = kRate / 2;
    // A rate of 0 in the options asks for the source's rate: 0.5 s at 50 fps gives 25 frames.
    // Below, the source has no rate either, and the fallback of 30 fps gives 15.
    options.videoFrameRate = 0.0;
    document.sourceRate = 50.0;
    document.fps = 50.0;
    ASSERT_TRUE(ViewVideoExporter(&document, &options).exportVideo(target, nullptr));
    EXPECT_EQ(probe(target).frames, 25);
    document.sourceRate = 0.0;
    document.fps = 30.0;
    ASSERT_TRUE(ViewVideoExporter(&document, &options).exportVideo(target, nullptr));
    EXPECT_EQ(probe(target).frames, 15);
}

} // namespace
