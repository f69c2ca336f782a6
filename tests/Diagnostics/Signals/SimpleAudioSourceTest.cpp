#include "Diagnostics/Signals/SimpleAudioSource.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

std::vector<float> readOf(const SimpleAudioSource& source, int32_t start, int32_t count)
{
    std::vector<float> out(static_cast<std::size_t>(count), -9.0f);
    source.read(out.data(), start, count, true, false);
    return out;
}

} // namespace

TEST(SimpleAudioSource, ReadsPadWithZerosOutsideTheSamples)
{
    SimpleAudioSource source;
    source.samples() = { 1.0f, 2.0f, 3.0f };
    source.setLength(3);
    struct Case {
        int32_t start;
        int32_t count;
        std::vector<float> expected;
    };
    const Case cases[] = {
        { -5, 10, { 0, 0, 0, 0, 0, 1, 2, 3, 0, 0 } },
        { -2, 2, { 0, 0 } },
        { 1, 2, { 2, 3 } },
        { 3, 4, { 0, 0, 0, 0 } },
        { 7, 2, { 0, 0 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(readOf(source, c.start, c.count), c.expected) << "start " << c.start;
}

TEST(SimpleAudioSource, SetLengthIsLimitedToTheSamplesHeld)
{
    SimpleAudioSource source;
    source.samples() = { 1.0f, 2.0f };
    source.setLength(10);
    EXPECT_EQ(source.getLength(), 2);
    source.setLength(1);
    EXPECT_EQ(source.getLength(), 1);
    EXPECT_EQ(readOf(source, 0, 2), (std::vector<float> { 1.0f, 0.0f }));
}

TEST(SimpleAudioSource, SequentialReadAdvancesAndTellsWhetherMoreFollows)
{
    SimpleAudioSource source;
    source.samples() = { 1.0f, 2.0f, 3.0f };
    source.setLength(3);
    std::vector<float> out(2);
    int32_t position = 0;
    EXPECT_TRUE(source.readNext(out.data(), 2, position));
    EXPECT_EQ(position, 2);
    EXPECT_FALSE(source.readNext(out.data(), 2, position));
    EXPECT_EQ(out, (std::vector<float> { 3.0f, 0.0f }));
}

TEST(SimpleAudioSource, LoadsMonoAndAveragesStereo)
{
    TestSupport::TempDir dir;
    const auto mono = dir.file("mono.wav");
    const auto stereo = dir.file("stereo.wav");
    TestSupport::writeWav(mono, { 0.5f, -0.25f, 0.125f }, 1, 8000, TestSupport::SampleFormat::Float32);
    TestSupport::writeWav(stereo, { 1.0f, -1.0f, 0.5f, 0.25f }, 2, 16000, TestSupport::SampleFormat::Float32);

    SimpleAudioSource a;
    ASSERT_TRUE(a.loadFile(QString::fromStdString(mono.string()), nullptr));
    EXPECT_EQ(a.getLength(), 3);
    EXPECT_EQ(a.getSampleRate(), 8000);
    EXPECT_EQ(a.samples(), (std::vector<float> { 0.5f, -0.25f, 0.125f }));

    SimpleAudioSource b;
    ASSERT_TRUE(b.loadFile(QString::fromStdString(stereo.string()), nullptr));
    EXPECT_EQ(b.getSampleRate(), 16000);
    EXPECT_EQ(b.samples(), (std::vector<float> { 0.0f, 0.375f }));
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    EXPECT_TRUE(b.getFormat(rate, channels, &bits, &isFloat));
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 32);
    EXPECT_TRUE(isFloat);
}

// Three channels cannot serve a benchmark: the load must fail rather than report an empty signal.
TEST(SimpleAudioSource, ThreeChannelFileFailsToLoad)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("three.wav");
    TestSupport::writeWav(path, { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f }, 3, 8000, TestSupport::SampleFormat::Pcm16);
    SimpleAudioSource source;
    EXPECT_FALSE(source.loadFile(QString::fromStdString(path.string()), nullptr));
    EXPECT_EQ(source.getLength(), 0);
}

TEST(SimpleAudioSource, MissingOrUnreadableFilesFail)
{
    TestSupport::TempDir dir;
    SimpleAudioSource source;
    EXPECT_FALSE(source.loadFile(QString::fromStdString(dir.file("missing.wav").string()), nullptr));
    const auto junk = dir.file("junk.wav");
    TestSupport::writeFile(junk, "not a sound file at all");
    EXPECT_FALSE(source.loadFile(QString::fromStdString(junk.string()), nullptr));
    EXPECT_TRUE(source.tempFilePath().isEmpty());
}

TEST(SimpleAudioSource, DestructionRemovesItsTemporaryFileOnly)
{
    TestSupport::TempDir dir;
    const auto temp = dir.file("temp.wav");
    TestSupport::writeFile(temp, "x");
    {
        SimpleAudioSource source;
        source.setTempFilePath(QString::fromStdString(temp.string()));
    }
    EXPECT_FALSE(std::filesystem::exists(temp));
    {
        SimpleAudioSource source;
        source.setTempFilePath(QString::fromStdString(dir.file("gone.wav").string()));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path()));
}

// A format libsndfile cannot read goes through an ffmpeg conversion into a temporary WAV file,
// which is removed again after the load.
TEST(SimpleAudioSource, LoadsOtherFormatsThroughAConversion)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("tone.m4a");
    const std::string command = "ffmpeg -loglevel error -f lavfi -i sine=frequency=440:sample_rate=8000 -t 0.5 -c:a aac '"
        + path.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    SimpleAudioSource source;
    ASSERT_TRUE(source.loadFile(QString::fromStdString(path.string()), nullptr));
    EXPECT_EQ(source.getSampleRate(), 8000);
    EXPECT_NEAR(source.getLength(), 4000, 1100);
    EXPECT_TRUE(source.tempFilePath().isEmpty());
    float peak = 0.0f;
    for (float value : source.samples())
        peak = std::max(peak, std::fabs(value));
    EXPECT_GT(peak, 0.1f);
}
