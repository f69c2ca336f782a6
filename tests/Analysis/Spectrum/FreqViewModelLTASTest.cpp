/*
 * Tests the running average of spectra that FreqViewModelLTAS keeps over a range of audio frames.
 * A Fixture wires the model to in-memory audio, a synthetic pitch track and a real analyzer, and
 * commits then write their spectrum to its output vector. Most checks compare an updated model
 * with a fresh one given the same range, which shows that adding and removing columns gives the
 * same mean as a full computation. The audio double counts its reads, so tests can also tell a
 * slide from a rebuild.
 */
#include "Analysis/Spectrum/FreqViewModelLTAS.h"
#include "Analysis/Spectrum/FileSegmentBoundaries.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int32_t kWindow = 512;
// The hop in force after Fixture's init: NewHopEmptiesTheAverage sees setFramesPerSlice(kHop)
// report no change.
constexpr int32_t kHop = kWindow / 2;

// Serves samples from memory and stands in for a file or a recording in progress. Lowering visible
// hides the later samples from read, while getLength still reports the full size.
class AudioDouble : public WaveViewModelDataSource {
public:
    explicit AudioDouble(std::vector<float> samples)
        : samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(samples.size()); }
    // Frames before zero or past the readable end come back as 0, so windows may overhang the
    // data. The sum is formed in 64 bits because start + i could overflow int32_t. Each call
    // counts as one read whatever its length, which lets tests treat reads as columns computed.
    void read(float* buffer, int32_t start, int32_t count, bool, bool) const override
    {
        ++reads;
        const auto size
            = static_cast<int64_t>(std::min<size_t>(samples.size(), static_cast<size_t>(visible)));
        for (int32_t i = 0; i < count; ++i) {
            const int64_t frame = static_cast<int64_t>(start) + i;
            buffer[i] = frame >= 0 && frame < size ? samples[frame] : 0.0f;
        }
    }
    bool isEndOpen() const override { return openEnd; }
    int getSampleRate() const override { return 44100; }

    std::vector<float> samples;
    int64_t visible = INT32_MAX; // frames readable so far (a recording in progress reads fewer)
    bool openEnd = false;
    mutable int reads = 0;
};

// Voiced (200 Hz) from frame 20000 on.
class PitchTrackDouble : public PitchDataSource {
public:
    // Voiced values run from 200 to 206, which is why the mean pitch test expects a result below
    // 207.
    double pitchAtFrame(int32_t frame) const override { return frame >= 20000 ? 200.0 + (frame % 7) : 0.0; }
    int32_t windowLength() const override { return 256; }
};

class AbortAfter : public FreqViewModelLTAS::AbortHook {
public:
    // A negative limit never aborts and, through the short circuit, leaves calls unchanged. With
    // limit 13 the first 13 polls return false and each later one returns true.
    bool shouldAbort() override { return limit >= 0 && calls++ >= limit; }
    int calls = 0;
    int limit = -1;
};

// Must give identical samples for the same length, because fromScratch builds its own Fixture and
// its result is compared with that of another one.
std::vector<float> testSignal(size_t frames)
{
    std::vector<float> signal = TestSupport::whiteNoise(frames, 0.2, 11);
    const std::vector<float> tone = TestSupport::sweep(200.0, 4000.0, 44100.0, frames, 0.5);
    for (size_t i = 0; i < frames; ++i)
        signal[i] += tone[i];
    return signal;
}

// The model is handed the addresses of the other members, so a Fixture has to stay where it was
// built and should not be copied or moved.
struct Fixture {
    explicit Fixture(bool endAligned, bool normalise = false, FreqViewModelLTAS::AbortHook* hook = nullptr)
        : audio(testSignal(60000))
        , ltas(hook)
    {
        // A 1024-point transform over 512 frames: half the input is zero padding and the spectrum
        // has 512 bins.
        analyzer.initialize(44100.0, 1024, kWindow, 2, 0.0);
        ltas.init(&audio, &analyzer, &pitch, kWindow, normalise, endAligned, true);
        ltas.setResultIntensity(output);
    }
    AudioDouble audio;
    PitchTrackDouble pitch;
    FrequencyAnalyzer analyzer;
    FreqViewModelLTAS ltas;
    std::vector<float> output;
};

// The average of the same frames computed from nothing.
std::vector<float> fromScratch(
    bool endAligned, const FrameRange& frames, int32_t dataLength, bool normalise = false)
{
    Fixture fresh(endAligned, normalise);
    fresh.ltas.commitChanges(frames, dataLength, false);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(fresh.ltas.isReady());
    return fresh.output;
}

// Sums that had columns added and subtracted round differently from sums built in one go, hence a
// tolerance instead of equality. A failed ASSERT leaves just this helper; the calling test goes
// on.
void expectSameSpectrum(const std::vector<float>& a, const std::vector<float>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], 1e-3f) << i;
}

} // namespace

// The range holds 100 hops of 256 frames, so 100 columns. Each step moves it by 768 frames: three
// columns leave and three enter, costing 6 reads where a rebuild would cost 100.
TEST(FreqViewModelLTAS, IncrementalSlideMatchesAFromScratchAverage)
{
    for (bool endAligned : { true, false }) {
        SCOPED_TRACE(endAligned);
        Fixture f(endAligned);
        const int32_t span = 100 * kHop;
        f.ltas.commitChanges(FrameRange(4000, 4000 + span), 60000, true);
        ASSERT_TRUE(f.ltas.isReady());
        EXPECT_EQ(f.ltas.average().count(), 100);

        for (int step = 1; step <= 6; ++step) {
            const FrameRange frames(4000 + step * 3 * kHop, 4000 + step * 3 * kHop + span);
            f.audio.reads = 0;
            f.ltas.commitChanges(frames, 60000, true);
            ASSERT_TRUE(f.ltas.isReady());
            EXPECT_EQ(f.audio.reads, 6); // 3 leaving, 3 entering
            EXPECT_EQ(f.ltas.average().count(), 100);
            expectSameSpectrum(f.output, fromScratch(endAligned, frames, 60000));
        }
        // Sliding back works the same way.
        const FrameRange back(4000 + 2 * kHop, 4000 + 2 * kHop + span);
        // The last step stood 18 hops from 4000 and this range stands 2 hops from it, so the slide
        // back is 16 columns long and still overlaps the covered range.
        f.ltas.commitChanges(back, 60000, true);
        expectSameSpectrum(f.output, fromScratch(endAligned, back, 60000));
    }
}

TEST(FreqViewModelLTAS, UnchangedRangeComputesNothing)
{
    Fixture f(true);
    const FrameRange frames(5000, 15000);
    f.ltas.commitChanges(frames, 60000, true);
    const std::vector<float> first = f.output;
    f.audio.reads = 0;
    f.ltas.commitChanges(frames, 60000, true);
    // Ready tells whether the latest commit produced a new result, not whether one exists: the
    // output of the first commit is still in place.
    EXPECT_FALSE(f.ltas.isReady());
    EXPECT_EQ(f.audio.reads, 0);
    EXPECT_EQ(f.output, first);
}

TEST(FreqViewModelLTAS, JumpsAndLargeMovesRebuild)
{
    struct Case {
        FrameRange next;
    };
    const Case cases[] = {
        { { 40000, 45000 } }, // does not meet the covered range
        { { 9000, 10500 } }, // overlaps, but at least as many columns leave as the range holds
    };
    for (const Case& c : cases) {
        Fixture f(true);
        f.ltas.commitChanges(FrameRange(5000, 10000), 60000, true);
        f.audio.reads = 0;
        f.ltas.commitChanges(c.next, 60000, true);
        const int32_t columns = f.ltas.average().count();
        // One read per column held means a rebuild. In the second case a slide would also have to
        // read the 4000 / 256, about 15, columns that leave, far more than the 5 or so that the
        // new range holds.
        EXPECT_EQ(f.audio.reads, columns) << c.next.start;
        expectSameSpectrum(f.output, fromScratch(true, c.next, 60000));
    }
}

TEST(FreqViewModelLTAS, AbortedUpdateIsNotTakenAsCovered)
{
    AbortAfter hook;
    Fixture f(true, false, &hook);
    const FrameRange first(5000, 15000);
    f.ltas.commitChanges(first, 60000, true);
    ASSERT_TRUE(f.ltas.isReady());

    // Abort in the middle of a slide.
    const FrameRange second(5000 + 10 * kHop, 15000 + 10 * kHop);
    hook.calls = 0;
    // The move is 10 hops, so 10 columns leave and 10 enter. If the hook is polled once per
    // column, 13 passes stop the update with the sums matching neither the old range nor the new
    // one.
    hook.limit = 13;
    f.ltas.commitChanges(second, 60000, true);
    EXPECT_FALSE(f.ltas.isReady());

    // The same request again finds nothing covered and computes the whole range.
    hook.limit = -1;
    f.ltas.commitChanges(second, 60000, true);
    ASSERT_TRUE(f.ltas.isReady());
    expectSameSpectrum(f.output, fromScratch(true, second, 60000));
    // Powers can't be negative, so a sum below zero would mean that a column was subtracted which
    // had not been added in that form.
    for (double s : f.ltas.average().sums())
        EXPECT_GE(s, 0.0);
}

TEST(FreqViewModelLTAS, AudioArrivingUnderTheRangeRebuildsTheSums)
{
    // A recording: the end is open and more audio arrives under the last windows.
    Fixture f(true);
    f.audio.openEnd = true;
    // Windows reaching past frame 20000 read zeros for now. Raising visible later changes what
    // those same windows contain.
    f.audio.visible = 20000;
    f.ltas.commitLTAS(20000, 20000, 8000);
    ASSERT_TRUE(f.ltas.isReady());

    f.audio.visible = 20000 + kHop;
    f.ltas.commitLTAS(20000 + kHop, 20000 + kHop, 8000);
    ASSERT_TRUE(f.ltas.isReady());

    // Slide on with the same data: every sum stays non-negative and the mean matches.
    f.ltas.commitLTAS(20000 + kHop, 20000 + kHop, 8000 - kHop);
    // The start moved on by one hop, so a column leaves. Subtracting real audio from sums built
    // with zeros in its place could push a bin below zero.
    for (double s : f.ltas.average().sums())
        EXPECT_GE(s, 0.0);
    Fixture fresh(true);
    fresh.audio.openEnd = true;
    fresh.audio.visible = 20000 + kHop;
    // Spells out the range that the last commitLTAS call stands for: its end minus its span, 20256
    // - 7744 = 12512, up to 20256.
    fresh.ltas.commitChanges(FrameRange(20000 + kHop - (8000 - kHop), 20000 + kHop), 20000 + kHop, false);
    expectSameSpectrum(f.output, fresh.output);
}

TEST(FreqViewModelLTAS, MeanPitchCountsOnlyVoicedColumns)
{
    Fixture f(true);
    f.ltas.commitChanges(FrameRange(2000, 12000), 60000, true);
    EXPECT_EQ(f.ltas.value(), 0.0);

    // A third of this range lies before the voiced part. Counting those columns as 0 Hz would pull
    // the mean to about 135, well under the lower bound.
    f.ltas.commitChanges(FrameRange(15000, 30000), 60000, true);
    EXPECT_GT(f.ltas.value(), 200.0);
    EXPECT_LT(f.ltas.value(), 207.0);
    EXPECT_GT(f.ltas.peak(), 0.3f);
    EXPECT_LE(f.ltas.peak(), 0.7f);
}

TEST(FreqViewModelLTAS, NormalisedMeanPeaksAtZero)
{
    Fixture f(true, true);
    f.ltas.commitChanges(FrameRange(5000, 15000), 60000, true);
    EXPECT_FLOAT_EQ(*std::max_element(f.output.begin(), f.output.end()), 0.0f);

    // Silence (below -150 dB everywhere) is left as it is.
    Fixture quiet(true, true);
    std::fill(quiet.audio.samples.begin(), quiet.audio.samples.end(), 0.0f);
    quiet.ltas.commitChanges(FrameRange(5000, 15000), 60000, true);
    EXPECT_LT(*std::max_element(quiet.output.begin(), quiet.output.end()), -150.0f);
}

TEST(FreqViewModelLTAS, RangeOutsideTheDataGivesAnEmptyResult)
{
    Fixture f(true);
    f.ltas.commitChanges(FrameRange(5000, 15000), 60000, true);
    // The first commit puts a real result in place, so the checks below show that it is cleared
    // and not merely never written.
    f.ltas.commitChanges(FrameRange(70000, 80000), 60000, true);
    EXPECT_FALSE(f.ltas.isReady());
    EXPECT_EQ(f.ltas.sampleSpan(), FrameRange());
    EXPECT_EQ(f.ltas.peak(), 0.0f);
    EXPECT_TRUE(std::all_of(f.output.begin(), f.output.end(), [](float v) { return v == 0.0f; }));
}

TEST(FreqViewModelLTAS, SingleSpectrumUsesTheWindowEndingAtTheData)
{
    Fixture f(true);
    FrequencyAnalyzer reference;
    reference.initialize(44100.0, 1024, kWindow, 2, 0.0);
    std::vector<float> expected(512);

    for (int32_t position : { 30000, 90000 }) {
        // Position 90000 is cut back to the data length, giving the window [59488, 60000);
        // position 30000 gives [29488, 30000).
        const int32_t end = std::min(position, 60000);
        f.ltas.commitSingleSpectrum(position, 60000, nullptr);
        ASSERT_TRUE(f.ltas.isReady());
        EXPECT_EQ(f.ltas.sampleSpan(), FrameRange(end - kWindow, end));
        reference.calculatePowerSpectrum(f.audio.samples.data() + (end - kWindow), expected.data());
        expectSameSpectrum(f.output, expected);
    }
    f.ltas.commitSingleSpectrum(30000, 0, nullptr);
    EXPECT_FALSE(f.ltas.isReady());
}

TEST(FreqViewModelLTAS, WindowsAcrossASegmentBoundaryAreCut)
{
    Fixture f(true);
    FileSegmentBoundaries cuts;
    cuts.addStartPoint(30000);
    cuts.rebuildAllBoundaries();
    f.ltas.setSegmentBoundaries(&cuts);
    // The window [29900, 30412) is centred after the boundary: its samples before it belong to the
    // previous segment.
    f.ltas.commitSingleSpectrum(30412, 60000, nullptr);

    std::vector<float> block(f.audio.samples.begin() + 29900, f.audio.samples.begin() + 30412);
    // The cut at 30000 lies 100 samples into the window, and the centre, 30156, lies behind it, so
    // the first 100 samples are the ones to silence.
    std::fill(block.begin(), block.begin() + 100, 0.0f);
    FrequencyAnalyzer reference;
    reference.initialize(44100.0, 1024, kWindow, 2, 0.0);
    std::vector<float> expected(512);
    reference.calculatePowerSpectrum(block.data(), expected.data());
    expectSameSpectrum(f.output, expected);
}

TEST(FreqViewModelLTAS, NewHopEmptiesTheAverage)
{
    Fixture f(true);
    f.ltas.commitChanges(FrameRange(5000, 15000), 60000, true);
    EXPECT_FALSE(f.ltas.setFramesPerSlice(kHop));
    EXPECT_TRUE(f.ltas.setFramesPerSlice(128));
    EXPECT_FALSE(f.ltas.isReady());
    EXPECT_EQ(f.ltas.average().count(), 0);
    f.ltas.commitChanges(FrameRange(5000, 15000), 60000, true);
    EXPECT_TRUE(f.ltas.isReady());
    // 10000 frames hold about 78 columns at a hop of 128 but only about 39 at 256, so more than 60
    // shows the new hop in use.
    EXPECT_GT(f.ltas.average().count(), 60);
}
