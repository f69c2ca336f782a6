/*
 * Checks the pitch found around a single frame, with doubles in place of the audio and of the
 * stored pitch track. The finder is initialised with both and then reads audio and asks the track
 * for a pitch at the same frame. The doubles record those calls, so the tests can check where the
 * finder read as well as what it answered.
 */
#include "Analysis/Pitch/DirectPitchFinder.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Pitch/PitchRecord.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class AudioDouble : public WaveViewModelDataSource {
public:
    explicit AudioDouble(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    void read(float* buffer, int32_t start, int32_t count, bool mono, bool channel) const override
    {
        ++reads;
        lastStart = start;
        lastMono = mono;
        lastChannel = channel;
        for (int32_t i = 0; i < count; ++i) {
            // The sum is taken in 64 bits so that a start near the int32_t limit cannot overflow.
            // Frames before 0 or past the end read as silence.
            const int64_t frame = static_cast<int64_t>(start) + i;
            buffer[i]
                = frame >= 0 && frame < static_cast<int64_t>(m_samples.size()) ? m_samples[frame] : 0.0f;
        }
    }
    int getSampleRate() const override { return 44100; }

    mutable int reads = 0;
    mutable int32_t lastStart = 0;
    // Both flags start at the opposite of what the test expects, so a finder that does not read at
    // all fails too.
    mutable bool lastMono = false;
    mutable bool lastChannel = true;

private:
    std::vector<float> m_samples;
};

class PitchTrackDouble : public PitchDataSource {
public:
    double pitchAtFrame(int32_t frame) const override
    {
        askedFrame = frame;
        // Close to the true 220 Hz but outside the tolerance of 1 Hz, so handing this value
        // straight back would fail the test.
        return 218.0;
    }
    int32_t windowLength() const override { return 2048; }
    mutable int32_t askedFrame = -1;
};

} // namespace

TEST(DirectPitchFinder, FindsThePitchAroundAFrame)
{
    AudioDouble audio(TestSupport::harmonics(220.0, 44100.0, 44100, { 0.5, 0.3, 0.2 }));
    PitchTrackDouble track;
    DirectPitchFinder finder;
    Options::AnalyzerData settings;
    finder.initialize(&audio, settings, &track);
    const int32_t length = finder.analyzer().framesPerUpdate();
    ASSERT_GT(length, 0);

    PitchRecord record;
    EXPECT_TRUE(finder.calculatePitch(20000, record));
    EXPECT_NEAR(record.frequency, 220.0, 1.0);
    // The window is centred on the frame, so it starts half a length before it.
    EXPECT_EQ(audio.lastStart, 20000 - length / 2);
    EXPECT_TRUE(audio.lastMono);
    EXPECT_FALSE(audio.lastChannel);
    EXPECT_EQ(track.askedFrame, 20000);
    EXPECT_NEAR(finder.calculatePitch(30000), 220.0, 1.0);
}

TEST(DirectPitchFinder, SilenceHasNoPitch)
{
    AudioDouble audio(std::vector<float>(44100, 0.0f));
    DirectPitchFinder finder;
    finder.initialize(&audio, Options::AnalyzerData(), nullptr);
    EXPECT_EQ(finder.calculatePitch(20000), 0.0);
}

TEST(DirectPitchFinder, AnswersZeroBeforeItIsInitialised)
{
    DirectPitchFinder finder;
    PitchRecord record;
    EXPECT_FALSE(finder.calculatePitch(100, record));
    EXPECT_EQ(finder.calculatePitch(100), 0.0);
}
