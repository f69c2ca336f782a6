/*
 * Sends a stereo signal through writeWav and readSound once per sample format, and checks that a
 * missing file throws. The channels carry different pitches, so swapped or merged channels would
 * show up as sample errors.
 */
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace TestSupport;

// subtype is the libsndfile code expected in the header of the file read back, and tolerance the
// largest error allowed per sample.
struct FormatCase {
    SampleFormat format;
    int subtype;
    float tolerance;
};

class WavFixtureRoundTrip : public testing::TestWithParam<FormatCase> {};

TEST_P(WavFixtureRoundTrip, ReadsBackWhatWasWritten)
{
    TempDir dir;
    const auto samples = interleave({sine(440, 44100, 441), sine(880, 44100, 441)});
    writeWav(dir.file("t.wav"), samples, 2, 44100, GetParam().format);
    const auto back = readSound(dir.file("t.wav"));
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.format & SF_FORMAT_SUBMASK, GetParam().subtype);
    ASSERT_EQ(back.samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        ASSERT_NEAR(back.samples[i], samples[i], GetParam().tolerance) << i;
}

// A 16-bit step is 1/32768, so 1/16384 allows two steps; 1e-6 is about eight 24-bit steps. Floats
// are stored unchanged and must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavFixtureRoundTrip,
                         testing::Values(FormatCase{SampleFormat::Pcm16, SF_FORMAT_PCM_16, 1.0f / 16384},
                                         FormatCase{SampleFormat::Pcm24, SF_FORMAT_PCM_24, 1e-6f},
                                         FormatCase{SampleFormat::Float32, SF_FORMAT_FLOAT, 0.0f}),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             // gtest needs unique alphanumeric test names, and the subtype number
                             // is both.
                             return std::to_string(info.param.subtype);
                         });

TEST(WavFixture, ReadingAMissingFileThrows)
{
    TempDir dir;
    EXPECT_THROW(readSound(dir.file("absent.wav")), std::runtime_error);
}
