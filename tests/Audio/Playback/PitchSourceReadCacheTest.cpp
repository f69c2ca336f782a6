/*
 * Compares a cached reader with the source behind it, first sample by sample and then through a
 * whole pitch analysis. The sources compute or hold known samples, and the tone source also counts
 * its reads, so a test can tell both that the cache returns the same data and that it asks for it
 * less often. Analyses run with several workers, which get their readers from createCachedReader
 * while a process-wide switch is on.
 */
#include "Audio/Playback/PitchSourceReadCache.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Analysis/Pitch/PitchCacheThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

// A tone whose fundamental glides slowly, as a document's store reads it (silence outside), with
// its reads counted. Its workers read it through read caches of their own, while the switch is on.
class ToneSource : public PitchAudioSource {
public:
    explicit ToneSource(double seconds)
        : m_samples(static_cast<std::size_t>(seconds * kRate))
    {
        double phase = 0.0;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            // The fundamental rises from 180 Hz towards 240 Hz over the length of the tone.
            const double f0 = 180.0 + 60.0 * static_cast<double>(i) / static_cast<double>(m_samples.size());
            // Phase is kept in cycles and wrapped to below 1, so it stays precise over a long tone
            // and the glide has no jumps.
            phase = std::fmod(phase + f0 / kRate, 1.0);
            m_samples[i]
                = static_cast<float>(0.4 * std::sin(2.0 * kPi * phase) + 0.2 * std::sin(4.0 * kPi * phase));
        }
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    int getSampleRate() const override { return kRate; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        reads.fetch_add(1, std::memory_order_relaxed);
        for (int32_t i = 0; i < count; ++i) {
            // The sum is made in 64 bits because start + i can pass the largest int32_t when a
            // window runs beyond the end.
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    std::unique_ptr<PitchAudioSource> createCachedReader() const override
    {
        return std::make_unique<PitchSourceReadCache>(*this);
    }

    // Mutable because reading is const, and atomic because several workers may read the same
    // source at once.
    mutable std::atomic<int> reads { 0 };

private:
    std::vector<float> m_samples;
};

std::vector<float> read(const PitchAudioSource& source, int32_t start, int32_t count)
{
    // The -1 fill lies outside what the sources here produce, so a frame the reader failed to
    // write shows up in the comparison.
    std::vector<float> out(static_cast<std::size_t>(count), -1.0f);
    source.readFirstChannel(out.data(), start, count);
    return out;
}

// Sets the switch for one scope. The destructor turns it on again whatever it was before, so
// nested scopes would not restore an outer "off".
class ReadCacheSwitch {
public:
    explicit ReadCacheSwitch(bool on) { PitchCacheThread::setReadCacheEnabled(on); }
    ~ReadCacheSwitch() { PitchCacheThread::setReadCacheEnabled(true); }
};

// Runs a full analysis and returns a copy of the pitch values, since the cache that owns the track
// dies here. The track is read after waitAndMergeAll, when the workers' parts have been joined.
std::vector<float> pitchTrack(const ToneSource& source, int workers)
{
    PitchCache cache(&source, workers, nullptr);
    cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
    cache.recalculate(false, true);
    cache.waitAndMergeAll();
    return cache.track().pitch;
}

} // namespace

TEST(PitchSourceReadCache, ReadsWhatTheSourceReadsAndTenSecondsAtATime)
{
    const ToneSource source(25.0);
    PitchSourceReadCache reader(source);
    EXPECT_EQ(reader.getLength(), source.getLength());
    EXPECT_EQ(reader.getSampleRate(), kRate);
    struct Case {
        const char* what;
        int32_t start;
        int32_t count;
    };
    const int32_t end = source.getLength();
    const Case cases[] = {
        { "the window that ends at frame 0", -2048, 2048 },
        { "a window across frame 0", -1000, 2048 },
        { "inside", 30000, 2048 },
        { "across the end", end - 1000, 2048 },
        { "past the end", end + 10, 2048 },
        { "longer than ten seconds", 1000, 10 * kRate + 1 },
    };
    for (const Case& c : cases) {
        // Each case starts without a window, so it cannot be served by what the case before it
        // loaded.
        reader.invalidateCache();
        EXPECT_EQ(read(reader, c.start, c.count), read(source, c.start, c.count)) << c.what;
    }

    // The windows of successive slices inside ten seconds come from one read of the source.
    reader.invalidateCache();
    const int before = source.reads.load();
    // Steps of 441 frames are 10 ms. The last window starts at 438795 and ends before frame
    // 441000, so 996 windows share one read.
    for (int32_t start = 0; start + 2048 <= 10 * kRate; start += 441)
        read(reader, start, 2048);
    EXPECT_EQ(source.reads.load() - before, 1);
}

TEST(PitchSourceReadCache, ReadsTheEdgesOfASourceAsLongAsTheFrameNumbersReach)
{
    // Each frame's sample is its number's lowest bits, silence before frame 0.
    class LongestSource : public PitchAudioSource {
    public:
        int32_t getLength() const override { return std::numeric_limits<int32_t>::max(); }
        int getSampleRate() const override { return kRate; }
        void readFirstChannel(float* destination, int32_t start, int32_t count) const override
        {
            for (int32_t i = 0; i < count; ++i) {
                const int64_t f = static_cast<int64_t>(start) + i;
                // The remainder is below 1000 and so exact in a float, which frame numbers near
                // the int32_t limit would not be.
                destination[i] = f >= 0 && f < getLength() ? static_cast<float>(f % 1000) : 0.0f;
            }
        }
    };
    const LongestSource source;
    PitchSourceReadCache reader(source);
    const int32_t last = std::numeric_limits<int32_t>::max();
    // The last start leaves 100 frames before the end, so 1948 of the 2048 are silence and start +
    // count no longer fits in an int32_t.
    for (const int32_t start : { -512, -2048, 0, last - 2048, last - 100 }) {
        reader.invalidateCache();
        EXPECT_EQ(read(reader, start, 2048), read(source, start, 2048)) << start;
    }
}

TEST(PitchSourceReadCache, WorkersReadingThroughTheirCachesGiveTheTrackOfDirectReads)
{
    // Three workers on 24 s: each reads its eight seconds of windows in about one read, where
    // reading directly takes one read per slice; the track is the same either way.
    const ToneSource source(24.0);
    const std::vector<float> cached = pitchTrack(source, 3);
    // Taking the count also resets it, so the second run is counted from zero.
    const int cachedReads = source.reads.exchange(0);
    std::vector<float> direct;
    {
        const ReadCacheSwitch off(false);
        direct = pitchTrack(source, 3);
    }
    const int directReads = source.reads.load();

    ASSERT_EQ(cached.size(), direct.size());
    EXPECT_EQ(cached, direct);
    // Direct reading costs at least one read per pitch value, while the cached run may use two per
    // worker, six in total.
    EXPECT_GE(directReads, static_cast<int>(direct.size()));
    EXPECT_LE(cachedReads, 3 * 2);
    int voiced = 0;
    // The limits bracket the 180 to 240 Hz glide with a margin, and a tenth of the values may fall
    // outside, for instance unvoiced ones at the edges.
    for (float f : cached)
        voiced += f > 170.0f && f < 250.0f ? 1 : 0;
    EXPECT_GT(voiced, static_cast<int>(cached.size()) * 9 / 10);
}
