/*
 * Tests a cache that filters an audio source on demand, mostly by comparing its output with
 * filterWhole, which runs the same bands over the whole signal in one pass. The fixture supplies a
 * mono mix of two tones, a VectorSource over it, a SpectralFilter and a set of bands; a test
 * builds its own cache on these and calls setFilter before it reads. The reads counter of
 * VectorSource separates audio served from the cache from audio computed again. Comparisons with
 * the reference allow 1e-5, while repeated reads of the same frames must match exactly.
 */
#include "Audio/Playback/StreamFilterCache.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Filters/SpectralFilter.h"
#include "Audio/Playback/PlayerReadScope.h"
#include "SourceDoubles.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr int kRate = 8000;
constexpr int kSize = 256;
constexpr int kHop = kSize / 2;
// 10240 frames make 80 whole hops of 128, so the length expected from a cache over this signal can
// be worked out exactly.
constexpr int kFrames = 40 * kSize;

// The whole signal filtered in one pass, frames at every hop from 0.
std::vector<float> filterWhole(const FrequencyFilterData& bands, const std::vector<float>& in)
{
    // A filter of its own keeps the reference free of state left in the fixture's filter by the
    // cache under test.
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(bands);
    std::vector<float> padded(in);
    // With a hop of half a window, two windows overlap at a frame. The window of zeros at the end
    // lets the last input frames get both, and the surplus is cut off below, so index i of the
    // result is frame i of the input.
    padded.resize(in.size() + kSize, 0.0f);
    std::vector<float> out(padded.size() + kSize, 0.0f);
    filter.processBuffer(padded, out, static_cast<int32_t>(padded.size()), true);
    out.resize(in.size());
    return out;
}

// The band from low to high is taken out of the sound, not kept: with 300 to 700 Hz the 500 Hz
// tone disappears and the 2000 Hz tone passes.
FrequencyFilterData cutBand(float low, float high)
{
    FrequencyFilterData bands(false);
    bands.addFilter(low, high);
    return bands;
}

std::vector<float> mixOfTones()
{
    const std::vector<float> low = TestSupport::sine(500.0, kRate, kFrames, 0.4);
    const std::vector<float> high = TestSupport::sine(2000.0, kRate, kFrames, 0.4);
    std::vector<float> mix(low.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = low[i] + high[i];
    return mix;
}

// The members are initialised in the order of their declaration, and source is built from signal,
// so signal has to stay declared before it.
class StreamFilterCacheTest : public ::testing::Test {
protected:
    StreamFilterCacheTest()
        : signal(mixOfTones())
        , source(signal, 1, kRate)
        , filter(kRate, kSize)
        , bands(cutBand(300.0f, 700.0f))
    {
    }

    // Start and count are in frames, while the buffer holds count * channels samples. It is filled
    // with -9, a value outside the range of the test signals, so that samples the cache failed to
    // write show up in a comparison. One channel asks for the merged layout, two for interleaved
    // stereo.
    std::vector<float> read(const StreamFilterCache& cache, int32_t start, int32_t count, int channels = 1)
    {
        std::vector<float> out(static_cast<std::size_t>(count * channels), -9.0f);
        cache.read(out.data(), start, count, channels == 1, false);
        return out;
    }

    std::vector<float> signal;
    VectorSource source;
    SpectralFilter filter;
    FrequencyFilterData bands;
};

} // namespace

TEST_F(StreamFilterCacheTest, DeliversTheFilteredStreamAlignedWithTheSource)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    const std::vector<float> expected = filterWhole(bands, signal);
    // The starts mix frame 0, places off the hop grid (1000 is 7 hops and 104 frames) and a step
    // back from 1000 to 384, so alignment can't depend on where a read begins.
    for (int32_t start : { 0, 1000, 3 * kHop, 5000 }) {
        const std::vector<float> out = read(cache, start, 700);
        // The first hop of the stream gets only one window, in the cache as in the reference.
        for (int32_t i = 0; i < 700; ++i)
            ASSERT_NEAR(out[i], expected[start + i], 1e-5) << start << " + " << i;
    }
    // The 500 Hz tone is gone, the 2000 Hz tone is left.
    const std::vector<float> out = read(cache, 4000, 2000);
    const std::vector<float> high = TestSupport::sine(2000.0, kRate, kFrames, 0.4);
    // The worst single deviation counts here, not an average. The bound of 0.02 is a twentieth of
    // the tone's amplitude of 0.4, so a remainder of the equally loud 500 Hz tone above that would
    // fail.
    double error = 0.0;
    for (int32_t i = 0; i < 2000; ++i)
        error = std::max(error, std::abs(double(out[i]) - high[4000 + i]));
    EXPECT_LT(error, 0.02);
}

TEST_F(StreamFilterCacheTest, ServesComputedAudioFromTheCacheUntilInvalidated)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    const std::vector<float> first = read(cache, 1000, 500);
    const int readsAfterFirst = source.reads;
    // Frames 1100 to 1399 lie inside the computed 1000 to 1499, so they must equal elements 100 to
    // 399 of the first read and leave the source's counter unchanged.
    EXPECT_EQ(read(cache, 1100, 300), std::vector<float>(first.begin() + 100, first.begin() + 400));
    EXPECT_EQ(source.reads, readsAfterFirst);
    // Invalidating drops the audio but not the bands: the same read has to go back to the source
    // and still give identical samples.
    cache.invalidate();
    EXPECT_EQ(read(cache, 1000, 500), first);
    EXPECT_GT(source.reads, readsAfterFirst);
}

TEST_F(StreamFilterCacheTest, NewBandsTakeEffectOnTheNextRead)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    const std::vector<float> lowCut = read(cache, 2000, 500);
    const FrequencyFilterData highBand = cutBand(1700.0f, 2300.0f);
    // No invalidate call comes between the two reads of the same frames, so setFilter itself has
    // to make the audio computed with the old bands unusable.
    cache.setFilter(highBand, FrameRange());
    const std::vector<float> highCut = read(cache, 2000, 500);
    const std::vector<float> expected = filterWhole(highBand, signal);
    for (int32_t i = 0; i < 500; ++i)
        ASSERT_NEAR(highCut[i], expected[2000 + i], 1e-5) << i;
    EXPECT_NE(lowCut, highCut);
}

TEST_F(StreamFilterCacheTest, LongRequestsAreComputedInChunksLikeOnePass)
{
    // The request of 9000 frames is almost nine times the 1024 given as cache size, so it can't be
    // held at once. A seam between chunks, such as a lost overlap of windows, would show as a
    // difference from the single pass.
    StreamFilterCache small(&source, &filter, 4 * kSize, false);
    small.setFilter(bands, FrameRange());
    const std::vector<float> chunked = read(small, 300, 9000);
    const std::vector<float> expected = filterWhole(bands, signal);
    for (int32_t i = 0; i < 9000; ++i)
        ASSERT_NEAR(chunked[i], expected[300 + i], 1e-5) << i;
}

TEST_F(StreamFilterCacheTest, TheOutputDoesNotDependOnTheOrderOfReads)
{
    // Each read starts a fresh stretch when it leaves the computed one; a later read inside that
    // stretch, from its first hop on, must get what one pass gives, in either mode.
    struct Read {
        int32_t start;
        int32_t count;
    };
    // The first order steps back to frames 800 to 899, just before the computed start. The second
    // reads 780 to 1479, across that start, and the third goes back to a hop boundary. The fourth
    // jumps away and then reads inside the newer stretch.
    const std::vector<std::vector<Read>> orders = {
        { { 1000, 500 }, { 800, 100 } },
        { { 1000, 500 }, { 780, 700 } },
        { { 3 * kHop + 10, 300 }, { 2 * kHop, 400 } },
        { { 5000, 2000 }, { 4000, 900 }, { 4100, 100 } },
        // A read that runs on from the stretch computed last carries on from it, as the player's
        // next block does.
        { { 1000, 500 }, { 1400, 600 }, { 1990, 37 }, { 2027, 1500 } },
    };
    const std::vector<float> expected = filterWhole(bands, signal);
    // Both channels carry the same signal, so the mono reference serves for both layouts, with
    // sample i of a stereo read belonging to frame i / channels.
    const std::vector<float> stereoSignal = TestSupport::interleave({ signal, signal });
    VectorSource stereo(stereoSignal, 2, kRate, Stereo);
    for (int channels : { 1, 2 }) {
        for (std::size_t o = 0; o < orders.size(); ++o) {
            // A new cache for each order means that only the reads of that order decide which
            // stretch is held.
            StreamFilterCache cache(channels == 1 ? &source : &stereo, &filter, 8 * kSize, false);
            cache.setFilter(bands, FrameRange());
            for (const Read& r : orders[o]) {
                const std::vector<float> out = read(cache, r.start, r.count, channels);
                for (int32_t i = 0; i < r.count * channels; ++i)
                    ASSERT_NEAR(out[i], expected[r.start + i / channels], 1e-5)
                        << channels << " channels, order " << o << ", " << r.start << " + " << i / channels;
            }
        }
    }
}

TEST_F(StreamFilterCacheTest, TinyCacheStillFiltersInChunks)
{
    // A cache too small for one hop besides the carried tail is enlarged rather than looping forever.
    StreamFilterCache tiny(&source, &filter, 10, false);
    // The size of 10 frames is less than a single hop of 128, yet the read of 1000 frames must
    // come out complete and exact.
    tiny.setFilter(bands, FrameRange());
    const std::vector<float> out = read(tiny, 1000, 1000);
    const std::vector<float> expected = filterWhole(bands, signal);
    for (int32_t i = 0; i < 1000; ++i)
        ASSERT_NEAR(out[i], expected[1000 + i], 1e-5) << i;
}

TEST_F(StreamFilterCacheTest, ReadsBeforeTheStartAreSilentInTheModesLayout)
{
    const std::vector<float> stereoSignal = TestSupport::interleave({ signal, signal });
    VectorSource stereo(stereoSignal, 2, kRate, Stereo);
    SpectralFilter stereoFilter(kRate, kSize);
    StreamFilterCache cache(&stereo, &stereoFilter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    // Frames -300 to -101 lie wholly before the stream, and 200 stereo frames need 400 zeros.
    // Clearing only one sample per frame would leave -9 in the second half.
    EXPECT_EQ(read(cache, -300, 200, 2), std::vector<float>(400, 0.0f));
    const std::vector<float> straddling = read(cache, -10, 20, 2);
    // The read covers frames -10 to 9, so the first 20 samples are the ten silent frames. Sample
    // 39 is the right side of frame 9, the last one, and must have been written.
    EXPECT_EQ(std::vector<float>(straddling.begin(), straddling.begin() + 20), std::vector<float>(20, 0.0f));
    EXPECT_NE(straddling[39], -9.0f);
}

TEST_F(StreamFilterCacheTest, StereoAndMergedReadsKeepTheirOwnStretches)
{
    // The right channel differs from the left, so swapped or mixed channels can't pass the
    // comparisons below.
    const std::vector<float> right = TestSupport::sine(2000.0, kRate, kFrames, 0.3);
    const std::vector<float> stereoSignal = TestSupport::interleave({ signal, right });
    VectorSource stereo(stereoSignal, 2, kRate, Stereo);
    SpectralFilter stereoFilter(kRate, kSize);
    StreamFilterCache cache(&stereo, &stereoFilter, 8 * kSize, true);
    cache.setFilter(bands, FrameRange());
    EXPECT_EQ(cache.getNumChannels(), 2);

    const std::vector<float> both = read(cache, 1500, 400, 2);
    const std::vector<float> merged = read(cache, 1500, 400, 1);
    // The counter is taken after both layouts have been read once. If one layout displaced the
    // other's stretch, the repeated reads would raise it.
    const int reads = stereo.reads;
    EXPECT_EQ(read(cache, 1500, 400, 2), both);
    EXPECT_EQ(read(cache, 1500, 400, 1), merged);
    EXPECT_EQ(stereo.reads, reads);

    const std::vector<float> expectedLeft = filterWhole(bands, signal);
    const std::vector<float> expectedRight = filterWhole(bands, right);
    for (int32_t i = 0; i < 400; ++i) {
        ASSERT_NEAR(both[2 * i], expectedLeft[1500 + i], 1e-5) << i;
        ASSERT_NEAR(both[2 * i + 1], expectedRight[1500 + i], 1e-5) << i;
        // A merged read of this source is expected to match the filtered left channel alone, not
        // the average of both.
        ASSERT_NEAR(merged[i], expectedLeft[1500 + i], 1e-5) << i;
    }
}

// Inside the range the filtered signal is expected, outside it the source, and around each border
// both are faded down to almost nothing instead of being blended into each other.
TEST_F(StreamFilterCacheTest, FilterRangeCrossfadesAtItsBorders)
{
    constexpr int32_t kFade = 16;
    const FrameRange range(2000, 3000);
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setCrossfadeLength(kFade);
    cache.setFilter(bands, range);
    const std::vector<float> out = read(cache, 1500, 2000);
    const std::vector<float> filtered = filterWhole(bands, signal);
    // The curve runs over 2 * kFade = 32 frames. It is 1 at i = 0 and i = 31 and lowest at 15 and
    // 16, where it is about 0.0026.
    auto curve
        = [](int32_t i) { return (1.0 + std::cos(2.0 * std::numbers::pi * i / (2.0 * kFade - 1.0))) / 2.0; };
    for (int32_t frame = 1500; frame < 3500; ++frame) {
        // The end of the range is exclusive, so frame 3000 already comes from the unfiltered
        // source.
        const bool inside = frame >= range.start && frame < range.end;
        double expected = inside ? filtered[frame] : signal[frame];
        // The fades cover frames 1984 to 2015 and 2984 to 3015. They don't overlap, so at most one
        // of them scales a frame.
        for (int32_t border : { range.start, range.end }) {
            if (frame >= border - kFade && frame < border + kFade)
                expected *= curve(frame - (border - kFade));
        }
        ASSERT_NEAR(out[frame - 1500], expected, 1e-5) << frame;
    }
    // Frames L before and L - 1 after a border keep full level; the border itself is nearly silent.
    EXPECT_EQ(out[2000 - kFade - 1 - 1500], signal[2000 - kFade - 1]);
    // Frame 1984 is the first in the fade and is multiplied by 1, hence a tolerance here, where
    // the frame before it must be an exact copy.
    EXPECT_NEAR(out[2000 - kFade - 1500], signal[2000 - kFade], 1e-6);
    EXPECT_LT(std::abs(out[2000 - 1500]), 0.01 * std::abs(filtered[2000]) + 1e-3);
}

TEST_F(StreamFilterCacheTest, SettingTheSameFilterRangeKeepsTheComputedAudio)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange(1000, 4000));
    const std::vector<float> before = read(cache, 1500, 500);
    const int reads = source.reads;
    // The return value tells whether the range changed. An equal range must report false and leave
    // the computed audio in place; a moved start reports true and forces a new computation.
    EXPECT_FALSE(cache.setFilterRange(FrameRange(1000, 4000)));
    EXPECT_EQ(read(cache, 1500, 500), before);
    EXPECT_EQ(source.reads, reads);
    EXPECT_TRUE(cache.setFilterRange(FrameRange(1800, 4000)));
    const std::vector<float> after = read(cache, 1500, 500);
    EXPECT_GT(source.reads, reads);
    EXPECT_EQ(after[0], signal[1500]); // now before the range: unfiltered
}

TEST_F(StreamFilterCacheTest, LengthsFollowTheHops)
{
    struct Case {
        int32_t frames;
        int32_t length;
    };
    // The length is one hop less than the whole hops in the source: 647 frames hold 5 hops and
    // give 4 * 128 = 512, while 255 frames hold one and give 0. The readable length is the full
    // frame count, including the part after the last whole hop.
    for (const Case& c : { Case { 0, 0 }, Case { kHop, 0 }, Case { 2 * kHop - 1, 0 }, Case { 2 * kHop, kHop },
             Case { 5 * kHop + 7, 4 * kHop } }) {
        VectorSource shortSource(std::vector<float>(static_cast<std::size_t>(c.frames), 0.1f), 1, kRate);
        StreamFilterCache cache(&shortSource, &filter, 8 * kSize, false);
        EXPECT_EQ(cache.getLength(), c.length) << c.frames;
        EXPECT_EQ(cache.getReadableLength(), c.frames);
    }
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    // Every frame is exact whatever the read begins at.
    EXPECT_EQ(cache.getReadStart(3 * kHop + 5), 3 * kHop + 5);
    EXPECT_EQ(cache.getNumChannels(), 1);
    EXPECT_FALSE(cache.isRandomAccessForPlayback());
}

TEST_F(StreamFilterCacheTest, ReadNextAdvancesByTheFramesRead)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    std::vector<float> block(512);
    int32_t position = 1024;
    EXPECT_TRUE(cache.readNext(block.data(), 512, position));
    EXPECT_EQ(position, 1536);
    EXPECT_EQ(block, read(cache, 1024, 512));
    // The length is 79 * 128 = 10112, so the block starts at 10012 and runs past the end, which
    // readNext reports by returning false.
    position = cache.getLength() - 100;
    EXPECT_FALSE(cache.readNext(block.data(), 512, position));
}

TEST_F(StreamFilterCacheTest, ConcurrentReadersTakeTurns)
{
    StreamFilterCache cache(&source, &filter, 8 * kSize, false);
    cache.setFilter(bands, FrameRange());
    const std::vector<float> expected = filterWhole(bands, signal);
    // Mismatches are counted into an int that belongs to one thread and is read only after the
    // join, so the counters need no lock. The cache and the reference are captured by reference
    // and outlive the threads for the same reason.
    auto reader = [&](int32_t first, int* mismatches) {
        std::vector<float> out(300);
        for (int32_t start = first; start + 300 < kFrames; start += 1700) {
            cache.read(out.data(), start, 300, true, false);
            for (int32_t i = 0; i < 300; ++i)
                if (std::abs(out[i] - expected[start + i]) > 1e-5f)
                    ++*mismatches;
        }
    };
    // A view's read of more than a piece, which lets the short reads in between its pieces.
    auto longReader = [&](int* mismatches) {
        // The read spans 9728 frames, more than four times the cache size of 2048, and is repeated
        // so that it overlaps in time with the short reads.
        std::vector<float> out(kFrames - 2 * kSize);
        for (int pass = 0; pass < 3; ++pass) {
            cache.read(out.data(), kSize, static_cast<int32_t>(out.size()), true, false);
            for (std::size_t i = 0; i < out.size(); ++i)
                if (std::abs(out[i] - expected[kSize + i]) > 1e-5f)
                    ++*mismatches;
        }
    };
    int mismatchesA = 0;
    int mismatchesB = 0;
    int mismatchesLong = 0;
    int mismatchesPlayer = 0;
    std::thread a(reader, 0, &mismatchesA);
    std::thread b(reader, 900, &mismatchesB);
    std::thread c(longReader, &mismatchesLong);
    // A player's reads, which the others let go first.
    std::thread player([&] {
        // The scope is created on the player's own thread and lasts over its whole run of reads.
        const PlayerReadScope playerReads;
        reader(450, &mismatchesPlayer);
    });
    a.join();
    b.join();
    c.join();
    player.join();
    EXPECT_EQ(mismatchesA, 0);
    EXPECT_EQ(mismatchesB, 0);
    EXPECT_EQ(mismatchesLong, 0);
    EXPECT_EQ(mismatchesPlayer, 0);
}
