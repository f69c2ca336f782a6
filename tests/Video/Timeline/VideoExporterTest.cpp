/*
 * Exports short timelines to real files and checks them with ffprobe and by decoding them again.
 * The static helpers for size, path, fitting and quality are tested alone with fixed numbers. The
 * export tests share one numbered clip and one sine WAV, while each has its own store and output
 * folder. Beside the picture they check what remains on disk, since an export with audio goes
 * through an intermediate file and a failed one must leave nothing.
 */
#include "Video/Timeline/VideoExporter.h"

#include "../Decode/NumberedClips.h"
#include "../Writer/WriterTestSupport.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Video/Frames/VideoFrameSource.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/Timeline/ExportVideoWriter.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <numeric>

using namespace NumberedClips;

namespace {

constexpr int kRate = 48000;

// Source: frames 0-74 at 30 fps (2.5 s), 160 x 120, and a separate sine WAV.
class VideoExporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options));
        ASSERT_TRUE(makeAudioOnly(s_dir->file("sine.wav")));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    // The store is new for each test, so the clip must get number 0; any other result means that
    // the probe failed.
    void SetUp() override { ASSERT_EQ(store.addFile(q(s_dir->file("clip.mp4"))), 0); }

    // The whole clip on the timeline.
    static DataManager::BlockIndexTable wholeClip()
    {
        // The table ends at 2.5 x 48000 = 120000 data frames, the full length of the clip.
        DataManager::BlockIndexTable table(int32_t(2.5 * kRate));
        table.blocks.push_back({ 0, 0, 0 });
        return table;
    }

    // Asks ffprobe for the first audio stream's codec name alone. The output ends in a line break,
    // hence the trimming; a file without audio gives an empty string.
    static std::string audioCodec(const std::filesystem::path& file)
    {
        QProcess ffprobe;
        ffprobe.start(QStringLiteral("ffprobe"),
            { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=codec_name", "-of", "csv=p=0",
                q(file) });
        ffprobe.waitForFinished(30000);
        return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed().toStdString();
    }

    static std::vector<std::string> filesIn(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // The directory iterator promises no order, so names are sorted to make them comparable.
        // Subfolders are listed as well.
        std::sort(names.begin(), names.end());
        return names;
    }

    static TestSupport::TempDir* s_dir;
    VideoFileManager store { kRate };
    TestSupport::TempDir out;
};

TestSupport::TempDir* VideoExporterTest::s_dir = nullptr;

// Lets the export begin and cancels it once reported progress reaches 30, so files are already
// being written by then. setProgress() keeps returning true, so the cancellation shows only
// through isCancelled().
class CancellingListener : public WaveViewLoadListener {
public:
    void startProgressById(int) override { }
    bool isCancelled() const override { return m_last >= 30; }
    bool setProgress(double value, double) override
    {
        m_last = value;
        return true;
    }
    void finish(bool) override { }

private:
    double m_last = 0;
};

TEST(VideoExporterSizes, OutputSizeFromOptionsAndSource)
{
    struct Case {
        int width, height;
        QSize source, expected;
    };
    // A zero side follows the source's aspect ratio: 1280 x 1080 / 1920 = 720 and 540 x 1920 /
    // 1080 = 960. Two given sides are taken as they are, even if odd. A source of width 0 has no
    // usable ratio, so its height of 480 is used directly.
    const Case cases[] = {
        { 1280, 0, { 1920, 1080 }, { 1280, 720 } },
        { 0, 0, { 1920, 1080 }, { 1920, 1080 } },
        { 1279, 721, { 1920, 1080 }, { 1279, 721 } },
        { 0, 540, { 1920, 1080 }, { 960, 540 } },
        { 640, 0, { 0, 480 }, { 640, 480 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoExporter::outputSize(c.width, c.height, c.source), c.expected) << c.width << "x" << c.height;
}

TEST(VideoExporterPaths, VideoOnlyNameChangesTheFileNameOnly)
{
    // The dot in "my.takes" must not be taken for the start of a suffix. A name without a suffix
    // gets mp4.
    const std::pair<QString, QString> cases[] = {
        { "/x/y/out.mp4", "/x/y/out.videoonly.mp4" },
        { "/u/my.takes/out", "/u/my.takes/out.videoonly.mp4" },
        { "/u/my.takes/out.mov", "/u/my.takes/out.videoonly.mov" },
        { "/u/out", "/u/out.videoonly.mp4" },
    };
    for (const auto& [output, expected] : cases)
        EXPECT_EQ(VideoExporter::videoOnlyPath(output), expected) << output.toStdString();
}

TEST(VideoExporterFit, PortraitIsCentredBetweenBlackBars)
{
    QImage portrait(1080, 1920, QImage::Format_RGB32);
    portrait.fill(Qt::white);
    const QImage fitted = VideoExporter::fitToSize(portrait, { 1920, 1080 });
    ASSERT_EQ(fitted.size(), QSize(1920, 1080));
    // 607 x 1080 at x = 656.
    EXPECT_EQ(fitted.pixel(650, 540), qRgb(0, 0, 0));
    // The picture's right edge is at 656 + 607 = 1263, so the probes at 1258 and 1268 lie just
    // inside and just outside it, as 660 and 650 do on the left.
    EXPECT_EQ(fitted.pixel(660, 540), qRgb(255, 255, 255));
    EXPECT_EQ(fitted.pixel(1258, 540), qRgb(255, 255, 255));
    EXPECT_EQ(fitted.pixel(1268, 540), qRgb(0, 0, 0));
    // The same aspect ratio scales to fill.
    EXPECT_EQ(VideoExporter::fitToSize(QImage(320, 240, QImage::Format_RGB32), { 160, 120 }).size(), QSize(160, 120));
}

TEST(VideoExporterQuality, PresetIndexIsClamped)
{
    EXPECT_EQ(clampExportQuality(0), 0);
    EXPECT_EQ(clampExportQuality(3), 3);
    // Values out of range fall back to 2, not to the nearest end.
    EXPECT_EQ(clampExportQuality(4), 2);
    EXPECT_EQ(clampExportQuality(-1), 2);
}

TEST_F(VideoExporterTest, ExportShowsEverySourceFrameOnceAtSpeedOne)
{
    const auto file = out.file("plain.mp4");
    ASSERT_TRUE(VideoExporter().exportTimeline(store, wholeClip(), q(file), {}, nullptr));
    const auto probe = WriterTest::probeVideo(file.string());
    EXPECT_EQ(probe.at("codec_name"), "h264");
    EXPECT_EQ(probe.at("width"), "160");
    EXPECT_EQ(probe.at("nb_read_frames"), "75");

    VideoFrameSource readBack;
    ASSERT_TRUE(readBack.openFile(q(file), false));
    QImage image;
    double pts = 0;
    std::vector<int> numbers;
    while (readBack.nextFrame(image, pts))
        numbers.push_back(readImageNumber(image));
    // Comparing the numbers painted into the frames finds a dropped, repeated or swapped frame;
    // the count of 75 alone would miss a drop made up for by a repeat.
    std::vector<int> expected(75);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(numbers, expected);
}

TEST_F(VideoExporterTest, ExportWithAudioIntoDottedFolderLeavesOnlyTheOutput)
{
    const auto folder = out.file("my.takes"); // made by the export
    VideoExporter::Options options;
    options.audioPath = q(s_dir->file("sine.wav"));
    options.width = 100; // 100 x 75 is encoded as 100 x 74
    ASSERT_TRUE(VideoExporter().exportTimeline(store, wholeClip(), q(folder / "out.mp4"), options, nullptr));
    // The intermediate video without sound must be gone once the audio has been added.
    EXPECT_EQ(filesIn(folder), std::vector<std::string> { "out.mp4" });
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string> { "my.takes" });
    const auto probe = WriterTest::probeVideo((folder / "out.mp4").string());
    EXPECT_EQ(probe.at("nb_read_frames"), "75");
    // 100 x 120 / 160 gives 75, an odd height, which is lowered to the even 74.
    EXPECT_EQ(probe.at("height"), "74");
    EXPECT_EQ(audioCodec(folder / "out.mp4"), "aac");
}

TEST_F(VideoExporterTest, HighSpeedClampsTheFrameRateAndShortensTheVideo)
{
    LogCapture log;
    VideoExporter::Options options;
    options.speed = 10; // 300 fps wanted, 120 used: 2.5 s / 10 x 120 = 30 frames
    const auto file = out.file("fast.mp4");
    ASSERT_TRUE(VideoExporter().exportTimeline(store, wholeClip(), q(file), options, nullptr));
    // The clamp must be logged, as it changes the result: without it there would be 75 frames, not
    // 30.
    EXPECT_NE(log.added().find("VideoExporter: effective frame rate 300 fps (source 30 x speed 10) clamped to 120"),
        std::string::npos);
    EXPECT_EQ(WriterTest::probeVideo(file.string()).at("nb_read_frames"), "30");
}

TEST_F(VideoExporterTest, CancelledExportLeavesNothing)
{
    LogCapture log;
    CancellingListener listener;
    VideoExporter::Options options;
    options.audioPath = q(s_dir->file("sine.wav"));
    EXPECT_FALSE(VideoExporter().exportTimeline(store, wholeClip(), q(out.file("c.mp4")), options, &listener));
    EXPECT_NE(log.added().find("VideoExporter: export cancelled by the user"), std::string::npos);
    // Neither a partial output nor the intermediate file may remain.
    EXPECT_TRUE(filesIn(out.path()).empty());
}

TEST_F(VideoExporterTest, ZeroLengthAndEmptyTimelinesWriteNothing)
{
    // At rate 0 no data frame has a duration, so even the full clip's table has zero length in
    // time.
    VideoFileManager rateless(0);
    ASSERT_EQ(rateless.addFile(q(s_dir->file("clip.mp4"))), 0);
    const DataManager::BlockIndexTable ending0 = [] {
        DataManager::BlockIndexTable table(0);
        table.blocks.push_back({ 0, 0, 0 });
        return table;
    }();
    const struct {
        const char* name;
        // A reference, so that each case uses its store in place.
        VideoFileManager& files;
        DataManager::BlockIndexTable table;
        const char* error;
    } cases[] = {
        { "rate 0", rateless, wholeClip(), "VideoExporter: the edited timeline has zero length" },
        { "end 0", store, ending0, "VideoExporter: the edited timeline has zero length" },
        { "no blocks", store, DataManager::BlockIndexTable(kRate),
            "VideoExporter: the edited timeline produced no frames" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(VideoExporter().exportTimeline(c.files, c.table, q(out.file("z.mp4")), {}, nullptr));
        const std::string text = log.added();
        EXPECT_NE(text.find(c.error), std::string::npos) << text;
        // The first and last match are at the same place only if the prefix occurs once.
        EXPECT_EQ(text.find("VideoExporter:"), text.rfind("VideoExporter:")) << "one error only: " << text;
        EXPECT_TRUE(filesIn(out.path()).empty());
    }
}

} // namespace
