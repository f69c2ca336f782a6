/*
 * Exercises three layers that sit in front of a playback source: a ring holding the newest
 * recorded frames, a mixer that sums several sources, and a window cache for single-channel reads.
 * VectorSource supplies known samples and counts its reads, so a test can tell whether data came
 * from memory or from the source. Most samples are ramps, where a value reveals the frame it came
 * from. At 100 frames per second the ten-second limits become 1000 frames.
 */
#include "Audio/Playback/MixedPlaybackDataSource.h"
#include "Audio/Playback/PlaybackReadCache.h"
#include "Audio/Recorders/RecordingDestCache.h"
#include "SourceDoubles.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

constexpr int rate = 100; // ten seconds are 1000 frames

std::vector<float> ramp(int count, float first = 0.0f)
{
    std::vector<float> values(static_cast<size_t>(count));
    std::iota(values.begin(), values.end(), first);
    return values;
}

} // namespace

class RecordingDestCacheTest : public ::testing::Test {
protected:
    // 4000 interleaved values make 2000 stereo frames. Their value of -1 does not occur in the
    // ramps appended to the ring. The store is declared before the cache because the cache is
    // built on its address.
    VectorSource store { std::vector<float>(4000, -1.0f), 2, rate, Stereo };
    RecordingDestCache cache { &store };
};

TEST_F(RecordingDestCacheTest, LengthFollowsTheRingOnceItHoldsFrames)
{
    EXPECT_EQ(cache.getLength(), 2000);
    const auto samples = ramp(50);
    // The last argument is the document length after the append, so these 50 frames are 2000 to
    // 2049.
    cache.appendSingleChannel(samples.data(), 50, 2050);
    EXPECT_EQ(cache.getLength(), 2050);
    // With -1 the frames follow the ones already held: 2050 + 10 gives 2060.
    cache.appendSingleChannel(samples.data(), 10, -1);
    EXPECT_EQ(cache.getLength(), 2060);
}

TEST_F(RecordingDestCacheTest, ReadsInsideTheRingComeFromMemoryAndOthersFromTheSource)
{
    const auto samples = ramp(300);
    cache.appendSingleChannel(samples.data(), 300, 2300);
    std::vector<float> out(100);
    store.reads = 0;
    // The ring holds frames 2000 to 2299 and frame n has the value n - 2000, so a read at 2100
    // starts with 100. The two flags ask for a single channel, and for the first one.
    cache.read(out.data(), 2100, 100, true, false);
    EXPECT_EQ(store.reads, 0);
    EXPECT_EQ(out.front(), 100.0f);
    EXPECT_EQ(out.back(), 199.0f);

    // Each window is half covered: 1950 begins 50 frames before the ring and 2250 runs 50 frames
    // past it. Such a read goes to the source whole, in one call, and is not pieced together.
    for (int32_t start : { 1950, 2250 }) {
        cache.read(out.data(), start, 100, true, false);
        EXPECT_EQ(store.reads, 1) << start;
        store.reads = 0;
    }
    // The ring was filled with a single channel, so a request for the other channel goes to the
    // source although the frames are in range.
    cache.read(out.data(), 2100, 100, true, true);
    EXPECT_EQ(store.reads, 1);
}

TEST_F(RecordingDestCacheTest, AppendLongerThanTheRingKeepsTheLastTenSeconds)
{
    const auto samples = ramp(2500);
    cache.appendSingleChannel(samples.data(), 1200, 1200);
    // Both appends exceed the 1000 frames the ring can hold. After the second, ending at 2500, it
    // keeps 1500 to 2499, so a read from 1499 is one frame too early.
    cache.appendSingleChannel(samples.data() + 1200, 1300, 2500);
    std::vector<float> out(1000);
    store.reads = 0;
    cache.read(out.data(), 1500, 1000, true, false);
    EXPECT_EQ(store.reads, 0);
    EXPECT_EQ(out.front(), 1500.0f);
    EXPECT_EQ(out.back(), 2499.0f);
    cache.read(out.data(), 1499, 10, true, false);
    EXPECT_EQ(store.reads, 1);
}

TEST_F(RecordingDestCacheTest, WrappedRingReadsAcrossItsSeam)
{
    const auto samples = ramp(1300);
    cache.appendSingleChannel(samples.data(), 700, 700);
    // The second append brings the total to 1300 frames, 300 more than fit, so the ring holds 300
    // to 1299. The read of 800 to 1199 crosses the point where writing wrapped.
    cache.appendSingleChannel(samples.data() + 700, 600, 1300);
    std::vector<float> out(400);
    store.reads = 0;
    cache.read(out.data(), 800, 400, true, false);
    EXPECT_EQ(store.reads, 0);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(out[static_cast<size_t>(i)], 800.0f + static_cast<float>(i));
}

TEST_F(RecordingDestCacheTest, InterleavedRingRestartsOnAnotherChannelCount)
{
    const auto stereo = ramp(200);
    cache.appendInterleaved(stereo.data(), 100, 2, 100);
    std::vector<float> out(20);
    store.reads = 0;
    cache.read(out.data(), 90, 10, false, false);
    EXPECT_EQ(store.reads, 0);
    // Frame 90 begins at value 90 * 2 = 180, and ten stereo frames fill the 20 values up to 199.
    EXPECT_EQ(out[0], 180.0f);
    EXPECT_EQ(out[19], 199.0f);

    const auto mono = ramp(100);
    // The mono append discards the stereo frames, so the ring now begins at frame 100 and frame 90
    // has to come from the source.
    cache.appendInterleaved(mono.data(), 100, 1, 200);
    cache.read(out.data(), 90, 10, false, false);
    EXPECT_EQ(store.reads, 1);
}

TEST_F(RecordingDestCacheTest, EditsDropRingsThatNoLongerEndAtTheDocumentEnd)
{
    const auto samples = ramp(100);
    cache.appendSingleChannel(samples.data(), 100, 100);
    cache.invalidateUnlessEndsAt(100);
    EXPECT_EQ(cache.getLength(), 100);
    // The ring ends at frame 100. A document cut to 80 no longer matches it, so the ring is
    // dropped and the length is the store's 2000 again.
    cache.invalidateUnlessEndsAt(80);
    EXPECT_EQ(cache.getLength(), 2000);
}

TEST(MixedPlaybackDataSource, MonoGoesOnBothChannelsAndEggSourcesGiveTheirAudio)
{
    VectorSource primary(std::vector<float>(20, 0.0f), 2, rate, Stereo);
    VectorSource mono(std::vector<float>(10, 1.0f), 1, rate, Mono);
    std::vector<float> audioEgg;
    for (int i = 0; i < 10; ++i) {
        audioEgg.push_back(0.25f);
        audioEgg.push_back(9.0f); // EGG, never heard
    }
    VectorSource egg(audioEgg, 2, rate, AudioLeftEggRight);
    MixedPlaybackDataSource mixed(&primary);
    mixed.addSource(&mono);
    mixed.addSource(&egg);

    ASSERT_EQ(mixed.getNumChannels(), 2);
    // The fill of 7 would show in the result if the mixer added to the buffer instead of replacing
    // its contents.
    std::vector<float> out(20, 7.0f);
    mixed.read(out.data(), 0, 10, false, false);
    // 1.0 from the mono source plus 0.25 from the audio channel; the zeros of the primary add
    // nothing.
    for (float v : out)
        EXPECT_FLOAT_EQ(v, 1.25f);
}

TEST(MixedPlaybackDataSource, ShortSourceContributesUpToItsLength)
{
    VectorSource primary(std::vector<float>(10, 0.0f), 1, rate, Mono);
    VectorSource longer(std::vector<float>(10, 1.0f), 1, rate, Mono);
    VectorSource shorter(std::vector<float>(4, 2.0f), 1, rate, Mono);
    MixedPlaybackDataSource mixed(&primary);
    mixed.addSource(&longer);
    mixed.addSource(&shorter);
    std::vector<float> out(8);
    mixed.read(out.data(), 2, 8, false, false);
    // Reading from frame 2 leaves two frames of the shorter source, so two sums of 1 + 2 are
    // followed by the longer source alone.
    EXPECT_EQ(out, (std::vector<float> { 3, 3, 1, 1, 1, 1, 1, 1 }));
}

TEST(MixedPlaybackDataSource, ReadNextZeroFillsTheLastBlockAndThenEnds)
{
    VectorSource primary(ramp(10, 1.0f), 1, rate, Mono);
    MixedPlaybackDataSource mixed(&primary);
    // The primary has to be added to be heard: if the constructor mixed it in as well, the values
    // below would be doubled.
    mixed.addSource(&primary);
    std::vector<float> out(8, 5.0f);
    int32_t position = 6;
    // Four of the eight frames exist, so position advances to 10, not 14. A partly filled block
    // still returns true; the next call finds nothing and returns false.
    EXPECT_TRUE(mixed.readNext(out.data(), 8, position));
    EXPECT_EQ(position, 10);
    EXPECT_EQ(out, (std::vector<float> { 7, 8, 9, 10, 0, 0, 0, 0 }));
    EXPECT_FALSE(mixed.readNext(out.data(), 8, position));
}

TEST(PlaybackReadCache, ServesSingleChannelReadsFromItsWindow)
{
    VectorSource source(ramp(100), 1, rate, Mono);
    PlaybackReadCache cache(&source, 40);
    std::vector<float> out(50);
    cache.read(out.data(), 10, 10, true, false);
    EXPECT_EQ(source.reads, 1);
    // The first read loaded 40 frames from 10 on, so 30 to 49 just fits in that window.
    cache.read(out.data(), 30, 20, true, false);
    EXPECT_EQ(source.reads, 1);
    EXPECT_EQ(out[0], 30.0f);
    EXPECT_EQ(out[19], 49.0f);

    // Too long, all channels or the other channel: straight to the source.
    cache.read(out.data(), 10, 41, true, false);
    cache.read(out.data(), 10, 5, false, false);
    cache.read(out.data(), 10, 5, true, true);
    EXPECT_EQ(source.reads, 4);
    cache.invalidate();
    cache.read(out.data(), 12, 5, true, false);
    EXPECT_EQ(source.reads, 5);
}

TEST(PlaybackReadCache, WindowAtTheEndIsShortAndFallsThroughPastIt)
{
    VectorSource source(ramp(100), 1, rate, Mono);
    PlaybackReadCache cache(&source, 0);
    std::vector<float> out(20, 3.0f);
    // Ten of the 20 frames exist; the rest must be written as zeros over the fill of 3.
    cache.read(out.data(), 90, 20, true, false);
    EXPECT_EQ(out[9], 99.0f);
    EXPECT_EQ(out[10], 0.0f);
    cache.read(out.data(), 120, 5, true, false);
    // The value here was 90 after the read before, so 0 shows that a read wholly past the end
    // still writes silence.
    EXPECT_EQ(out[0], 0.0f);
}
