/*
 * Checks the file dialog filters and the audio probe of AudioFileTypes. The filter tests compare
 * the returned pattern strings and the flag passed by reference. The probe tests write small media
 * files into a temporary folder, run probeAudioFile on them through the fixture and compare the
 * sample rate, channel count and bit depth it reports. Some of those files are made with
 * MediaTest::makeSine, and the test stops if that fails.
 */
#include "AudioFiles/Types/AudioFileTypes.h"
#include "MediaTestSupport.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(AudioFileTypesTest, OpenFilterListsAudioSuffixesOnceInOrder)
{
    const QString filter = AudioFileTypes::openFileFilter();
    const QStringList patterns = filter.split(QLatin1Char(' '));
    ASSERT_FALSE(patterns.isEmpty());
    // The split keeps empty parts, so a doubled or trailing space in the filter would show up here
    // as a pattern without its prefix.
    for (const QString& pattern : patterns)
        EXPECT_TRUE(pattern.startsWith(QStringLiteral("*."))) << pattern.toStdString();
    // Sorting alone would let equal neighbours pass, which is why the wanted suffixes below are
    // also counted.
    EXPECT_TRUE(std::is_sorted(patterns.begin(), patterns.end()));
    // Fixed list, libsndfile's formats and ffmpeg's suffixes all count; wav is in all three.
    for (const char* wanted : { "*.wav", "*.tsypr", "*.wma", "*.vis", "*.aiff", "*.htk", "*.mkv", "*.m4a" })
        EXPECT_EQ(patterns.count(QString::fromLatin1(wanted)), 1) << wanted;
    for (const char* unwanted : { "*.png", "*.txt", "*.jpg", "*.xml", "*.pdf" })
        EXPECT_EQ(patterns.count(QString::fromLatin1(unwanted)), 0) << unwanted;
    EXPECT_EQ(AudioFileTypes::openFileFilter(), filter) << "kept for the run";
}

TEST(AudioFileTypesTest, SaveFilterAnswersCaseSensitively)
{
    struct Case {
        const char* extension;
        bool supported;
    };
    for (const Case& c : { Case { "mp3", true }, Case { "MP3", false }, Case { "wav", true },
             Case { "flac", true }, Case { "oga", true }, Case { "ogg", true }, Case { "aac", false },
             Case { "", false }, Case { ".wav", false } }) {
        // Starting from the opposite of the expected answer shows that the call really sets the
        // flag. The returned filter is the same whether or not the extension is supported.
        bool supported = !c.supported;
        EXPECT_EQ(AudioFileTypes::saveFileFilter(QString::fromLatin1(c.extension), supported),
            QStringLiteral("*.flac *.mp3 *.oga *.ogg *.wav"));
        EXPECT_EQ(supported, c.supported) << c.extension;
    }
}

class ProbeTest : public testing::Test {
protected:
    struct Result {
        bool ok;
        int rate;
        int channels;
        int bits;
    };
    Result probe(const fs::path& path)
    {
        // The -1 values are never a valid answer, so a field the probe leaves untouched differs
        // from the zeros expected on failure.
        Result r { false, -1, -1, -1 };
        r.ok = AudioFileTypes::probeAudioFile(path.string(), r.rate, r.channels, r.bits);
        return r;
    }
    // Writes 64-bit float samples directly with libsndfile. The ASSERT needs a void function and
    // leaves only this helper, so the calling test goes on to its own checks.
    void writeDoubleWav(const fs::path& path)
    {
        SF_INFO info {};
        info.samplerate = 22050;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        const std::vector<double> samples(200, 0.25);
        // The count is in frames: 100 frames of 2 channels use up the 200 samples.
        sf_writef_double(file, samples.data(), 100);
        sf_close(file);
    }

    TestSupport::TempDir dir;
};

TEST_F(ProbeTest, WavDepthsComeFromTheSubtype)
{
    struct Case {
        const char* name;
        TestSupport::SampleFormat format;
        int channels;
        int bits;
    };
    for (const Case& c : { Case { "a16.wav", TestSupport::SampleFormat::Pcm16, 1, 16 },
             Case { "a24.wav", TestSupport::SampleFormat::Pcm24, 2, 24 },
             Case { "af.wav", TestSupport::SampleFormat::Float32, 2, 32 } }) {
        // The rate and the 100 frames stay the same for each case, so only the sample format and
        // channel count vary.
        const fs::path path = dir.file(c.name);
        TestSupport::writeWav(
            path, std::vector<float>(size_t(100 * c.channels), 0.1f), c.channels, 8000, c.format);
        const Result r = probe(path);
        EXPECT_TRUE(r.ok) << c.name;
        EXPECT_EQ(r.rate, 8000) << c.name;
        EXPECT_EQ(r.channels, c.channels) << c.name;
        EXPECT_EQ(r.bits, c.bits) << c.name;
    }
    writeDoubleWav(dir.file("double.wav"));
    const Result r = probe(dir.file("double.wav"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rate, 22050);
    EXPECT_EQ(r.channels, 2);
    EXPECT_EQ(r.bits, 64);
}

TEST_F(ProbeTest, FlacReaderFirstThenLibsndfileThenFfprobe)
{
    ASSERT_TRUE(MediaTest::makeSine(dir.file("sine.flac"), 32000, 2, { "-sample_fmt", "s32" }));
    Result r = probe(dir.file("sine.flac"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rate, 32000);
    EXPECT_EQ(r.channels, 2);
    EXPECT_EQ(r.bits, 24) << "ffmpeg's FLAC encoder stores 32-bit input as 24 bits";

    // A WAV under a FLAC name: the FLAC probe fails and libsndfile reads it from its content.
    TestSupport::writeWav(
        dir.file("wav.flac"), std::vector<float>(50, 0.0f), 1, 11025, TestSupport::SampleFormat::Pcm16);
    r = probe(dir.file("wav.flac"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rate, 11025);
    EXPECT_EQ(r.channels, 1);
    EXPECT_EQ(r.bits, 16);

    // AAC in MP4 is beyond libsndfile: ffprobe answers, with no bit depth for compressed audio.
    ASSERT_TRUE(MediaTest::makeSine(dir.file("sine.m4a"), 44100, 1, { "-c:a", "aac" }));
    // Success does not imply a known depth: a caller must be ready for 0 bits together with a
    // valid rate and channel count.
    r = probe(dir.file("sine.m4a"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.rate, 44100);
    EXPECT_EQ(r.channels, 1);
    EXPECT_EQ(r.bits, 0);
}

TEST_F(ProbeTest, UnknownFilesGiveFalseAndZeros)
{
    TestSupport::writeFile(dir.file("notes.txt"), "not audio at all\n");
    TestSupport::writeFile(dir.file("empty.flac"), "");
    // Four ways to fail: text content, a file that was not created, an empty file whose suffix
    // names a real format, and an empty path. Each must overwrite the -1 values with zeros.
    for (const fs::path& path :
        { dir.file("notes.txt"), dir.file("missing.wav"), dir.file("empty.flac"), fs::path() }) {
        const Result r = probe(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.rate, 0) << path;
        EXPECT_EQ(r.channels, 0) << path;
        EXPECT_EQ(r.bits, 0) << path;
    }
}

} // namespace
