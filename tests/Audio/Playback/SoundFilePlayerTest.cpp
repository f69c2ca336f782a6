/*
 * Writes small WAV files and has the player render them into a buffer or play them to a private
 * null sink. Together the tests fix how the end of a file behaves: the last block is padded with
 * zeros and reported by a false return. Files are at 22050 Hz while the output is set up for
 * 48000.
 */
#include "Audio/Playback/SoundFilePlayer.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "TestSupport/PrivateNullSink.h"
#include "TestSupport/PulseOutput.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>
#include <portaudio.h>

class SoundFilePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sink.ok());
        ASSERT_EQ(Pa_Initialize(), paNoError);
        TestSupport::usePulseOutput(options, 48000);
    }
    void TearDown() override { Pa_Terminate(); }

    // Takes interleaved stereo samples and returns the path. Float32 keeps the values free of
    // integer rounding.
    QString writeStereo(const std::string& name, const std::vector<float>& interleaved)
    {
        const auto path = dir.file(name);
        TestSupport::writeWav(path, interleaved, 2, 22050, TestSupport::SampleFormat::Float32);
        return QString::fromStdString(path.string());
    }

    TestSupport::PrivateNullSink sink { "tsv_sfp_" };
    TestSupport::TempDir dir;
    DeviceOptionsManager options;
};

TEST_F(SoundFilePlayerTest, RendersTheFileThenZerosAndEnds)
{
    // 1.5 buffers of 100 stereo frames.
    std::vector<float> samples(300);
    // The values run from 0.001 to 0.3 and none is 0, so zeros in the output can be recognised as
    // padding.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i + 1) / 1000.0f;
    SoundFilePlayer player(&options, writeStereo("a.wav", samples));
    ASSERT_NE(player.getFormat(), nullptr);
    EXPECT_EQ(player.getFormat()->channels, 2);
    EXPECT_EQ(player.getFormat()->sampleRate(), 22050);
    EXPECT_EQ(player.getLatencyMs(), 250);

    std::vector<float> buffer(200, -1.0f);
    EXPECT_TRUE(player.render(buffer.data(), 200, 100));
    EXPECT_FLOAT_EQ(buffer[0], 0.001f);
    EXPECT_FLOAT_EQ(buffer[199], 0.2f);
    // 100 values remain for a buffer of 200: the last one, 0.3, lands at index 99 and the rest is
    // zeroed over the previous block.
    EXPECT_FALSE(player.render(buffer.data(), 200, 100));
    EXPECT_FLOAT_EQ(buffer[99], 0.3f);
    for (size_t i = 100; i < buffer.size(); ++i)
        ASSERT_EQ(buffer[i], 0.0f) << i;
}

TEST_F(SoundFilePlayerTest, PlayReturnsWhenTheFileHasPlayed)
{
    const auto tone = TestSupport::sine(440.0, 22050, 22050 / 4, 0.2);
    SoundFilePlayer player(&options, writeStereo("tone.wav", TestSupport::interleave({ tone, tone })));
    // Blocks for the quarter second of the tone, so no event loop or polling is needed here.
    player.play();
    // The whole file went to the device before play returned.
    std::vector<float> rest(64, -1.0f);
    EXPECT_FALSE(player.render(rest.data(), 64, 32));
    EXPECT_EQ(rest, std::vector<float>(64, 0.0f));
}

TEST_F(SoundFilePlayerTest, MissingFileLeavesNoFormatAndPlaysNothing)
{
    SoundFilePlayer player(&options, QString::fromStdString(dir.file("none.ogg").string()));
    EXPECT_EQ(player.getFormat(), nullptr);
    // Without a format play returns at once and needs no check by the caller.
    player.play();
    EXPECT_FALSE(player.open(QString::fromStdString(dir.file("none.wav").string())));
    std::vector<float> tone(200, 0.25f);
    // A failed open does not spoil the player; a later valid file gives it a format.
    EXPECT_TRUE(player.open(writeStereo("b.wav", tone)));
    EXPECT_NE(player.getFormat(), nullptr);
}
