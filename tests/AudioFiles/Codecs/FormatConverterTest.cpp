/*
 * Runs the converter between an in-memory source and an in-memory sink, then compares what arrives
 * with computed samples. Tones go into VectorSource as interleaved floats, FormatConverter pulls
 * them through read, and CollectingSink gathers what appendFloatFrames is given. The cases cover
 * equal rates, resampling, an empty source and failures. Failures are checked through both entry
 * points: convert throws std::runtime_error with a text, while convertFormat returns false.
 */
#include "AudioFiles/Codecs/FormatConverter.h"
#include "AudioFiles/Store/AudioDestBase.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "MediaTestSupport.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using MediaTest::RecordingListener;

// Lengths and positions are in frames while the vector holds interleaved samples, so 4 samples in
// 2 channels make 2 frames. The channel count must not be 0, because getLength divides by it.
class VectorSource : public WaveViewModelDataSource {
public:
    VectorSource(std::vector<float> samples, int channels, int rate)
        : m_samples(std::move(samples))
        , m_channels(channels)
        , m_rate(rate)
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()) / m_channels; }
    int getNumChannels() const override { return m_channels; }
    int getSampleRate() const override { return m_rate; }
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        // Nothing is clipped here: start plus count must stay within getLength, or the copy would
        // run past the end of the vector.
        std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(start) * m_channels,
            static_cast<size_t>(count) * static_cast<size_t>(m_channels), destination);
    }

private:
    std::vector<float> m_samples;
    int m_channels;
    int m_rate;
};

class CollectingSink : public AudioDestBase {
public:
    explicit CollectingSink(int channels)
        : m_channels(channels)
    {
    }
    int32_t appendFloatFrames(const float* frames, int32_t count, bool sync) override
    {
        EXPECT_FALSE(sync);
        // A full target shows itself as a short count, not as an exception. With room at 5000, a
        // request for 6000 frames stores 5000 and returns 5000.
        const int32_t taken = std::min(count, room);
        samples.insert(
            samples.end(), frames, frames + static_cast<size_t>(taken) * static_cast<size_t>(m_channels));
        room -= taken;
        return taken;
    }
    std::vector<float> samples;
    // Counted in frames. The default of about a billion is far above what these tests write, so a
    // sink fills up only where a test lowers it.
    int32_t room = 1 << 30;

private:
    int m_channels;
};

// Upward zero crossings per second of one channel.
double frequencyOf(const std::vector<float>& samples, int channels, int rate)
{
    int crossings = 0;
    for (size_t i = static_cast<size_t>(channels); i < samples.size(); i += static_cast<size_t>(channels))
        crossings += samples[i - static_cast<size_t>(channels)] < 0 && samples[i] >= 0;
    // Samples divided by channels and rate give the duration, so 1000 crossings in 96000 stereo
    // samples at 48000 Hz come out as 1000 * 48000 * 2 / 96000 = 1000.
    return crossings * static_cast<double>(rate) * channels / static_cast<double>(samples.size());
}

TEST(FormatConverterTest, ResampledBlockSizes)
{
    EXPECT_EQ(FormatConverter::resampledBlockFrames(22050.0 / 44100), 2052u);
    EXPECT_EQ(FormatConverter::resampledBlockFrames(48000.0 / 22050), 8923u);
    // The block does not simply shrink with the ratio: one sixth needs 2060 frames, more than the
    // 2052 for one half.
    EXPECT_EQ(FormatConverter::resampledBlockFrames(8000.0 / 48000), 2048u + 12u);
}

TEST(FormatConverterTest, EqualRatesCopyAndChangeChannels)
{
    const auto tone = TestSupport::sine(440, 44100, 10000);
    const struct {
        int sourceChannels;
        int targetChannels;
    } cases[] = { { 1, 1 }, { 1, 2 }, { 2, 2 }, { 2, 1 } };
    for (const auto& c : cases) {
        const std::vector<float> input
            = c.sourceChannels == 1 ? tone : TestSupport::interleave({ tone, tone });
        VectorSource source(input, c.sourceChannels, 44100);
        CollectingSink sink(c.targetChannels);
        ASSERT_TRUE(FormatConverter::convertFormat(source, sink, 44100, c.targetChannels, Bits16, nullptr));
        const std::vector<float> expected
            = c.targetChannels == 1 ? tone : TestSupport::interleave({ tone, tone });
        // Exact equality is possible because equal rates need no interpolation, and the mean of
        // two identical channels is the same float again.
        EXPECT_EQ(sink.samples, expected) << c.sourceChannels << " to " << c.targetChannels;
    }

    // Unequal channels show that stereo becomes mono by averaging, not by dropping a side: (0.5 -
    // 0.5) / 2 = 0 and (0.25 + 0.75) / 2 = 0.5.
    VectorSource opposite({ 0.5f, -0.5f, 0.25f, 0.75f }, 2, 8000);
    CollectingSink mono(1);
    ASSERT_TRUE(FormatConverter::convertFormat(opposite, mono, 8000, 1, Float32, nullptr));
    EXPECT_EQ(mono.samples, (std::vector<float> { 0.0f, 0.5f }));
}

TEST(FormatConverterTest, ResamplingKeepsPitchLengthAndLevel)
{
    const struct {
        int from;
        int to;
        int targetChannels;
    } cases[] = { { 44100, 22050, 1 }, { 22050, 48000, 2 }, { 48000, 44100, 1 } };
    for (const auto& c : cases) {
        // As many frames as the source rate make one second of sound, so the output should hold
        // about c.to frames.
        const size_t frames = static_cast<size_t>(c.from);
        const auto tone = TestSupport::sine(1000, c.from, frames, 0.5);
        VectorSource source(tone, 1, c.from);
        CollectingSink sink(c.targetChannels);
        RecordingListener listener;
        ASSERT_TRUE(FormatConverter::convertFormat(source, sink, c.to, c.targetChannels, Bits24, &listener));
        ASSERT_EQ(listener.labels.size(), 1u);
        EXPECT_FALSE(listener.showPercents[0]);
        EXPECT_DOUBLE_EQ(listener.percents.at(0), 0.0);

        const double outFrames = static_cast<double>(sink.samples.size()) / c.targetChannels;
        EXPECT_NEAR(outFrames, c.to, c.to * 0.02) << c.from << " to " << c.to;
        EXPECT_NEAR(frequencyOf(sink.samples, c.targetChannels, c.to), 1000, 15) << c.from << " to " << c.to;
        // The level away from the converter's start-up and tail.
        const size_t skip = sink.samples.size() / 10;
        const std::vector<float> middle(sink.samples.begin() + static_cast<std::ptrdiff_t>(skip),
            sink.samples.end() - static_cast<std::ptrdiff_t>(skip));
        // A sine with amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. Both channels of a
        // stereo result carry the same tone, so the mean over interleaved samples is the same.
        EXPECT_NEAR(TestSupport::rms(middle), 0.5 / std::sqrt(2.0), 0.01) << c.from << " to " << c.to;
    }
}

TEST(FormatConverterTest, EmptySourceSucceedsWithNothingWritten)
{
    VectorSource source({}, 1, 44100);
    CollectingSink sink(1);
    EXPECT_TRUE(FormatConverter::convertFormat(source, sink, 22050, 1, Bits16, nullptr));
    EXPECT_TRUE(sink.samples.empty());
}

TEST(FormatConverterTest, FailuresCarryTheirReasons)
{
    const auto tone = TestSupport::sine(440, 8000, 10000);
    // Gives the exception's text, or an empty string when nothing was thrown, so an unexpected
    // success also fails the comparison.
    auto reason = [](auto&& run) {
        try {
            run();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };

    VectorSource mono(tone, 1, 8000);
    RecordingListener listener;
    CollectingSink sink(1);
    EXPECT_EQ(reason([&] { FormatConverter::convert(mono, sink, 8000, 3, Bits16, &listener); }),
        "Target channels must be 1 (mono) or 2 (stereo)");
    // The channel count is checked before the listener hears of the operation.
    EXPECT_TRUE(listener.labels.empty());
    EXPECT_FALSE(FormatConverter::convertFormat(mono, sink, 8000, 0, Bits16, nullptr));

    listener.cancelAfterProgress = true;
    EXPECT_EQ(reason([&] { FormatConverter::convert(mono, sink, 16000, 1, Bits16, &listener); }),
        "Operation cancelled by user");
    // Cancelling takes effect before the first block is written, and the refused channel counts
    // above wrote nothing to this shared sink either.
    EXPECT_TRUE(sink.samples.empty());
    EXPECT_FALSE(FormatConverter::convertFormat(mono, sink, 16000, 1, Bits16, &listener));

    const struct {
        int sourceChannels;
        int targetChannels;
        const char* text;
    } writes[]
        = { { 1, 1, "Error writing to target file" }, { 1, 2, "Error writing stereo data to target file" },
              { 2, 1, "Error writing mono data to target file" } };
    for (const auto& w : writes) {
        VectorSource source(
            w.sourceChannels == 1 ? tone : TestSupport::interleave({ tone, tone }), w.sourceChannels, 8000);
        CollectingSink full(w.targetChannels);
        // Half of the 10000 frames fit, so a write comes back short partway. The text then depends
        // on whether channels were copied, doubled or merged.
        full.room = 5000;
        EXPECT_EQ(
            reason([&] { FormatConverter::convert(source, full, 8000, w.targetChannels, Bits16, nullptr); }),
            w.text);
    }

    VectorSource noRate(tone, 1, 0);
    EXPECT_EQ(reason([&] { FormatConverter::convert(noRate, sink, 8000, 1, Bits16, nullptr); }),
        "Could not initialize sample rate converter");
}

} // namespace
