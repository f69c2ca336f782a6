/*
 * Tests SpeedAudioRenderer::render in its two modes: resampling, where the pitch moves with the
 * speed, and stretching, where it stays. Test signals are synthesised, rendered, and measured by
 * helpers that estimate frequency, energy position and level, since converted audio cannot be
 * compared sample by sample. The return value is a frame count, with 0 for nothing to render and
 * -1 for a refusal or failure; in both of those cases the output has to be empty. Tests that look
 * for error messages use a fixture that sends the logger to a temporary file.
 */
#include "Audio/Render/SpeedAudioRenderer.h"
#include "Core/Log/Logger.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;

// Frequency of channel c of interleaved audio from its rising zero crossings, away from the ends.
double crossingFrequency(const std::vector<float>& audio, int channels, int c, int sampleRate)
{
    const size_t frames = audio.size() / static_cast<size_t>(channels);
    // A fifth of the frames is skipped at each end, where a converter's start and end would
    // disturb the crossings.
    const size_t from = frames / 5;
    const size_t to = frames - frames / 5;
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (size_t f = from + 1; f < to; ++f) {
        const float a = audio[(f - 1) * channels + c];
        const float b = audio[f * channels + c];
        if (a < 0.0f && b >= 0.0f) {
            // Interpolates between the two samples for a position finer than a frame: a = -0.1 and
            // b = 0.3 give 0.25, a quarter of the way from f - 1 to f. As a is negative and b is
            // not, the divisor cannot be zero.
            const double at = static_cast<double>(f - 1) + a / (a - b);
            // The first crossing only opens the measured span, so crossings counts whole periods.
            if (first < 0.0)
                first = at;
            else
                ++crossings;
            last = at;
        }
    }
    // Ten periods over 441 frames at 44100 Hz give 1000 Hz. Fewer than two crossings give 0.
    return crossings > 0 ? crossings * sampleRate / (last - first) : 0.0;
}

// A 1 kHz tone burst of 20 ms under a Hann window, centred at frame centre.
std::vector<float> burst(int frames, int centre)
{
    std::vector<float> out(static_cast<size_t>(frames), 0.0f);
    // 441 frames, so the loop covers 882 frames or 20 ms. The window is 0 at -half and 1 at the
    // centre.
    const int half = rate / 100;
    for (int i = -half; i < half; ++i) {
        const int at = centre + i;
        // Parts of the burst that fall outside the audio are cut off.
        if (at < 0 || at >= frames)
            continue;
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * i / half);
        out[static_cast<size_t>(at)]
            = static_cast<float>(0.8 * window * std::sin(2.0 * std::numbers::pi * 1000.0 * at / rate));
    }
    return out;
}

// Energy-weighted mean frame of channel c.
double energyCentre(const std::vector<float>& audio, int channels, int c)
{
    double weighted = 0.0;
    double total = 0.0;
    for (size_t f = 0; f * channels < audio.size(); ++f) {
        const double e = static_cast<double>(audio[f * channels + c]) * audio[f * channels + c];
        weighted += e * static_cast<double>(f);
        total += e;
    }
    // Two frames of equal energy at 10 and 20 give 15. Silence has no centre and gives -1, which
    // no frame can have.
    return total > 0.0 ? weighted / total : -1.0;
}

// Takes sample indexes with end excluded, so for interleaved audio they are not frames. An empty
// range gives 0.
double rmsOf(const std::vector<float>& audio, size_t first, size_t end)
{
    double sum = 0.0;
    for (size_t i = first; i < end; ++i)
        sum += static_cast<double>(audio[i]) * audio[i];
    return end > first ? std::sqrt(sum / static_cast<double>(end - first)) : 0.0;
}

class SpeedAudioRendererLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        Logger::getInstance()->open(QString::fromStdString(m_log.string()), Logger::Error, true);
    }
    // The logger is a singleton that outlives the fixture, so it is moved off m_log before m_dir
    // is destroyed.
    void TearDown() override { Logger::getInstance()->open(QString(), 0, true); }
    // Does not flush; a test has to call flushLog first.
    std::string log() const { return TestSupport::readFile(m_log); }

    TestSupport::TempDir m_dir;
    // Initialised from m_dir, which therefore has to be declared first.
    std::filesystem::path m_log = m_dir.file("render.log");
};

} // namespace

TEST(SpeedAudioRenderer, NothingToRenderGivesNoFrames)
{
    const std::vector<float> input(8, 0.5f);
    // Zero frames, zero channels and a negative frame count, each with samples in the input, so
    // that the counts alone decide.
    for (const auto& [frames, channels] : { std::pair { 0, 2 }, std::pair { 4, 0 }, std::pair { -1, 1 } }) {
        for (const bool stretch : { false, true }) {
            // Starts filled, so that an output left untouched is noticed.
            std::vector<float> output(3, 1.0f);
            EXPECT_EQ(SpeedAudioRenderer::render(input, frames, channels, rate, stretch, output, 2.0), 0);
            EXPECT_TRUE(output.empty());
        }
    }
}

TEST(SpeedAudioRenderer, SpeedWithinAMillionthOfOneCopies)
{
    const std::vector<float> input = TestSupport::sine(440.0, rate, 1000);
    for (const bool stretch : { false, true }) {
        std::vector<float> output;
        EXPECT_EQ(SpeedAudioRenderer::render(input, 1000, 1, rate, stretch, output, 1.0000005), 1000);
        EXPECT_EQ(output, input);
        std::vector<float> same = input;
        // Input and output are the same vector here, so clearing the output before reading would
        // lose the audio.
        EXPECT_EQ(SpeedAudioRenderer::render(same, 1000, 1, rate, stretch, same, 0.9999995), 1000);
        EXPECT_EQ(same, input);
    }
}

TEST(SpeedAudioRenderer, ResamplingMovesThePitchWithTheSpeed)
{
    const int frames = rate;
    const std::vector<float> input = TestSupport::interleave(
        { TestSupport::sine(440.0, rate, frames), TestSupport::sine(660.0, rate, frames, 0.25) });
    for (const double speed : { 2.0, 0.5, 1.25 }) {
        std::vector<float> output;
        const int generated = SpeedAudioRenderer::render(input, frames, 2, rate, false, output, speed);
        // At speed 2 the 44100 frames become about 22050, at 0.5 about 88200. The converter may
        // miss this by a few frames, hence the margins.
        const double expected = frames / speed;
        EXPECT_LE(generated, static_cast<int>(std::ceil(expected)) + 16) << speed;
        EXPECT_GE(generated, static_cast<int>(expected) - 64) << speed;
        EXPECT_EQ(output.size(), static_cast<size_t>(generated) * 2);
        // The channels carry different tones, so swapped or mixed channels would also fail.
        EXPECT_NEAR(crossingFrequency(output, 2, 0, rate), 440.0 * speed, 0.5) << speed;
        EXPECT_NEAR(crossingFrequency(output, 2, 1, rate), 660.0 * speed, 0.5) << speed;
    }
}

TEST(SpeedAudioRenderer, ResamplingIntoTheInputVectorReadsTheInputFirst)
{
    std::vector<float> expected;
    const std::vector<float> input = TestSupport::sine(440.0, rate, 4410);
    const int frames = SpeedAudioRenderer::render(input, 4410, 1, rate, false, expected, 2.0);
    std::vector<float> same = input;
    EXPECT_EQ(SpeedAudioRenderer::render(same, 4410, 1, rate, false, same, 2.0), frames);
    EXPECT_EQ(same, expected);
}

TEST_F(SpeedAudioRendererLog, AFailedResampleIsReportedAndNotTakenForAudio)
{
    const std::vector<float> input = TestSupport::sine(440.0, rate, 4410);
    // Both speeds are finite and positive, but too extreme for the resampler. The result must be
    // -1 and not 0, which means that there was nothing to render.
    for (const double speed : { 1000.0, 1.0 / 1000.0 }) {
        std::vector<float> output(5, 1.0f);
        EXPECT_EQ(SpeedAudioRenderer::render(input, 4410, 1, rate, false, output, speed), -1) << speed;
        EXPECT_TRUE(output.empty());
    }
    flushLog();
    EXPECT_NE(log().find("SpeedAudioRenderer: resample failed: "), std::string::npos) << log();
}

TEST_F(SpeedAudioRendererLog, InputThatCannotBeRenderedIsRefused)
{
    const std::vector<float> input(100, 0.25f);
    struct Case {
        int frames;
        int channels;
        int sampleRate;
        bool stretch;
        double speed;
    };
    // The speeds are zero, negative, not a number and infinite. Then 60 frames of 2 channels ask
    // for 120 samples and 101 mono frames for 101, while the input holds 100. The last case has no
    // sampling rate.
    for (const Case c : {
             Case { 100, 1, rate, false, 0.0 },
             Case { 100, 1, rate, true, -2.0 },
             Case { 100, 1, rate, true, std::numeric_limits<double>::quiet_NaN() },
             Case { 100, 1, rate, false, std::numeric_limits<double>::infinity() },
             Case { 60, 2, rate, false, 2.0 },
             Case { 101, 1, rate, true, 2.0 },
             Case { 100, 1, 0, true, 2.0 },
         }) {
        std::vector<float> output(3, 1.0f);
        EXPECT_EQ(
            SpeedAudioRenderer::render(input, c.frames, c.channels, c.sampleRate, c.stretch, output, c.speed),
            -1)
            << c.frames << " " << c.channels << " " << c.speed;
        EXPECT_TRUE(output.empty());
    }
    flushLog();
    EXPECT_NE(log().find("SpeedAudioRenderer: "), std::string::npos);
}

TEST(SpeedAudioRenderer, StretchingKeepsThePitchAndGivesTheExactLength)
{
    const int frames = rate;
    const std::vector<float> input = TestSupport::interleave(
        { TestSupport::sine(440.0, rate, frames), TestSupport::sine(660.0, rate, frames, 0.25) });
    for (const double speed : { 0.5, 2.0, 1.5 }) {
        std::vector<float> output;
        const int generated = SpeedAudioRenderer::render(input, frames, 2, rate, true, output, speed);
        // Unlike resampling, stretching has no margin in length: at speed 1.5 the 44100 frames
        // must become exactly 29400.
        EXPECT_EQ(generated, static_cast<int>(std::lround(frames / speed))) << speed;
        ASSERT_EQ(output.size(), static_cast<size_t>(generated) * 2);
        EXPECT_NEAR(crossingFrequency(output, 2, 0, rate), 440.0, 2.0) << speed;
        EXPECT_NEAR(crossingFrequency(output, 2, 1, rate), 660.0, 3.0) << speed;
    }
}

TEST(SpeedAudioRenderer, AStretchedPieceTooShortForOneFrameGivesOne)
{
    const std::vector<float> input { 0.1f, -0.1f };
    std::vector<float> output;
    // 1 / 4 frame would round to 0, so the result is raised to one frame, which is two samples in
    // stereo.
    EXPECT_EQ(SpeedAudioRenderer::render(input, 1, 2, rate, true, output, 4.0), 1);
    EXPECT_EQ(output.size(), 2u);
}

// The engine's latency is compensated: an event at input frame p comes out at p / speed, in
// each channel on its own, and the tail of the piece is rendered as well as its middle.
TEST(SpeedAudioRenderer, StretchedEventsStayInPlaceAndTheTailIsKept)
{
    const int frames = 2 * rate;
    const int centre = rate;
    // The bursts sit at frames 44100 and 22050, so one shared position for both channels could not
    // satisfy both checks.
    const std::vector<float> left = burst(frames, centre);
    const std::vector<float> right = burst(frames, centre / 2);
    const std::vector<float> input = TestSupport::interleave({ left, right });
    for (const double speed : { 0.5, 0.8, 1.25, 2.0 }) {
        std::vector<float> output;
        const int generated = SpeedAudioRenderer::render(input, frames, 2, rate, true, output, speed);
        ASSERT_GT(generated, 0);
        // At speed 0.5 the left burst belongs at frame 88200. The margin is 4 ms, about 176
        // frames.
        EXPECT_NEAR(energyCentre(output, 2, 0), centre / speed, 0.004 * rate) << speed;
        EXPECT_NEAR(energyCentre(output, 2, 1), centre / 2 / speed, 0.004 * rate) << speed;
    }

    const std::vector<float> tone = TestSupport::sine(440.0, rate, frames);
    for (const double speed : { 0.5, 2.0 }) {
        std::vector<float> output;
        const int generated = SpeedAudioRenderer::render(tone, frames, 1, rate, true, output, speed);
        const auto n = static_cast<size_t>(generated);
        const double middle = rmsOf(output, n / 2 - n / 10, n / 2 + n / 10);
        // The last fiftieth of the output, 882 samples at speed 2. The tone runs to the end of the
        // input, so a tail left unrendered would show as a drop against the middle fifth.
        const double tail = rmsOf(output, n - n / 50, n);
        EXPECT_GT(middle, 0.3) << speed;
        EXPECT_GT(tail, 0.5 * middle) << speed;
    }
}
