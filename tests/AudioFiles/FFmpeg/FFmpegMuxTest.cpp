/*
 * Checks the joining of a video file and an audio file through the ffmpeg command line, from the
 * argument list and the parsing of its output to real joins. The fixture makes fresh inputs in its
 * own temporary folder and points the shared logger at a file there, so a test can judge a join by
 * its return value, the output file and the log text. Joins that fail or are cancelled must leave
 * neither a new output nor the ".part-" file beside it.
 */
#include "AudioFiles/FFmpeg/FFmpegMux.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Log/Logger.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using MediaTest::RecordingListener;
namespace fs = std::filesystem;

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The codec names of the streams of a media file, in stream order.
QStringList streamCodecs(const fs::path& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/ffprobe"),
        { "-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", q(path) });
    // Output is read only after the process ends or 30 seconds pass; a failed start gives an empty
    // list, which fails the comparison in the caller.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class FFmpegMuxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The logger is one shared object, so each test points it at its own file before any join
        // writes to it.
        Logger::getInstance()->open(q(dir.file("log.log")), Logger::Message, true);
        // Two seconds of test picture without sound, and two seconds of sine.
        ASSERT_TRUE(MediaTest::makeMedia({ "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2",
                                             "-c:v", "libx264", "-pix_fmt", "yuv420p" },
            video));
        ASSERT_TRUE(MediaTest::makeMedia(
            { "-f", "lavfi", "-i", "sine=frequency=440:duration=2:sample_rate=44100" }, audio));
    }
    // Logging is turned off here, while the folder still exists: the fixture's members are
    // destroyed only after TearDown.
    void TearDown() override { Logger::getInstance()->open(QString(), Logger::NoLogging, true); }
    std::string log() const
    {
        // Flushing first brings the messages logged just before into the file that is read.
        flushLog();
        return TestSupport::readFile(dir.file("log.log"));
    }

    // Must stay ahead of the paths below: members are initialised in declaration order, and their
    // initialisers call dir.file.
    TestSupport::TempDir dir;
    fs::path video = dir.file("video.mp4");
    fs::path audio = dir.file("audio.wav");
    fs::path output = dir.file("joined.mp4");
};

TEST_F(FFmpegMuxTest, ArgumentsCopyVideoAndPassTheBitRateOnlyWhenGiven)
{
    // A bit rate of 0 leaves "-b:a" out altogether and the encoder keeps its default.
    EXPECT_EQ(FFmpegCommandLine::muxArguments("/v.mp4", "/a.wav", "aac", "/o.mp4", 0),
        (QStringList { "-i", "/v.mp4", "-i", "/a.wav", "-vcodec", "copy", "-acodec", "aac", "/o.mp4",
            "-debug_ts", "-hide_banner" }));
    // Without "./" ffmpeg would take "-v.mp4" for an option and "concat:a.wav" for a protocol.
    // Absolute paths, as above, pass unchanged.
    EXPECT_EQ(FFmpegCommandLine::muxArguments("-v.mp4", "concat:a.wav", "alac", "out.mp4", 128),
        (QStringList { "-i", "./-v.mp4", "-i", "./concat:a.wav", "-vcodec", "copy", "-acodec", "alac", "-b:a",
            "128k", "./out.mp4", "-debug_ts", "-hide_banner" }));
}

TEST_F(FFmpegMuxTest, FrameTimeIsTheLastTimeStampLine)
{
    double t = -1;
    // Two lines carry a time, 0.04 and then 1.25; the later one wins, and the size line after it
    // does no harm.
    EXPECT_TRUE(FFmpegCommandLine::lastFrameTime(
        "demuxer -> ist_index:0 frame_pts_time:0.04 time_base:1/25\n"
        "decoder -> ist_index:1 frame_pts_time:1.25 time_base:1/44100\nsize=  10kB\n",
        t));
    EXPECT_DOUBLE_EQ(t, 1.25);
    // This time stands without the arrow and stream index in front, and is not accepted. On
    // failure t must keep its earlier value, 1.25.
    EXPECT_FALSE(FFmpegCommandLine::lastFrameTime("frame_pts_time:3 time_base:1/25\nfps=25\n", t));
    EXPECT_DOUBLE_EQ(t, 1.25);
}

TEST_F(FFmpegMuxTest, JoinsVideoAndAudioWithEitherCodec)
{
    struct Case {
        const char* codec;
        int32_t bitRate;
    };
    // AAC goes through its own entry point with a bit rate, ALAC through the general one without.
    for (const Case& c : { Case { "aac", 96 }, Case { "alac", 0 } }) {
        SCOPED_TRACE(c.codec);
        // With a file already in place, the join must also replace it; the codec check below would
        // fail on the old text.
        TestSupport::writeFile(output, "old contents");
        RecordingListener listener;
        // Length 0: the video's duration is probed for the progress.
        const bool joined = std::string(c.codec) == "aac"
            ? FFmpegCommandLine::muxWithAac(q(video), q(audio), q(output), &listener, c.bitRate, 0)
            : FFmpegCommandLine::muxWithCodec(q(video), q(audio), q(output), c.codec, &listener);
        ASSERT_TRUE(joined);
        EXPECT_EQ(streamCodecs(output), (QStringList { "h264", c.codec }));
        EXPECT_FALSE(fs::exists(dir.file(".part-joined.mp4")));
        ASSERT_EQ(listener.labels.size(), 1u);
        EXPECT_EQ(listener.labels[0], "Adding audio track");
        ASSERT_FALSE(listener.percents.empty());
        // Progress must strictly rise: a repeated or smaller percentage fails.
        for (size_t i = 1; i < listener.percents.size(); ++i)
            EXPECT_GT(listener.percents[i], listener.percents[i - 1]);
        // The end need not be exactly 100. At 25 frames a second the last picture of two seconds
        // starts at 1.96 s, which is 98 percent.
        EXPECT_GT(listener.percents.back(), 80.0);
        EXPECT_LT(listener.percents.back(), 110.0);
    }
    const std::string text = log();
    // Read once after both joins; the 96k can come only from the AAC case.
    EXPECT_NE(text.find("ffmpeg mux: "), std::string::npos);
    EXPECT_NE(text.find("-b:a 96k"), std::string::npos);
    EXPECT_NE(text.find("ffmpeg mux completed after"), std::string::npos);
}

TEST_F(FFmpegMuxTest, OutputThatCannotBeReplacedStartsNothing)
{
    // A folder with content cannot be removed as a file.
    TestSupport::writeFile(output / "inside.txt", "x");
    EXPECT_FALSE(FFmpegCommandLine::muxWithAac(q(video), q(audio), q(output), nullptr, 0, 2.0));
    const std::string text = log();
    EXPECT_NE(text.find("ffmpeg mux: cannot replace the existing output file '" + output.string()
                  + "'. It is most likely still open"),
        std::string::npos)
        << text;
    // A started command is logged with the path of the executable, so a slash right after the
    // prefix would show that ffmpeg ran. The refusal message has the same prefix but goes on with
    // "cannot".
    EXPECT_EQ(text.find("ffmpeg mux: /"), std::string::npos) << "ffmpeg was not started";
    EXPECT_FALSE(fs::exists(dir.file(".part-joined.mp4")));
}

TEST_F(FFmpegMuxTest, FailuresAndCancellationLeaveNoOutput)
{
    EXPECT_FALSE(
        FFmpegCommandLine::muxWithAac(q(dir.file("missing.mp4")), q(audio), q(output), nullptr, 0, 2.0));
    EXPECT_NE(log().find("ffmpeg mux returned error"), std::string::npos);
    EXPECT_FALSE(fs::exists(output));

    // A file the failed join was to replace stays as it was.
    TestSupport::writeFile(output, "old contents");
    EXPECT_FALSE(
        FFmpegCommandLine::muxWithAac(q(dir.file("missing.mp4")), q(audio), q(output), nullptr, 0, 2.0));
    EXPECT_EQ(TestSupport::readFile(output), "old contents");
    EXPECT_FALSE(fs::exists(dir.file(".part-joined.mp4")));
    // Removed so that the check after the cancelled join can tell that nothing was written.
    fs::remove(output);

    RecordingListener listener;
    // Set before the call, so the join is cancelled from its very start.
    listener.cancelled = true;
    EXPECT_FALSE(FFmpegCommandLine::muxWithAac(q(video), q(audio), q(output), &listener, 0, 2.0));
    EXPECT_FALSE(fs::exists(output));
    EXPECT_FALSE(fs::exists(dir.file(".part-joined.mp4")));
}

TEST_F(FFmpegMuxTest, MissingFfmpegGivesFalse)
{
    const QByteArray path = qgetenv("PATH");
    // Neither this folder nor the one put into PATH is created here, so the search finds no ffmpeg
    // in either.
    FFmpegCommandLine::setExecutableFolder(q(dir.file("MacOS")));
    qputenv("PATH", q(dir.file("empty")).toUtf8());
    const bool joined = FFmpegCommandLine::muxWithAac(q(video), q(audio), q(output), nullptr, 0, 2.0);
    // PATH and the executable folder hold for the whole process; both are put back before the
    // checks so that later tests find ffmpeg again.
    qputenv("PATH", path);
    FFmpegCommandLine::setExecutableFolder(QString());
    EXPECT_FALSE(joined);
    EXPECT_FALSE(fs::exists(output));
}

} // namespace
