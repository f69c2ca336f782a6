#include "AudioFiles/Codecs/SoundFile.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundFileTest, RemoveStretchesKeepsTheRestInOrder)
{
    TestSupport::TempDir dir;
    std::vector<float> samples(100);
    for (int i = 0; i < 100; ++i)
        samples[size_t(i)] = float(i) / 128.0f;
    const auto path = dir.file("s.wav");
    TestSupport::writeWav(path, samples, 1, 8000, TestSupport::SampleFormat::Float32);
    {
        SoundFile file;
        ASSERT_TRUE(file.open(path.string().c_str(), SFM_RDWR));
        file.removeStretches({ { 10, 40 }, { 50, 80 } });
    }
    const auto contents = TestSupport::readSound(path);
    ASSERT_EQ(contents.samples.size(), 40u);
    EXPECT_FLOAT_EQ(contents.samples[9], 9 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[10], 40 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[20], 80 / 128.0f);
    EXPECT_FLOAT_EQ(contents.samples[39], 99 / 128.0f);

    SoundFile whole;
    ASSERT_TRUE(whole.open(path.string().c_str(), SFM_RDWR));
    whole.removeStretches({ { 0, 40 } });
    EXPECT_FALSE(whole.isOpen());
}

TEST(SoundFileTest, SampleWidthOfFormatWords)
{
    struct Case {
        int format;
        bool known;
        int bits;
        bool isFloat;
    };
    const Case cases[] = { { SF_FORMAT_WAV | SF_FORMAT_FLOAT, true, 32, true },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_24, true, 24, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_RF64 | SF_FORMAT_PCM_16, true, 16, false },
        { SF_FORMAT_WAV | SF_FORMAT_PCM_U8, false, 0, false },
        { SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false, 0, false } };
    for (const Case& c : cases) {
        int bits = 0;
        bool isFloat = false;
        EXPECT_EQ(SoundFile::sampleWidth(c.format, bits, isFloat), c.known) << std::hex << c.format;
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(isFloat, c.isFloat);
    }
}

} // namespace
