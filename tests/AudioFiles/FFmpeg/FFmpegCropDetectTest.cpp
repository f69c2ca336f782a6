/*
 * Checks crop detection in three stages: building the ffmpeg arguments, reading the rectangle from
 * ffmpeg's text, and the asynchronous run that joins them. The first two need no application
 * object, while the runs use a fixture that supplies a QCoreApplication, a log file and a temp
 * folder. Its detect helper turns the callback into a returned list, so a test can check both the
 * rectangle and that exactly one call arrived.
 */
#include "AudioFiles/FFmpeg/FFmpegCropDetect.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Log/Logger.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

TEST(FFmpegCropDetectArgumentsTest, RoundLimitAndTime)
{
    struct Case {
        int32_t round;
        double seconds;
        QStringList expected;
    };
    // A rounding below 2 is raised to 2, and a time of zero or less leaves out "-t" so the whole
    // video is read. The "null" format decodes without writing a file.
    const Case cases[] = {
        { 0, 0.0,
            { "-hide_banner", "-nostats", "-i", "/v.mp4", "-an", "-vf", "cropdetect=limit=24:round=2", "-f",
                "null", "-" } },
        { 1, -1.0,
            { "-hide_banner", "-nostats", "-i", "/v.mp4", "-an", "-vf", "cropdetect=limit=24:round=2", "-f",
                "null", "-" } },
        { 16, 2.5,
            { "-hide_banner", "-nostats", "-i", "/v.mp4", "-t", "2.500", "-an", "-vf",
                "cropdetect=limit=24:round=16", "-f", "null", "-" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FFmpegCommandLine::cropDetectArguments("/v.mp4", 24, c.round, c.seconds), c.expected)
            << c.round;
    EXPECT_EQ(FFmpegCommandLine::cropDetectArguments("-i.mp4", 0, 2, 0)[3], "./-i.mp4");
}

TEST(FFmpegCropDetectArgumentsTest, LastCropLineGivesTheRectangle)
{
    // ffmpeg prints width:height:x:y, while QRect takes x, y, width, height. The later line wins,
    // so the full-frame 1920:1080 is passed over.
    EXPECT_EQ(
        FFmpegCommandLine::lastCropRect("x1:0 crop=1920:1080:0:0\n[Parsed_cropdetect] crop=1920:800:0:140\n"),
        QRect(0, 140, 1920, 800));
    // In the second text the last line has width 0; the result is null and does not fall back to
    // the usable line before it. 99999999999 does not fit an int.
    for (const char* none : { "", "crop=1920:800:0:140\ncrop=0:800:0:140", "crop=640:0:0:0",
             "crop=99999999999:100:0:0", "crop=-1:-1:0:0" })
        EXPECT_TRUE(FFmpegCommandLine::lastCropRect(QString::fromLatin1(none)).isNull()) << none;
}

class FFmpegCropDetectTest : public testing::Test {
protected:
    void SetUp() override { Logger::getInstance()->open(q(dir.file("log.log")), Logger::Message, true); }
    // Points the logger away from log.log before the fixture's members, and with them the temp
    // folder, are destroyed.
    void TearDown() override { Logger::getInstance()->open(QString(), Logger::NoLogging, true); }
    std::string log() const
    {
        // Log text still waiting to be written would otherwise be missing from the file read
        // below.
        flushLog();
        return TestSupport::readFile(dir.file("log.log"));
    }
    // Runs a detection and the event loop until its callback (or 60 s).
    std::vector<QRect> detect(const fs::path& path, double seconds = 0)
    {
        std::vector<QRect> results;
        QEventLoop loop;
        FFmpegCommandLine::detectCropAsync(
            q(path),
            [&](const QRect& rect) {
                results.push_back(rect);
                loop.quit();
            },
            24, 2, seconds);
        // The callback may already have run inside detectCropAsync. Calling quit on a loop that
        // has not started does nothing, so exec would then wait the full 60 s. After a timeout the
        // list stays empty and the caller's size check fails.
        if (results.empty()) {
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        // Handlers that would call again, and the deferred deletion, get their chance.
        QCoreApplication::processEvents();
        // processEvents does not handle deferred deletions, so they are sent explicitly. A second
        // callback by this point would show up as a second entry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return results;
    }

    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
    // members must be declared before app to outlive it.
    int argc = 1;
    char name[8] = "test";
    char* argv[1] = { name };
    QCoreApplication app { argc, argv };
    TestSupport::TempDir dir;
};

TEST_F(FFmpegCropDetectTest, FindsThePictureInsideBlackBars)
{
    const fs::path video = dir.file("bars.mp4");
    // 320x240 test picture with 40 black lines above and below.
    ASSERT_TRUE(MediaTest::makeMedia({ "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-vf",
                                         "pad=320:320:0:40:black", "-c:v", "libx264", "-pix_fmt", "yuv420p" },
        video));
    // 1.5 of the clip's 2 seconds are examined, which also covers the time limit in a real run.
    const std::vector<QRect> results = detect(video, 1.5);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], QRect(0, 40, 320, 240));
    EXPECT_NE(log().find("cropdetect: " + video.string() + " -> 320:240:0:40"), std::string::npos) << log();
}

TEST_F(FFmpegCropDetectTest, EveryFailureCallsBackOnceWithTheNullRectangle)
{
    // Missing file: at once, before detectCropAsync returns.
    bool called = false;
    FFmpegCommandLine::detectCropAsync(
        q(dir.file("missing.mp4")),
        [&](const QRect& rect) {
            EXPECT_TRUE(rect.isNull());
            called = true;
        },
        24, 2, 0);
    EXPECT_TRUE(called);
    // An empty callback must be accepted on the path that reports at once.
    FFmpegCommandLine::detectCropAsync(q(dir.file("missing.mp4")), {}, 24, 2, 0);

    // Not a video: ffmpeg fails and reports no crop line.
    TestSupport::writeFile(dir.file("notes.mp4"), "no video here\n");
    std::vector<QRect> results = detect(dir.file("notes.mp4"));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isNull());
    EXPECT_NE(log().find("notes.mp4 -> (none)"), std::string::npos);

    // A tool that cannot be started.
    fs::create_directories(dir.file("MacOS"));
    TestSupport::writeFile(dir.file("Resources/ffmpeg"), "not a program");
    // Read and write permission only: the file is present in the bundle but cannot be executed.
    fs::permissions(dir.file("Resources/ffmpeg"), fs::perms::owner_read | fs::perms::owner_write);
    FFmpegCommandLine::setExecutableFolder(q(dir.file("MacOS")));
    results = detect(dir.file("notes.mp4"));
    // Reset before the assertions, because a failing ASSERT returns at once and would leave the
    // broken tool set for later tests.
    FFmpegCommandLine::setExecutableFolder(QString());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].isNull());
}

} // namespace
