/*
 * Runs the pitch cache on audio held in memory and checks what it computes, when, and from which
 * samples. VectorSource serves the samples and records the reads, the cache computes its slices in
 * the background or at once, and its signals drive the counters in Fixture while waitFor keeps the
 * event loop going. A background test starts an update and then waits for the finish signal. For
 * edits and partial computation the recorded reads also show which slices were computed.
 */
#include "Analysis/PitchAudioSource.h"
#include "Analysis/PitchCache.h"
#include "Analysis/PitchCacheThread.h"
#include "Analysis/SliceRanges.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr int kRate = 44100;

// Worker threads may call the const read function at the same time, so its two records are mutable
// atomics, and the samples stay unchanged after construction.
class VectorSource : public PitchAudioSource {
public:
    explicit VectorSource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    int getSampleRate() const override { return kRate; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        int32_t lowest = firstRead.load();
        // Keeps the minimum over all threads: a failed exchange reloads lowest, and the loop ends
        // once this start is stored or another thread has stored one that is no larger.
        while (start < lowest && !firstRead.compare_exchange_weak(lowest, start)) { }
        ++reads;
        for (int32_t i = 0; i < count; ++i) {
            // 64 bits keep start + i from overflowing. Frames outside the source, such as the
            // negative ones under the first windows, read as silence.
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    void resetReads()
    {
        firstRead = INT32_MAX;
        reads = 0;
    }
    mutable std::atomic<int32_t> firstRead { INT32_MAX };
    mutable std::atomic<int> reads { 0 };

private:
    std::vector<float> m_samples;
};

class CountingClient : public PitchCache::Client {
public:
    void pitchCacheUpdated(PitchCache& cache) override
    {
        ++calls;
        // Reading the cache from here must not block on its own lock.
        lastPitch = cache.pitchAt(kRate);
    }
    int calls = 0;
    double lastPitch = -1.0;
};

// Runs the event loop until the condition holds (or a generous limit passes).
bool waitFor(const std::function<bool()>& done)
{
    // Signals and timers of the cache need the event loop, so sleeping alone would wait in vain.
    // After 120 s the wait gives up with false.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

double vibratoF0(double t)
{
    return 220.0 * std::pow(2.0, 50.0 / 1200.0 * std::sin(2.0 * M_PI * 5.5 * t));
}

// A sung /a/: a Rosenberg glottal pulse train whose rate follows the vibrato, differentiated (lip
// radiation) and sent through three formant resonators.
std::vector<float> sungVowel(double seconds)
{
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::vector<double> x(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Parts of a glottal cycle, in which phase runs from 0 to 1: the pulse rises to 1 by 0.4,
        // falls back to 0 by 0.56 and stays closed for the rest.
        const double open = 0.4;
        const double closing = 0.16;
        double g = 0.0;
        if (phase < open)
            g = 0.5 * (1.0 - std::cos(M_PI * phase / open));
        else if (phase < open + closing)
            g = std::cos(M_PI * (phase - open) / (2.0 * closing));
        x[i] = g;
        // Summing the momentary frequency keeps the wave continuous while the pitch moves; at 220
        // Hz one sample advances it by about 0.005 cycles.
        phase += vibratoF0(static_cast<double>(i) / kRate) / kRate;
        phase -= std::floor(phase);
    }
    // Runs backwards so that x[i - 1] is still the original value when it is subtracted.
    for (std::size_t i = n - 1; i > 0; --i)
        x[i] -= x[i - 1];
    const double formants[][2] = { { 700.0, 80.0 }, { 1220.0, 90.0 }, { 2600.0, 120.0 } };
    for (const auto& formant : formants) {
        // The bandwidth sets the pole radius, about 0.994 for 80 Hz, and the centre frequency its
        // angle. A radius below 1 keeps the resonator stable. Each formant filters the output of
        // the one before, in place.
        const double r = std::exp(-M_PI * formant[1] / kRate);
        const double a1 = 2.0 * r * std::cos(2.0 * M_PI * formant[0] / kRate);
        const double a2 = -r * r;
        double y1 = 0.0;
        double y2 = 0.0;
        for (double& v : x) {
            const double y = v + a1 * y1 + a2 * y2;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    double peak = 0.0;
    for (double v : x)
        peak = std::max(peak, std::fabs(v));
    std::vector<float> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<float>(0.5 * x[i] / peak);
    return out;
}

// The source is declared first because the cache is built with its address and must be destroyed
// before it. The signal handlers capture this, so a fixture has to stay where it was built.
struct Fixture {
    Fixture(std::vector<float> samples, int threads, PitchCache::Client* client = nullptr)
        : source(std::move(samples))
        , cache(&source, threads, client)
    {
        QObject::connect(&cache, &PitchCache::updatedPitchCache, [this] { ++updates; });
        QObject::connect(&cache, &PitchCache::updateStarted, [this] { ++started; });
        QObject::connect(&cache, &PitchCache::updateFinished, [this] { ++finished; });
        cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), false);
    }
    bool runToEnd()
    {
        // Waits for one finish beyond those already counted, so it can follow each of several
        // updates, but an update must have been started before.
        const int target = finished + 1;
        return waitFor([&] { return finished >= target; });
    }
    VectorSource source;
    PitchCache cache;
    int updates = 0;
    int started = 0;
    int finished = 0;
};

} // namespace

TEST(PitchCache, SungVowelWithVibratoIsTrackedWithinFiveCents)
{
    CountingClient client;
    Fixture f(sungVowel(4.0), 0, &client);
    ASSERT_EQ(f.cache.hop(), 441);
    f.cache.recalculate(false, true);
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.started, 1);
    EXPECT_EQ(client.calls, 1);
    // The pitch asked for at 1 s is that of the vibrato half a window later. The tolerance is in
    // Hz here, not in cents.
    EXPECT_NEAR(client.lastPitch, vibratoF0(1.0 + f.cache.windowSize() / 2.0 / kRate), 5.0);

    const PitchTrack& track = f.cache.track();
    ASSERT_EQ(track.size(), 4 * 100 + 1);
    int voiced = 0;
    int checked = 0;
    // 2048 / 441 + 1 = 5 in whole numbers: slice 5 covers frames 157 to 2204 and is the first
    // whose window lies wholly inside the audio.
    const int first = f.cache.windowSize() / f.cache.hop() + 1;
    for (int s = first; s < track.size() - 1; ++s) {
        ++checked;
        if (track.pitch[s] <= 0.0f)
            continue;
        ++voiced;
        const double centre = (static_cast<double>(s) * f.cache.hop() - f.cache.windowSize() / 2.0) / kRate;
        EXPECT_LT(std::fabs(1200.0 * std::log2(track.pitch[s] / vibratoF0(centre))), 5.0) << "slice " << s;
    }
    EXPECT_GT(voiced, checked * 95 / 100);

    std::vector<double> rates;
    std::vector<double> extents;
    const VibratoAnalysis& vibrato = f.cache.vibrato();
    for (std::size_t i = 0; i < vibrato.cycleRates().size(); ++i) {
        if (vibrato.cycleRates()[i] > 0.0) {
            rates.push_back(vibrato.cycleRates()[i]);
            extents.push_back(vibrato.cycleExtents()[i]);
        }
    }
    ASSERT_GE(rates.size(), 15u);
    std::sort(rates.begin(), rates.end());
    std::sort(extents.begin(), extents.end());
    EXPECT_NEAR(rates[rates.size() / 2], 5.5, 5.5 * 0.05);
    EXPECT_NEAR(extents[extents.size() / 2], 50.0, 50.0 * 0.05);
}

TEST(PitchCache, BackgroundMergeMatchesTheSynchronousTrack)
{
    const std::vector<float> samples = sungVowel(3.0);
    Fixture reference(samples, 1);
    // With false as the second argument the track is complete on return, without waiting for a
    // signal.
    reference.cache.recalculate(false, false);

    for (int threads : { 1, 3, 7 }) {
        SCOPED_TRACE(threads);
        Fixture f(samples, threads);
        f.cache.recalculate(false, true);
        ASSERT_TRUE(f.runToEnd());
        EXPECT_GE(f.updates, threads);
        const PitchTrack& got = f.cache.track();
        const PitchTrack& want = reference.cache.track();
        ASSERT_EQ(got.size(), want.size());
        ASSERT_EQ(got.clampedPitch.size(), got.pitch.size());
        for (int s = 1; s < got.size(); ++s) {
            // The tolerance scales with the wanted pitch, so a slice that is unvoiced in the
            // reference must be exactly 0 here too.
            EXPECT_NEAR(got.pitch[s], want.pitch[s], want.pitch[s] * 0.001) << s;
            EXPECT_FLOAT_EQ(got.clampedPitch[s], std::max(got.pitch[s], 0.1f)) << s;
            // The jumps at the part boundaries were recomputed after the merge.
            EXPECT_NEAR(got.jumpCents[s], PitchTrack::jumpBetween(got.pitch[s], got.pitch[s - 1]), 0.05) << s;
        }
    }
}

TEST(PitchCache, FewerSlicesThanWorkersStillFinishes)
{
    CountingClient client;
    Fixture f(TestSupport::harmonics(220.0, kRate, 1000, { 0.4, 0.2, 0.1 }), 8, &client);
    // Two full hops in 1000 frames and slice 0 make 3 slices, so not all of the 8 workers can get
    // one, and the finish must not wait for data from the idle ones.
    ASSERT_EQ(f.cache.sliceCount(), 3);
    f.cache.recalculate(false, true);
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(client.calls, 1);
    EXPECT_FALSE(f.cache.isUpdating());
}

TEST(PitchCache, StaleOrMisfittingReportsChangeNothing)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    f.cache.recalculate(false, true);
    ASSERT_TRUE(f.runToEnd());
    const std::vector<float> before = f.cache.track().pitch;
    const int updates = f.updates;
    const unsigned id = f.cache.currentUpdateID();
    // The first report carries an outdated update ID, the second the current ID but a range that
    // ends 5 slices past the track. Merging them would overwrite valid slices or write out of
    // bounds.
    f.cache.updateThreadHasNewData(true, false, 0, id - 1, 0, 10);
    f.cache.updateThreadHasNewData(true, false, 1, id, 0, f.cache.sliceCount() + 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.updates, updates);
    EXPECT_EQ(f.cache.track().pitch, before);
}

TEST(PitchCache, SetUpKeepsAnUnchangedTrackUnlessForced)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    f.cache.recalculate(false, false);
    ASSERT_GT(f.cache.track().pitch[50], 0.0f);
    EXPECT_FALSE(f.cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), false));
    EXPECT_GT(f.cache.track().pitch[50], 0.0f);
    Options::VibratoDisplaySettings vibrato;
    vibrato.meanInterval = 0.3;
    EXPECT_TRUE(f.cache.setUp(Options::AnalyzerData(), vibrato, false));
    // A changed vibrato setting alone is enough to clear the pitch.
    EXPECT_EQ(f.cache.track().pitch[50], 0.0f);
    EXPECT_TRUE(f.cache.setUp(Options::AnalyzerData(), vibrato, true));
}

TEST(PitchCache, ListenersMayReadTheCacheWhenTold)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    std::vector<double> seen;
    // Runs inside the signal, so rawPitchAt would block if the cache emitted while holding its
    // lock. An early report may come before the slice near 0.5 s is merged, hence only the last
    // value is checked.
    QObject::connect(&f.cache, &PitchCache::updatedPitchCache, [&] { seen.push_back(f.cache.rawPitchAt(kRate / 2)); });
    f.cache.recalculate(false, true);
    ASSERT_TRUE(f.runToEnd());
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 220.0, 1.0);
    EXPECT_NEAR(f.cache.pitchAt(kRate / 2), 220.0, 1.0);
}

TEST(PitchCache, EditRecomputesExactlyTheTouchedSlices)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, 2 * kRate, { 0.4, 0.2, 0.1 }), 2);
    f.cache.recalculate(false, false);
    const int hop = f.cache.hop();
    const int window = f.cache.windowSize();
    struct Case {
        FrameRange frames;
        FrameRange slices;
    };
    // Slice s covers frames [hop s - window, hop s).
    ASSERT_EQ(hop, 441);
    ASSERT_EQ(window, 2048);
    // For frame 4410, slice 10 ends just before it and slice 11 is the first to contain it. Slice
    // 14 starts at 4126 and slice 15 at 4567, so the range is 11 up to, but not including, 15.
    const Case cases[] = {
        { FrameRange(4410, 4411), FrameRange(11, 15) },
        { FrameRange(4415, 8820), FrameRange(11, 25) },
        { FrameRange(0, 1), FrameRange(1, 5) },
    };
    for (const Case& c : cases) {
        const FrameRange slices = slicesForFrames(window, hop, 1.0 / hop, c.frames);
        EXPECT_EQ(slices, c.slices);
        // The first slice ends after the first frame and the one before it does not; the last
        // slice starts before the end of the frames and the next one does not. So no touched slice
        // is missing and none is superfluous.
        EXPECT_GT(hop * slices.start, c.frames.start);
        EXPECT_GT(hop * (slices.start - 1), c.frames.start - hop);
        EXPECT_LE(hop * (slices.start - 1), c.frames.start);
        EXPECT_LT(hop * (slices.end - 1) - window, c.frames.end);
        EXPECT_GE(hop * slices.end - window, c.frames.end);
    }

    // Two requests within the pending time: only the second is computed.
    f.source.resetReads();
    f.cache.requestUpdate(FrameRange(0, kRate), true);
    f.cache.requestUpdate(FrameRange(kRate, kRate + 100), true);
    ASSERT_TRUE(f.runToEnd());
    const FrameRange expected = slicesForFrames(window, hop, 1.0 / hop, FrameRange(kRate, kRate + 100));
    // Frames 44100 to 44199 touch slices 101 to 104: 4 reads, the earliest at 44541 - 2048 =
    // 42493. Had the first request been computed too, the reads would have begun at slice 1.
    EXPECT_EQ(f.source.firstRead.load(), hop * expected.start - window);
    EXPECT_EQ(f.source.reads.load(), expected.length());
}

TEST(PitchCache, PartialModeComputesOnlyWhatIsNotDone)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, 3 * kRate, { 0.4, 0.2, 0.1 }), 2);
    f.cache.setSource(&f.source, true, false);
    const int hop = f.cache.hop();
    const int window = f.cache.windowSize();

    f.cache.updateVisibleRange(FrameRange(0, kRate));
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.cache.doneFrames(), FrameRange(0, kRate));
    EXPECT_GT(f.cache.track().pitch[60], 0.0f);
    EXPECT_EQ(f.cache.track().pitch[250], 0.0f);

    // Overlapping the done part: only the remainder after it.
    f.source.resetReads();
    f.cache.updateVisibleRange(FrameRange(kRate / 2, 2 * kRate));
    ASSERT_TRUE(f.runToEnd());
    const FrameRange remainder = slicesForFrames(window, hop, 1.0 / hop, FrameRange(kRate, 2 * kRate));
    EXPECT_EQ(f.source.firstRead.load(), hop * remainder.start - window);
    EXPECT_EQ(f.source.reads.load(), remainder.length());
    // The done range becomes the new view, not its union with the old one, so 0 to 0.5 s no longer
    // counts as done. Slice 60 lies in the overlap and keeps its pitch.
    EXPECT_EQ(f.cache.doneFrames(), FrameRange(kRate / 2, 2 * kRate));
    EXPECT_GT(f.cache.track().pitch[60], 0.0f);
    EXPECT_GT(f.cache.track().pitch[150], 0.0f);

    // Inside the done part: nothing at all.
    f.source.resetReads();
    const int started = f.started;
    f.cache.updateVisibleRange(FrameRange(kRate, kRate + 1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.source.reads.load(), 0);
    EXPECT_EQ(f.started, started);

    // A view request is dropped once partial mode is off.
    f.cache.setSource(&f.source, false, false);
    f.cache.requestUpdate(FrameRange(2 * kRate, 3 * kRate), false);
    // The sleep lets the pending delay run out and processEvents then lets an overdue timer fire;
    // without both, a request that was wrongly kept would go unnoticed.
    QThread::msleep(PitchCache::kPendingDelayMs * 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.source.reads.load(), 0);
    EXPECT_EQ(f.started, started);
}

TEST(PitchCache, RecordingAppendsSlicesAtOnce)
{
    // Holds all samples from the start but reports only the length set by the test. The inherited
    // read asks the same virtual getLength, so frames not yet recorded read as silence.
    class GrowingSource : public VectorSource {
    public:
        using VectorSource::VectorSource;
        int32_t getLength() const override { return length; }
        int32_t length = 0;
    };
    GrowingSource source(TestSupport::harmonics(220.0, kRate, 2 * kRate, { 0.4, 0.2, 0.1 }));
    PitchCache cache(&source, 2, nullptr);
    cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), false);
    // An empty source still has slice 0, here and after the reset at the end.
    EXPECT_EQ(cache.track().size(), 1);
    // These lengths make 51, 101 and 201 slices. No event loop runs in between, so appendNewSlices
    // must have finished its work when it returns.
    for (int32_t length : { kRate / 2, kRate, 2 * kRate }) {
        source.length = length;
        cache.appendNewSlices();
        ASSERT_EQ(cache.track().size(), cache.sliceCount());
        ASSERT_EQ(cache.track().clampedPitch.size(), cache.track().pitch.size());
        EXPECT_NEAR(cache.track().pitch[cache.track().size() - 10], 220.0, 1.0);
    }
    EXPECT_EQ(cache.vibrato().meanPitch().size(), cache.track().pitch.size());

    source.length = 0;
    cache.invalidateFrom(0);
    EXPECT_EQ(cache.track().size(), 1);
}
