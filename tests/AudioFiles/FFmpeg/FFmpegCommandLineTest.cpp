/*
 * Exercises FFmpegCommandLine and its helpers from two sides: functions that only build arguments,
 * parse progress or turn ffprobe's JSON into text, and whole runs that launch a real tool or a
 * small shell script in its place. The tool lookup and PATH are process-wide, so a test that
 * redirects them creates a ToolFolder before the call it checks and relies on the destructor to
 * put them back. Conversions are judged by the returned flag, by what is left on disk and by the
 * calls a RecordingListener collected. Some tests need the system's own tools, with ffmpeg at
 * /usr/bin/ffmpeg.
 */
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/FFmpeg/FFmpegProcessConverter.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using MediaTest::RecordingListener;
namespace fs = std::filesystem;

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Points the tool lookup at a bundle layout in a temp folder for the length of a test; with
// hidePath the system's tools are off PATH too.
class ToolFolder {
public:
    // PATH is saved in the initialiser list, before the body can overwrite it. The lookup is given
    // the MacOS folder, while addTool writes to its sibling Resources, so a found script also
    // proves the step from one folder to the other.
    explicit ToolFolder(bool hidePath)
        : m_oldPath(qgetenv("PATH"))
    {
        fs::create_directories(m_dir.file("MacOS"));
        fs::create_directories(m_dir.file("Resources"));
        FFmpegCommandLine::setExecutableFolder(q(m_dir.file("MacOS")));
        // The folder "empty" is never created, so a search along PATH finds nothing. Scripts that
        // call outside programs such as sleep need hidePath to be false for the same reason.
        if (hidePath)
            qputenv("PATH", q(m_dir.file("empty")).toUtf8());
    }
    // Also runs when a failed ASSERT leaves the test early, so the next test starts with the
    // normal lookup. The body runs before m_dir is destroyed, so the lookup no longer points into
    // the folder by then.
    ~ToolFolder()
    {
        FFmpegCommandLine::setExecutableFolder(QString());
        qputenv("PATH", m_oldPath);
    }
    // A copy would reset the shared lookup and PATH as soon as it died, while the first object was
    // still relying on them.
    ToolFolder(const ToolFolder&) = delete;
    ToolFolder& operator=(const ToolFolder&) = delete;

    // A shell script standing in for a tool in the Resources folder.
    fs::path addTool(const char* name, const std::string& script)
    {
        const fs::path path = m_dir.file("Resources") / name;
        TestSupport::writeFile(path, "#!/bin/sh\n" + script + "\n");
        // Without the execute bit the script could not be started as a program; the "#!/bin/sh"
        // first line then selects its interpreter.
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

private:
    TestSupport::TempDir m_dir;
    QByteArray m_oldPath;
};

// GoogleTest builds a new fixture object for each test, so files in dir do not carry over.
// ToolFolder has a temp folder of its own, which keeps scripts apart from media files.
class FFmpegCommandLineTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
};

TEST_F(FFmpegCommandLineTest, SuffixSetIsLowerCaseOnly)
{
    const auto suffixes = FFmpegCommandLine::getSupportedExtensions();
    // The exact size catches an entry lost or added by accident; change it together with the set.
    EXPECT_EQ(suffixes.size(), 67u);
    for (const char* suffix : { "302", "flac", "mp4", "ogg", "wve" })
        EXPECT_TRUE(suffixes.count(QString::fromLatin1(suffix))) << suffix;
    // The set does no case folding, so a caller must lower-case a suffix before looking it up.
    EXPECT_FALSE(suffixes.count(QStringLiteral("MP4")));
    EXPECT_FALSE(suffixes.count(QStringLiteral("txt")));
}

TEST_F(FFmpegCommandLineTest, ArgumentListAndPathsThatCannotBecomeOptions)
{
    // "-progress -" sends the key=value progress lines to standard output, where
    // handleProgressText's input comes from, and "-nostats" turns off the usual status line.
    const QStringList arguments = FFmpegCommandLine::conversionArguments("/a/in.ogg", "/b/out.wav", {});
    const QStringList expected { "-i", "/a/in.ogg", "-hide_banner", "-progress", "-", "-nostats",
        "-map_metadata", "-1", "-fflags", "+bitexact", "/b/out.wav" };
    EXPECT_EQ(arguments, expected);

    // A leading "-" would make ffmpeg read the path as an option, and "x:" would look like a
    // protocol prefix. Putting "./" in front makes both plain relative files. Extra arguments land
    // straight after the input path, so they act as output options.
    const QStringList extra = FFmpegCommandLine::conversionArguments("-y", "x:out.m4a", { "-c:a", "aac" });
    EXPECT_EQ(extra[1], "./-y");
    EXPECT_EQ(extra[2], "-c:a");
    EXPECT_EQ(extra[3], "aac");
    EXPECT_EQ(extra.last(), "./x:out.m4a");
}

// out_time_ms counts microseconds despite its name: 12000000 is 12 s, and 12 of 60 s gives 20 %.
TEST_F(FFmpegCommandLineTest, ProgressReportsRisingRoundedPercentages)
{
    RecordingListener listener;
    FFmpegProcessConverter converter(&listener, 60.0);
    converter.handleProgressText("frame=1\nout_time_ms=12000000\nprogress=continue\n");
    ASSERT_EQ(listener.percents.size(), 1u);
    EXPECT_DOUBLE_EQ(listener.percents[0], 20.0);
    EXPECT_EQ(converter.lastPercent(), 20);
    // Equal, smaller, not-a-number and malformed lines report nothing.
    converter.handleProgressText(
        "out_time_ms=12200000\nout_time_ms=6000000\nout_time_ms=abc\nout_time_ms=1=2\n");
    EXPECT_EQ(listener.percents.size(), 1u);
    // 12.4 s is 20.67 %, which rounds to 21 and is reported. The second line has no line end and
    // is still handled; its huge value is capped at 2000000000, which fits an int.
    converter.handleProgressText("out_time_ms=12400000\nout_time_ms=1e300");
    ASSERT_EQ(listener.percents.size(), 3u);
    EXPECT_EQ(converter.lastPercent(), 2000000000);

    RecordingListener silent;
    // With a length of 0 the converter has nothing to divide by and stays silent. convertFile
    // behaves differently for the same length, as OutcomeOfTheRunDecidesTheOutput shows.
    FFmpegProcessConverter noLength(&silent, 0.0);
    noLength.handleProgressText("out_time_ms=12000000\nout_time_ms=50000000\n");
    EXPECT_TRUE(silent.percents.empty());
}

TEST_F(FFmpegCommandLineTest, ConvertsOggToWavWithProgress)
{
    const fs::path input = dir.file("tone.ogg");
    ASSERT_TRUE(MediaTest::makeSine(input, 48000, 2, { "-c:a", "libvorbis" }));
    const fs::path output = dir.file("tone.wav");
    // An output that already exists must be replaced by a successful run, without ffmpeg stopping
    // to ask.
    TestSupport::writeFile(output, "old contents");

    RecordingListener listener;
    ASSERT_TRUE(FFmpegCommandLine::convertFile(q(input), q(output), &listener, {}, 1.0));
    ASSERT_EQ(listener.labels.size(), 1u);
    EXPECT_EQ(listener.labels[0], "Converting audio file");
    EXPECT_TRUE(listener.showPercents[0]);
    ASSERT_FALSE(listener.percents.empty());
    for (size_t i = 1; i < listener.percents.size(); ++i)
        EXPECT_GT(listener.percents[i], listener.percents[i - 1]);

    const TestSupport::WavContents wav = TestSupport::readSound(output);
    EXPECT_EQ(wav.sampleRate, 48000);
    EXPECT_EQ(wav.channels, 2);
    // samples holds both channels, so half its size is the number of frames: about 48000 for one
    // second. The margin of 1200 frames, 25 ms, leaves room for the lossy codec's padding.
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / 2, 48000, 1200);
    EXPECT_FALSE(fs::exists(dir.file(".part-tone.wav")));
}

TEST_F(FFmpegCommandLineTest, FailedConversionKeepsTheOldOutputAndLeavesNoPartial)
{
    const fs::path input = dir.file("garbage.mp3");
    TestSupport::writeFile(input, std::string(4000, 'x'));
    const fs::path output = dir.file("out.wav");
    TestSupport::writeFile(output, "old contents");
    EXPECT_FALSE(FFmpegCommandLine::convertFile(q(input), q(output), nullptr, {}, 0));
    EXPECT_EQ(TestSupport::readFile(output), "old contents");
    EXPECT_FALSE(fs::exists(dir.file(".part-out.wav")));
    // Removed so that the second half can tell "nothing was written" from "the old file was kept".
    fs::remove(output);

    // A truncated file fails the same way, never leaving half an output behind.
    const fs::path whole = dir.file("whole.flac");
    ASSERT_TRUE(MediaTest::makeSine(whole));
    const std::string bytes = TestSupport::readFile(whole);
    const fs::path cut = dir.file("cut.flac");
    // The first 60 bytes cover the FLAC marker and its STREAMINFO block (4 + 38 bytes), so the
    // start looks like a real file but the sound is missing.
    TestSupport::writeFile(cut, bytes.substr(0, 60));
    EXPECT_FALSE(FFmpegCommandLine::convertFile(q(cut), q(output), nullptr, {}, 1.0));
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(FFmpegCommandLineTest, CancelKillsTheRunAndLeavesNoOutput)
{
    ToolFolder tools(false);
    // "exec" replaces the shell with sleep under the same process id, so killing the started
    // process ends the sleep itself and leaves no child behind.
    tools.addTool("ffmpeg", "exec sleep 20");
    const fs::path input = dir.file("in.wav");
    TestSupport::writeFile(input, "x");
    const fs::path output = dir.file("out.wav");
    RecordingListener listener;
    // Set before the run starts, so the first time the conversion asks the listener it learns of
    // the cancel.
    listener.cancelled = true;
    EXPECT_FALSE(FFmpegCommandLine::convertFile(q(input), q(output), &listener, {}, 1.0));
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(FFmpegCommandLineTest, OutcomeOfTheRunDecidesTheOutput)
{
    // Each stand-in writes to the path it was given (the last argument) and then ends its own way.
    const struct {
        const char* ending;
        bool success;
    } cases[] = {
        { "exit 0", true },
        { "exit 1", false },
        { "kill -SEGV $$", false },
    };
    for (const auto& c : cases) {
        ToolFolder tools(false);
        // The empty loop leaves the last argument in "last". The script writes there before it
        // ends, so in the failing cases too there is a partial file that has to be cleaned up.
        tools.addTool("ffmpeg",
            std::string(R"(for last; do :; done; echo "out_time_ms=1500000"; echo partial > "$last"; )")
                + c.ending);
        const fs::path input = dir.file("in.wav");
        TestSupport::writeFile(input, "x");
        const fs::path output = dir.file("out.wav");
        RecordingListener listener;
        EXPECT_EQ(FFmpegCommandLine::convertFile(q(input), q(output), &listener, {}, 0), c.success)
            << c.ending;
        EXPECT_EQ(fs::exists(output), c.success) << c.ending;
        EXPECT_FALSE(fs::exists(dir.file(".part-out.wav"))) << c.ending;
        if (c.success) {
            // A length of 0 counts as one second, so 1.5 s of output is already past 100 %.
            ASSERT_EQ(listener.percents.size(), 1u);
            EXPECT_DOUBLE_EQ(listener.percents[0], 150.0);
            // A failed run keeps an existing output, so a file left from the successful case would
            // make the next case's existence check fail.
            fs::remove(output);
        }
    }
}

TEST_F(FFmpegCommandLineTest, ToolsAreTakenFromTheResourcesFolderFirst)
{
    ToolFolder tools(false);
    const fs::path probe = tools.addTool("ffprobe", "echo probe");
    // Both sides are made canonical because one file can be spelled in several ways, for example
    // through symbolic links or "..". The flag true asks for ffprobe, false for ffmpeg.
    EXPECT_EQ(fs::canonical(FFmpegCommandLine::getExecutablePath(true).toStdString()), fs::canonical(probe));
    // Without an ffmpeg in the bundle the system's is used.
    EXPECT_EQ(FFmpegCommandLine::getExecutablePath(false), "/usr/bin/ffmpeg");
}

TEST_F(FFmpegCommandLineTest, MissingToolsFailEveryOperation)
{
    const fs::path input = dir.file("tone.wav");
    // The input is made before ToolFolder hides the tools, so the failures below come from the
    // missing tools and not from a missing file.
    ASSERT_TRUE(MediaTest::makeSine(input));
    ToolFolder tools(true);
    EXPECT_TRUE(FFmpegCommandLine::getExecutablePath(false).isEmpty());
    EXPECT_TRUE(FFmpegCommandLine::getExecutablePath(true).isEmpty());
    EXPECT_EQ(FFmpegCommandLine::getFfmpegVersionText(), "ERROR: could not find ffmpeg exe");
    EXPECT_FALSE(FFmpegCommandLine::convertFile(q(input), q(dir.file("out.wav")), nullptr, {}, 1.0));
    // Starting from 5 and true proves that a failed probe resets these two results instead of
    // leaving the caller's values.
    double duration = 5;
    bool hasVideo = true;
    int width = 0;
    int height = 0;
    EXPECT_FALSE(FFmpegCommandLine::probeVideo(q(input), duration, hasVideo, width, height));
    EXPECT_EQ(duration, 0);
    EXPECT_FALSE(hasVideo);
    int rate = 0;
    int channels = 0;
    int bits = 0;
    EXPECT_FALSE(FFmpegCommandLine::probeAudioFormat(q(input), rate, channels, bits));
    EXPECT_TRUE(FFmpegCommandLine::getMediaInfoText(q(input), true).isEmpty());
}

TEST_F(FFmpegCommandLineTest, VersionTextStartsWithTheQuotedPath)
{
    const QString text = FFmpegCommandLine::getFfmpegVersionText();
    EXPECT_TRUE(text.startsWith("\"/usr/bin/ffmpeg\"\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("ffmpeg version")) << text.toStdString();
}

TEST_F(FFmpegCommandLineTest, HangingFfprobeIsKilledAtTheLimit)
{
    ToolFolder tools(false);
    const fs::path program = tools.addTool("ffprobe", "exec sleep 20");
    QByteArray output = "unchanged";
    // The limit of 300 runs out long before the 20 second sleep ends. On failure the output buffer
    // keeps what the caller had in it.
    EXPECT_FALSE(FFmpegCommandLine::runFfprobe(q(program), { "-of", "json", "media.mp4" }, output, 300));
    EXPECT_EQ(output, "unchanged");
    EXPECT_FALSE(FFmpegCommandLine::runFfprobe(q(dir.file("no-such-tool")), { "x" }, output));
}

TEST_F(FFmpegCommandLineTest, ProbesRealMedia)
{
    const fs::path video = dir.file("clip.mp4");
    // Both sources are generated by ffmpeg's lavfi device, so size, frame rate and length are
    // known exactly and no media file has to be stored.
    ASSERT_TRUE(MediaTest::makeMedia(
        { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i",
            "sine=frequency=440:duration=1", "-c:v", "mpeg4", "-c:a", "aac", "-shortest" },
        video));
    double duration = 0;
    bool hasVideo = false;
    int width = -1;
    int height = -1;
    ASSERT_TRUE(FFmpegCommandLine::probeVideo(q(video), duration, hasVideo, width, height));
    EXPECT_TRUE(hasVideo);
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 120);
    EXPECT_NEAR(duration, 1.0, 0.1);

    const QString withVideo = FFmpegCommandLine::getMediaInfoText(q(video), true);
    EXPECT_TRUE(withVideo.startsWith("Container: ")) << withVideo.toStdString();
    EXPECT_TRUE(withVideo.contains("\nVideo: ")) << withVideo.toStdString();
    EXPECT_TRUE(withVideo.contains("  Resolution: 160 x 120\n")) << withVideo.toStdString();
    EXPECT_TRUE(withVideo.contains("  Frame rate: 25.00 fps")) << withVideo.toStdString();
    EXPECT_TRUE(withVideo.contains("\nAudio: ")) << withVideo.toStdString();
    const QString audioOnly = FFmpegCommandLine::getMediaInfoText(q(video), false);
    EXPECT_FALSE(audioOnly.contains("Video: "));
    EXPECT_TRUE(audioOnly.contains("\nAudio: "));
    EXPECT_TRUE(FFmpegCommandLine::getVideoStreamReport(q(video)).contains("width=160"));

    const fs::path wav = dir.file("tone24.wav");
    ASSERT_TRUE(MediaTest::makeSine(wav, 48000, 2, { "-c:a", "pcm_s24le" }));
    // For a file without video the probe succeeds but does not touch the width, so callers must
    // check hasVideo before using the size.
    width = 7;
    ASSERT_TRUE(FFmpegCommandLine::probeVideo(q(wav), duration, hasVideo, width, height));
    EXPECT_FALSE(hasVideo);
    EXPECT_EQ(width, 7);
    int rate = 0;
    int channels = 0;
    int bits = 0;
    ASSERT_TRUE(FFmpegCommandLine::probeAudioFormat(q(wav), rate, channels, bits));
    EXPECT_EQ(rate, 48000);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 24);
}

TEST_F(FFmpegCommandLineTest, ProbesRejectNonMediaAndMissingFiles)
{
    const fs::path text = dir.file("notes.mp4");
    TestSupport::writeFile(text, "not a media file");
    int rate = 1;
    int channels = 1;
    int bits = 1;
    EXPECT_FALSE(FFmpegCommandLine::probeAudioFormat(q(text), rate, channels, bits));
    // probeAudioFormat clears the rate when it fails, whereas getVideoRotation below leaves the
    // caller's angle of 33 alone.
    EXPECT_EQ(rate, 0);
    EXPECT_FALSE(FFmpegCommandLine::probeAudioFormat(q(dir.file("missing.wav")), rate, channels, bits));
    EXPECT_TRUE(FFmpegCommandLine::getVideoStreamReport(q(dir.file("missing.mp4"))).isEmpty());
    double degrees = 33;
    EXPECT_FALSE(FFmpegCommandLine::getVideoRotation(q(text), degrees));
    EXPECT_EQ(degrees, 33);
}

TEST_F(FFmpegCommandLineTest, AudioFormatFallsBackToRawBitsGivenAsText)
{
    ToolFolder tools(false);
    // The script ignores its arguments and prints a fixed answer. The bits_per_sample of 0 means
    // no usable depth, so the 24 must come from bits_per_raw_sample, and numbers must be accepted
    // both as JSON numbers and as strings.
    tools.addTool("ffprobe",
        R"(echo '{"streams":[{"sample_rate":"44100","channels":1,"bits_per_sample":0,"bits_per_raw_sample":"24"}]}')");
    const fs::path media = dir.file("in.m4a");
    TestSupport::writeFile(media, "x");
    int rate = 0;
    int channels = 0;
    int bits = 0;
    ASSERT_TRUE(FFmpegCommandLine::probeAudioFormat(q(media), rate, channels, bits));
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 24);
}

TEST_F(FFmpegCommandLineTest, SizeAndBitRateTexts)
{
    // Sizes step by 1024 and bit rates by 1000, so 128000 is 125.0 kB but 128 kbit/s. The unit is
    // chosen before rounding: 999999 stays below a million and prints as 1000 kbit/s. GB and
    // Mbit/s are the largest units, hence 5120.0 GB.
    const struct {
        double value;
        const char* size;
        const char* rate;
    } cases[] = {
        { 1023, "1023 Bytes", "1 kbit/s" },
        { 1024, "1.0 kB", "1 kbit/s" },
        { 128000, "125.0 kB", "128 kbit/s" },
        { 999999, "976.6 kB", "1000 kbit/s" },
        { 1048576, "1.0 MB", "1.0 Mbit/s" },
        { 2500000, "2.4 MB", "2.5 Mbit/s" },
        { 5.0 * 1024 * 1024 * 1024 * 1024, "5120.0 GB", "5497558.1 Mbit/s" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFileSize(c.value), c.size) << c.value;
        EXPECT_EQ(formatBitRate(c.value), c.rate) << c.value;
    }
}

TEST_F(FFmpegCommandLineTest, MediaInfoTextFromAnswer)
{
    // Each oddity here has a visible effect: height 0 drops the resolution line, the profile
    // "unknown" is left out, and the data stream and the bare 7 are skipped. The rate 30000/1001
    // becomes 29.97.
    const QByteArray json
        = R"({"format":{"format_name":"mov,mp4","duration":"61.5","size":"2048","bit_rate":"128000"},
        "streams":[{"codec_type":"video","codec_name":"h264","profile":"High","width":640,"height":0,
                    "avg_frame_rate":"30000/1001"},
                   {"codec_type":"audio","codec_long_name":"AAC","profile":"unknown","sample_rate":"44100",
                    "channels":2,"channel_layout":"stereo"},
                   {"codec_type":"data"}, 7]})";
    const QString expected
        = QString("Container: mov,mp4\nDuration: %1\nFile size: 2.0 kB\nOverall bitrate: 128 kbit/s\n"
                  "\nVideo: h264 (High)\n  Frame rate: 29.97 fps\n"
                  "\nAudio: AAC\n  Sample rate: 44100 Hz\n  Channels: 2 (stereo)")
              .arg(formatDuration(61.5));
    EXPECT_EQ(FFmpegCommandLine::mediaInfoTextFromJson(json, true), expected);
    EXPECT_TRUE(FFmpegCommandLine::mediaInfoTextFromJson("[1,2]", true).isEmpty());

    // A rate needs two numbers around a slash and a non-zero divisor; otherwise the text is empty.
    for (const char* rate : { "0/0", "25", "a/b", "1/0" })
        EXPECT_TRUE(FFmpegCommandLine::frameRateText(rate).isEmpty()) << rate;
}

TEST_F(FFmpegCommandLineTest, RotationFromSideDataOrTag)
{
    // The side data angle changes sign, so -90 gives 90 and 90 gives 270, while the tag keeps its
    // sign. Results snap to the nearest quarter turn within 0 to 270: 44 goes to 0, 45 to 90, and
    // 315 reaches 360, which wraps to 0. Side data without an angle falls through to the tag.
    const struct {
        const char* stream;
        bool found;
        double degrees;
    } cases[] = {
        { R"({"side_data_list":[{"side_data_type":"Display Matrix","rotation":-90}]})", true, 90 },
        { R"({"side_data_list":[{"side_data_type":"Display Matrix","rotation":90}]})", true, 270 },
        { R"({"tags":{"rotate":"44"}})", true, 0 },
        { R"({"tags":{"rotate":"45"}})", true, 90 },
        { R"({"tags":{"rotate":"315"}})", true, 0 },
        { R"({"tags":{"rotate":"-90"}})", true, 270 },
        { R"({"side_data_list":[{"side_data_type":"Display Matrix"}],"tags":{"rotate":"180"}})", true, 180 },
        { R"({"tags":{"rotate":"up"}})", false, 0 },
        { R"({"tags":{"rotate":"inf"}})", false, 0 },
        { R"({})", false, 0 },
    };
    for (const auto& c : cases) {
        double degrees = -1;
        const QByteArray json = QByteArray(R"({"streams":[)") + c.stream + "]}";
        EXPECT_EQ(FFmpegCommandLine::rotationFromJson(json, degrees), c.found) << c.stream;
        // When no angle is found, the -1 set above must survive.
        EXPECT_EQ(degrees, c.found ? c.degrees : -1) << c.stream;
    }
    double degrees = -1;
    EXPECT_FALSE(FFmpegCommandLine::rotationFromJson(R"({"streams":[]})", degrees));
}

} // namespace
