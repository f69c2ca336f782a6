/*
 * Tests the multi-level summary of a waveform: how it is built, appended to, edited, cancelled and
 * turned into screen columns. The appending and editing tests change the samples of an in-memory
 * source, notify the view, then compare it with a summary built afresh from the same samples. A
 * view reads through a pointer to its source, so the source must be changed before the
 * notification and must outlive the view. Level 0 has blocks of 256 frames, and each higher level
 * merges four entries of the one below.
 */
#include "Views/Time/WaveSummary/WaveViewData.h"

#include "Engine/Documents/WaveViewLoadListener.h"
#include "WaveSummary/MemoryAudioSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

// The fixed seed makes a failure repeat on the next run. Values stay within 0.9, so a test can
// plant 0.95 or 0.99 and know that it is the loudest sample.
std::vector<float> noise(std::size_t count, unsigned seed = 1)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-0.9f, 0.9f);
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = value(random);
    return samples;
}

// Extremes must match exactly because they are copies of samples. Energy and third come from sums,
// whose rounding depends on the order of addition, so they get a tolerance; for energy it grows
// with values above 1. A failing ASSERT ends this helper, not the test that called it.
void expectSameSummary(const WaveViewData& actual, const WaveViewData& expected)
{
    ASSERT_EQ(actual.frameCount(), expected.frameCount());
    ASSERT_EQ(actual.channelCount(), expected.channelCount());
    for (int c = 0; c < expected.channelCount(); ++c) {
        for (int k = 0; k < WaveChannelSummary::kLevelCount; ++k) {
            const WaveSummaryBlock& a = actual.channel(c).levels[std::size_t(k)];
            const WaveSummaryBlock& e = expected.channel(c).levels[std::size_t(k)];
            ASSERT_EQ(a.size(), e.size()) << "level " << k;
            for (unsigned i = 0; i < e.size(); ++i) {
                ASSERT_EQ(a.maximum[i], e.maximum[i]) << "level " << k << " entry " << i;
                ASSERT_EQ(a.minimum[i], e.minimum[i]) << "level " << k << " entry " << i;
                ASSERT_NEAR(a.energy[i], e.energy[i], 1e-4f * std::max(1.0f, e.energy[i]));
                ASSERT_NEAR(a.third[i], e.third[i], 1e-5f);
            }
            const WaveSummaryTail& at = actual.channel(c).tails[std::size_t(k)];
            const WaveSummaryTail& et = expected.channel(c).tails[std::size_t(k)];
            ASSERT_EQ(at.count, et.count) << "tail " << k;
            // An empty tail has no extremes to compare; its zero count says everything.
            if (et.count > 0) {
                EXPECT_EQ(at.maximum, et.maximum);
                EXPECT_EQ(at.minimum, et.minimum);
                EXPECT_NEAR(at.sumOfSquares, et.sumOfSquares, 1e-3f * std::max(1.0f, et.sumOfSquares));
            }
        }
    }
}

// Cancels through the return value of setProgress alone, as isCancelled stays false. With
// cancelAfter 3 the first two calls return true and the third returns false. The default is so
// large that a build runs to its end.
class CancellingListener : public WaveViewLoadListener {
public:
    void startProgressById(int textId) override { this->textId = textId; }
    bool isCancelled() const override { return false; }
    bool setProgress(double value, double) override
    {
        last = value;
        return ++calls < cancelAfter;
    }
    void finish(bool) override {}

    int textId = 0;
    int calls = 0;
    int cancelAfter = 1 << 30;
    double last = -1.0;
};

} // namespace

TEST(WaveViewData, LevelSizesAndTailsFollowTheFrameCount)
{
    // sizes counts the whole entries of each level, tails the frames left over that do not yet
    // fill another entry. 70000 frames give 273 entries and 112 frames; 273 / 4 is 68 with one
    // entry of 256 frames left; 68 / 4 is 17 with none left; 17 / 4 is 4 with one entry of 4096
    // frames left; 4 / 4 is 1.
    struct Case {
        std::size_t frames;
        std::array<unsigned, 5> sizes;
        std::array<uint32_t, 5> tails;
    };
    const Case cases[] = {
        { 0, { 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0 } },
        { 255, { 0, 0, 0, 0, 0 }, { 255, 0, 0, 0, 0 } },
        { 256, { 1, 0, 0, 0, 0 }, { 0, 256, 0, 0, 0 } },
        { 65536, { 256, 64, 16, 4, 1 }, { 0, 0, 0, 0, 0 } },
        { 70000, { 273, 68, 17, 4, 1 }, { 112, 256, 0, 4096, 0 } },
    };
    for (const Case& c : cases) {
        MemoryAudioSource source(noise(c.frames));
        WaveViewData data(&source);
        ASSERT_TRUE(data.initialize(nullptr));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(data.channel(0).levels[std::size_t(k)].size(), c.sizes[std::size_t(k)]) << c.frames << " level " << k;
            EXPECT_EQ(data.channel(0).tails[std::size_t(k)].count, c.tails[std::size_t(k)]) << c.frames << " tail " << k;
        }
    }
}

TEST(WaveViewData, EntriesHoldTheExtremesAndRmsOfTheirBlocks)
{
    const std::vector<float> samples = noise(70000, 7);
    MemoryAudioSource source(samples);
    WaveViewData data(&source);
    ASSERT_TRUE(data.initialize(nullptr));
    for (int k = 0; k < 5; ++k) {
        const WaveSummaryBlock& level = data.channel(0).levels[std::size_t(k)];
        const std::size_t size = std::size_t(WaveChannelSummary::blockSize(k));
        // Checking the last entry as well as the first exposes a wrong offset or block size: on
        // level 0 it has index 272 and covers frames 69632 to 69887. On level 4 both are entry 0.
        for (unsigned i : { 0u, level.size() - 1 }) {
            const auto first = samples.begin() + std::ptrdiff_t(i * size);
            double sum = 0.0;
            // Summing in double keeps the rounding error small over as many as 65536 squares. The
            // root of their mean is what third must hold.
            for (auto it = first; it != first + std::ptrdiff_t(size); ++it)
                sum += double(*it) * *it;
            EXPECT_EQ(level.maximum[i], *std::max_element(first, first + std::ptrdiff_t(size)));
            EXPECT_EQ(level.minimum[i], *std::min_element(first, first + std::ptrdiff_t(size)));
            EXPECT_NEAR(level.third[i], std::sqrt(sum / double(size)), 1e-4);
        }
    }
    // The peak covers whole level-0 blocks only: 273 * 256 is 69888, so the last 112 frames, which
    // sit in the tail, do not count.
    EXPECT_FLOAT_EQ(data.peak(), std::max(*std::max_element(samples.begin(), samples.begin() + 273 * 256),
                                     -*std::min_element(samples.begin(), samples.begin() + 273 * 256)));
    EXPECT_TRUE(data.isPeakKnown());
}

TEST(WaveViewData, PeakOfShortAndSilentFiles)
{
    MemoryAudioSource shortSource(std::vector<float>(255, 0.5f));
    WaveViewData shortData(&shortSource);
    ASSERT_TRUE(shortData.initialize(nullptr));
    // 255 frames fill no block, so there is no entry to take a peak from: it is 0 and counts as
    // unknown.
    EXPECT_EQ(shortData.peak(), 0.0f);
    EXPECT_FALSE(shortData.isPeakKnown());

    MemoryAudioSource silence(std::vector<float>(256, 0.0f));
    WaveViewData silent(&silence);
    ASSERT_TRUE(silent.initialize(nullptr));
    // One whole block of silence does give a known peak, but it is the smallest positive normal
    // float, so it stays above the 0 of the unknown case.
    EXPECT_EQ(silent.peak(), 1.17549435e-38f);
    EXPECT_TRUE(silent.isPeakKnown());
}

// Serially the listener hears of every block; on worker threads, of every run of blocks read. A
// cancelled build can be built again.
TEST(WaveViewData, CancelledBuildReturnsFalse)
{
    struct Case {
        int threads;
        std::size_t frames;
        int cancelAfter;
        int progressCalls;
    };
    // 4096 frames are 16 blocks and so 16 serial calls. With three threads, ten runs of 65536
    // frames plus a rest of 300 make 11 calls.
    for (const Case& c : { Case { 1, 4096, 3, 16 }, Case { 3, 10 * 256 * 256 + 300, 2, 11 } }) {
        SCOPED_TRACE(c.threads);
        MemoryAudioSource source(noise(c.frames));
        WaveViewData data(&source);
        data.setBuildThreads(c.threads);
        CancellingListener listener;
        listener.cancelAfter = c.cancelAfter;
        EXPECT_FALSE(data.initialize(&listener));
        EXPECT_EQ(listener.textId, WaveViewData::kLoadingTextId);
        // No further call may follow the one that returned false, on worker threads either.
        EXPECT_EQ(listener.calls, c.cancelAfter);
        EXPECT_FALSE(data.isPeakKnown());

        // The same view is built again after the cancel, so nothing left over from the first
        // attempt may show in its entries or its peak.
        CancellingListener progress;
        ASSERT_TRUE(data.initialize(&progress));
        EXPECT_EQ(progress.calls, c.progressCalls);
        EXPECT_LT(progress.last, 100.0);
        WaveViewData serial(&source);
        ASSERT_TRUE(serial.initialize(nullptr));
        EXPECT_EQ(data.channel(0).levels[0].maximum, serial.channel(0).levels[0].maximum);
        EXPECT_EQ(data.peak(), serial.peak());
    }
}

TEST(WaveViewData, AppendingFrameByFrameMatchesAFullBuild)
{
    const std::vector<float> samples = noise(70000, 3);
    MemoryAudioSource growing({});
    WaveViewData appended(&growing);
    ASSERT_TRUE(appended.initialize(nullptr));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sample goes into the source first, since appendFrames gets only a count and has to
        // fetch the new frame from there.
        growing.samples.push_back(samples[i]);
        appended.appendFrames(1);
        // An entry must appear exactly when its block fills: 255 / 256 is 0 and 256 / 256 is 1.
        // Level 4 is checked the same way at 65535 and 65536.
        if (i + 1 == 255 || i + 1 == 256) {
            EXPECT_EQ(appended.channel(0).levels[0].size(), (i + 1) / 256);
        }
        if (i + 1 == 65535 || i + 1 == 65536) {
            EXPECT_EQ(appended.channel(0).levels[4].size(), (i + 1) / 65536);
        }
    }
    MemoryAudioSource whole(samples);
    WaveViewData built(&whole);
    ASSERT_TRUE(built.initialize(nullptr));
    expectSameSummary(appended, built);
    EXPECT_FLOAT_EQ(appended.peak(), built.peak());
}

TEST(WaveViewData, AppendingInChunksMatchesAFullBuildOfStereo)
{
    const std::vector<float> samples = noise(2 * 20000, 5);
    MemoryAudioSource growing({}, 2);
    WaveViewData appended(&growing);
    appended.setChannelCount(2);
    std::size_t done = 0;
    // The chunks add up to 20000 frames and end off the block boundaries. The first 1000 make 3
    // blocks and leave 232 frames, the next 9000 bring the total to 39 blocks and 16 frames, and
    // the 3 after that complete no block at all.
    for (std::size_t chunk : { 1000u, 9000u, 3u, 7000u, 2997u }) {
        // Samples are interleaved, so frame n of the stereo source starts at index 2 * n.
        growing.samples.insert(growing.samples.end(), samples.begin() + std::ptrdiff_t(done * 2),
            samples.begin() + std::ptrdiff_t((done + chunk) * 2));
        appended.appendFrames(int32_t(chunk));
        done += chunk;
    }
    MemoryAudioSource whole(samples, 2);
    WaveViewData built(&whole);
    built.setChannelCount(2);
    ASSERT_TRUE(built.initialize(nullptr));
    expectSameSummary(appended, built);
    // The channels hold different noise, so equal values here would mean that one channel was
    // summarised twice.
    EXPECT_NE(built.channel(0).levels[0].maximum[3], built.channel(1).levels[0].maximum[3]);
}

// Each edit of the audio followed by its notification must leave the summary a fresh build of
// the edited audio would have.
TEST(WaveViewData, EditNotificationsMatchAFreshBuild)
{
    using Samples = std::vector<float>;
    // edit changes the samples and notify reports it, with n as the length after the edit.
    // Removals, crops and replacements name their range in positions from before the edit. An
    // insertion names the place the new frames now take: 3333 frames at 5000 are { 5000, 8333 }.
    struct Case {
        const char* name;
        std::size_t frames;
        std::function<void(Samples&)> edit;
        std::function<void(WaveViewData&, int32_t)> notify;
    };
    const auto erase = [](Samples& s, std::size_t a, std::size_t b) {
        s.erase(s.begin() + std::ptrdiff_t(a), s.begin() + std::ptrdiff_t(b));
    };
    // Seed 99 differs from the source's seed 11, so the inserted frames are not a copy of those
    // around them.
    const auto insert = [](Samples& s, std::size_t at, std::size_t n) {
        const Samples extra = noise(n, 99);
        s.insert(s.begin() + std::ptrdiff_t(at), extra.begin(), extra.end());
    };
    // Aligned cases use multiples of 256, while unaligned ones shift frames within the blocks
    // behind the edit. 70001 frames end 113 past the boundary at 69888, so inserting 512 there
    // pushes an unfinished tail back by two blocks. Crops erase the end first, because erasing the
    // start would move the positions of the end. The change writes 0.99, louder than all the
    // noise, across the border of blocks 11 and 12.
    const std::vector<Case> cases = {
        { "remove aligned", 1024, [&](Samples& s) { erase(s, 256, 512); },
            [](WaveViewData& d, int32_t n) { d.framesRemoved({ 256, 512 }, n); } },
        { "remove unaligned", 1024, [&](Samples& s) { erase(s, 100, 200); },
            [](WaveViewData& d, int32_t n) { d.framesRemoved({ 100, 200 }, n); } },
        { "remove long", 140000, [&](Samples& s) { erase(s, 1000, 70000); },
            [](WaveViewData& d, int32_t n) { d.framesRemoved({ 1000, 70000 }, n); } },
        { "insert", 70000, [&](Samples& s) { insert(s, 5000, 3333); },
            [](WaveViewData& d, int32_t n) { d.framesInserted({ 5000, 8333 }, n); } },
        { "insert whole blocks at a block boundary", 70000, [&](Samples& s) { insert(s, 5120, 2560); },
            [](WaveViewData& d, int32_t n) { d.framesInserted({ 5120, 7680 }, n); } },
        { "insert whole blocks after an unaligned end", 70001, [&](Samples& s) { insert(s, 69888, 512); },
            [](WaveViewData& d, int32_t n) { d.framesInserted({ 69888, 70400 }, n); } },
        { "crop aligned", 70000, [&](Samples& s) { erase(s, 66560, 70000); erase(s, 0, 512); },
            [](WaveViewData& d, int32_t n) { d.cropTo({ 512, 66560 }, n); } },
        { "crop unaligned", 70000, [&](Samples& s) { erase(s, 60001, 70000); erase(s, 0, 17); },
            [](WaveViewData& d, int32_t n) { d.cropTo({ 17, 60001 }, n); } },
        { "change", 70000,
            [](Samples& s) { std::fill(s.begin() + 3000, s.begin() + 3100, 0.99f); },
            [](WaveViewData& d, int32_t) { d.framesChanged({ 3000, 3100 }); } },
        { "replace aligned", 70000,
            [&](Samples& s) { erase(s, 512, 1024); insert(s, 512, 1280); },
            [](WaveViewData& d, int32_t n) { d.rangeReplaced({ 512, 1024 }, 1280, n); } },
        { "replace unaligned", 70000,
            [&](Samples& s) { erase(s, 500, 1000); insert(s, 500, 7); },
            [](WaveViewData& d, int32_t n) { d.rangeReplaced({ 500, 1000 }, 7, n); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryAudioSource source(noise(c.frames, 11));
        WaveViewData data(&source);
        ASSERT_TRUE(data.initialize(nullptr));
        c.edit(source.samples);
        c.notify(data, source.getLength());
        MemoryAudioSource fresh(source.samples);
        WaveViewData expected(&fresh);
        ASSERT_TRUE(expected.initialize(nullptr));
        expectSameSummary(data, expected);
    }
}

TEST(WaveViewData, RecomputingEditsForgetWhetherThePeakIsKnown)
{
    MemoryAudioSource source(noise(4096));
    WaveViewData data(&source);
    ASSERT_TRUE(data.initialize(nullptr));
    // Ten changed frames are enough to drop the flag, even though the entries themselves are
    // brought up to date.
    data.framesChanged({ 0, 10 });
    EXPECT_FALSE(data.isPeakKnown());
}

TEST(WaveViewData, ColumnsUseRawSamplesOrTheLargestSmallerBlockSize)
{
    // A spike that the level-1 blocks of column 1 reach at 1025 frames per column, but level-0
    // blocks of the same column would not.
    std::vector<float> samples(200000, 0.1f);
    samples[3000] = 0.8f;
    samples[1100] = -0.5f;
    MemoryAudioSource source(samples);
    WaveViewData data(&source);
    ASSERT_TRUE(data.initialize(nullptr));
    std::vector<WaveColumn> ring(4);

    // Column 1 covers frames 1025 to 2049. Frame 2049 lies in the 1024-frame block from 2048 to
    // 3071, which also holds the spike at 3000; the 256-frame block around it ends at 2303.
    data.computeColumns(1025, { 1, 2 }, 0, ring, 4, 0, 0);
    EXPECT_EQ(ring[1].maximum, 0.8f);
    EXPECT_EQ(ring[1].firstFrame, 1025);
    EXPECT_EQ(ring[1].endFrame, 2050);

    // The block must be smaller than the column, not equal to it. At 1024 frames per column the
    // 256-frame blocks 4 to 7 fit column 1 exactly, so the spike stays out and the dip at 1100
    // shows.
    data.computeColumns(1024, { 1, 2 }, 0, ring, 4, 0, 0);
    EXPECT_EQ(ring[1].maximum, 0.1f);
    EXPECT_EQ(ring[1].minimum, -0.5f);

    // No block is smaller than 256 frames, so this column comes from raw samples. Column 4 covers
    // frames 1024 to 1279 and lands in slot 4 % 4 = 0. 255 squares of 0.01 and one of 0.25 give an
    // rms of about 0.1046.
    data.computeColumns(256, { 4, 5 }, 0, ring, 4, 0, 0);
    EXPECT_EQ(ring[0].minimum, -0.5f);
    EXPECT_NEAR(ring[0].rms, std::sqrt((255 * 0.01 + 0.25) / 256), 1e-6);
    EXPECT_NEAR(ring[0].peakDb, 20 * std::log10(0.5), 1e-4);
}

TEST(WaveViewData, ColumnsLandInTheirRingSlotsAndStopAtTheEnd)
{
    MemoryAudioSource source(std::vector<float>(4096, 0.25f));
    WaveViewData data(&source);
    ASSERT_TRUE(data.initialize(nullptr));
    std::vector<WaveColumn> ring(4);
    // View starts at column 10, ring start 3: column 10 is slot 3, column 11 slot 0.
    data.computeColumns(300, { 10, 12 }, 10, ring, 4, 3, 0);
    EXPECT_EQ(ring[3].firstFrame, 3000);
    EXPECT_EQ(ring[0].firstFrame, 3300);
    // Only two columns were asked for, so this slot keeps the firstFrame of -1 that marks an
    // unwritten column.
    EXPECT_EQ(ring[1].firstFrame, -1);

    // 2048 frames per column: only column 0 and 1 have summary entries.
    std::vector<WaveColumn> fresh(4);
    // 4096 / 2048 is 2, so columns 2 and 3 lie past the end and their slots are left alone
    // although the range asks for them.
    data.computeColumns(2048, { 0, 4 }, 0, fresh, 4, 0, 0);
    EXPECT_EQ(fresh[1].endFrame, 4096);
    EXPECT_EQ(fresh[2].firstFrame, -1);
    EXPECT_EQ(fresh[0].maximum, 0.25f);

    std::vector<WaveColumn> untouched(4);
    // The summary has a single channel, so asking for channel 1 writes nothing.
    data.computeColumns(2048, { 0, 4 }, 0, untouched, 4, 0, 1);
    EXPECT_EQ(untouched[0].firstFrame, -1);
}

TEST(WaveViewData, ChannelSamplesAndPeaks)
{
    std::vector<float> samples = noise(2 * 100000, 4);
    // The planted values are frame 70000 on the left and frame 90000 on the right. Both exceed the
    // noise limit of 0.9, and the negative one shows that peaks are magnitudes.
    samples[2 * 70000] = 0.95f;
    samples[2 * 90000 + 1] = -0.97f;
    MemoryAudioSource source(samples, 2);
    WaveViewData data(&source);
    data.setChannelCount(2);
    std::vector<float> right;
    // initialize has not been called, so neither this read nor the peaks below may depend on a
    // built summary. right[3] is frame 13, at interleaved index 27.
    data.readChannelSamples({ 10, 20 }, right, 1);
    ASSERT_EQ(right.size(), 10u);
    EXPECT_EQ(right[3], samples[2 * 13 + 1]);

    float left = -1.0f;
    float rightPeak = -1.0f;
    EXPECT_FLOAT_EQ(data.channelPeaks({ 0, 100000 }, left, rightPeak), 0.97f);
    EXPECT_FLOAT_EQ(left, 0.95f);
    EXPECT_FLOAT_EQ(rightPeak, 0.97f);

    MemoryAudioSource four(std::vector<float>(400, 0.5f), 4);
    WaveViewData quad(&four);
    left = rightPeak = -1.0f;
    // With a source of four channels the call returns 0 and leaves both outputs as they were.
    EXPECT_EQ(quad.channelPeaks({ 0, 100 }, left, rightPeak), 0.0f);
    EXPECT_EQ(left, -1.0f);
    EXPECT_EQ(rightPeak, -1.0f);
}

// Every entry, tail and the peak of a build on worker threads are those of the serial build: the
// same samples summed in the same order. Lengths around the blocks of 256 frames and the runs of
// 256 blocks the workers take; several channels, also more than the source has.
TEST(WaveViewData, BuildsOnWorkerThreadsEqualTheSerialBuild)
{
    constexpr std::size_t kRun = 256 * 256;
    struct Case {
        const char* name;
        std::size_t frames;
        int sourceChannels;
        int summarised;
    };
    // The odd lengths leave work at each scale: 1077 frames after three runs are four blocks and
    // 53 frames, and 256 frames after forty runs make a last run of a single block.
    const Case cases[] = {
        { "empty", 0, 1, 1 },
        { "shorter than a block", 200, 1, 1 },
        { "shorter than a run", kRun - 1, 1, 1 },
        { "not a multiple of a run nor a block", 3 * kRun + 1000 + 77, 1, 1 },
        { "many runs", 40 * kRun + 256, 1, 1 },
        { "stereo", 5 * kRun + 999, 2, 2 },
        { "a stereo summary of a mono source", 2 * kRun + 5, 1, 2 },
        { "four channels of a stereo source", 3 * kRun + 300, 2, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryAudioSource source(noise(c.frames * std::size_t(c.sourceChannels), 21), c.sourceChannels);
        WaveViewData serial(&source);
        serial.setChannelCount(c.summarised);
        ASSERT_TRUE(serial.initialize(nullptr));
        const int readsOfSerial = source.reads;
        WaveViewData parallel(&source);
        parallel.setChannelCount(c.summarised);
        parallel.setBuildThreads(4);
        ASSERT_TRUE(parallel.initialize(nullptr));
        // reads keeps counting over both builds, hence the difference. A source shorter than one
        // block is left out, as joining blocks into one read saves nothing there.
        if (c.frames >= 256) {
            EXPECT_LT(source.reads - readsOfSerial, readsOfSerial) << "the workers' runs are read at once";
        }

        ASSERT_EQ(parallel.frameCount(), serial.frameCount());
        EXPECT_EQ(parallel.peak(), serial.peak());
        EXPECT_EQ(parallel.isPeakKnown(), serial.isPeakKnown());
        for (int ch = 0; ch < c.summarised; ++ch) {
            for (std::size_t k = 0; k < WaveChannelSummary::kLevelCount; ++k) {
                // These comparisons are exact, without the tolerance of expectSameSummary: adding
                // the squares in another order could change the last bits of energy and fail here.
                const WaveSummaryBlock& a = parallel.channel(ch).levels[k];
                const WaveSummaryBlock& e = serial.channel(ch).levels[k];
                EXPECT_EQ(a.maximum, e.maximum) << "channel " << ch << " level " << k;
                EXPECT_EQ(a.minimum, e.minimum) << "channel " << ch << " level " << k;
                EXPECT_EQ(a.energy, e.energy) << "channel " << ch << " level " << k;
                EXPECT_EQ(a.third, e.third) << "channel " << ch << " level " << k;
                const WaveSummaryTail& at = parallel.channel(ch).tails[k];
                const WaveSummaryTail& et = serial.channel(ch).tails[k];
                EXPECT_EQ(at.count, et.count);
                EXPECT_EQ(at.maximum, et.maximum);
                EXPECT_EQ(at.minimum, et.minimum);
                EXPECT_EQ(at.sumOfSquares, et.sumOfSquares);
            }
        }
    }
}
