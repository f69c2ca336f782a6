/*
 * Checks the pitch cache, which splits audio into overlapping windows, or slices, and keeps one
 * pitch per slice. Tracks come about in two ways: detected from synthetic audio, in the calling
 * thread or by workers, or loaded through a cache file when a test needs exact pitches. Background
 * results arrive while the test runs the event loop, so such tests start an update and then wait
 * for its finish signal. The audio source counts its reads, which shows how much was really
 * computed. Further tests cover interpolation, medians, drawing ranges and the rules for accepting
 * a cache file.
 */
#include "Analysis/Pitch/PitchCache.h"
#include "Analysis/Pitch/CacheFileEntryBase.h"
#include "Analysis/Pitch/PitchAudioSource.h"
#include "Analysis/Pitch/PitchCacheFile.h"
#include "Analysis/Pitch/PitchCacheThread.h"
#include "Analysis/Pitch/SliceRanges.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/SungVowel.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// With the hop of 441 frames that the tests assert, this gives 100 slices per second, which is
// where slice numbers such as 50 for half a second come from.
constexpr int kRate = 44100;

// Audio held in memory that records how often it was read and the lowest start frame asked for.
// The records are atomic because several workers read at the same time, and mutable because
// reading is const.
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
        // Lowers firstRead to the smallest start seen. When another thread changes it first, the
        // failed exchange reloads lowest, and the loop ends as soon as the stored value is no
        // greater than start.
        while (start < lowest && !firstRead.compare_exchange_weak(lowest, start)) { }
        ++reads;
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            // Windows of the first slices begin before frame 0, so frames outside the audio must
            // read as silence. The length comes from the virtual getLength, so a derived source
            // can cut the audio short.
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    void resetReads()
    {
        // The largest value, so that the next read replaces it whatever its start.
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
    // Starts at a value that is no pitch, so a missing call shows.
    double lastPitch = -1.0;
};

// Runs the event loop until the condition holds (or a generous limit passes).
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // Two minutes, so that a slow machine passes and a stuck update still ends as a failed
        // test instead of a hang.
        if (timer.elapsed() > 120000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Leaves the processor to the workers between two rounds instead of spinning.
        QThread::msleep(1);
    }
    return true;
}

double vibratoF0(double t)
{
    // Swings 50 cents to either side of 220 Hz, 5.5 times a second. At the top this is 220 *
    // 2^(50/1200), about 226.4 Hz, and at the bottom about 213.7 Hz.
    return 220.0 * std::pow(2.0, 50.0 / 1200.0 * std::sin(2.0 * M_PI * 5.5 * t));
}

// A sung /a/ at A3 with the vibrato of vibratoF0.
std::vector<float> sungVowel(double seconds)
{
    TestSupport::SungVowel::Voice voice;
    voice.notes = { { 220.0, seconds } };
    voice.vibratoRateHz = 5.5;
    voice.vibratoExtentCents = 50.0;
    return TestSupport::SungVowel(voice).samples();
}

// A source and a cache wired together and set up with default settings, with a counter for each of
// the three signals. The signals are connected before setUp, so nothing sent during setUp is
// missed.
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
        // Waits for one more finish than counted so far. It must therefore be called after an
        // update was requested and before its finish signal was delivered; otherwise it waits for
        // another update until the limit passes.
        const int target = finished + 1;
        return waitFor([&] { return finished >= target; });
    }
    // Declared before the cache, which holds its address, so it is built first and destroyed last.
    VectorSource source;
    PitchCache cache;
    int updates = 0;
    int started = 0;
    int finished = 0;
};

// A cache file that fits the cache, holding the given pitches padded with zeros to its slice count.
PitchCacheFile::Contents contentsFor(const PitchCache& cache, std::vector<float> pitch)
{
    PitchCacheFile::Contents contents;
    contents.sampleRate = kRate;
    contents.windowSize = cache.windowSize();
    contents.hop = cache.hop();
    // The settings are taken from the cache itself, so that the file passes the comparison made on
    // reading.
    cache.settings().saveToText(contents.settingsText, false);
    // Unset slices become 0, which means unvoiced. A longer list would be cut to the slice count,
    // so tests that need another length assign the pitches themselves.
    pitch.resize(static_cast<std::size_t>(cache.sliceCount()), 0.0f);
    contents.pitch = std::move(pitch);
    return contents;
}

bool writeContents(const std::string& path, const PitchCacheFile::Contents& contents)
{
    return PitchCacheFile::write(QString::fromStdString(path), contents);
}

// Gives the cache a track of chosen pitches, through a cache file.
void loadTrack(PitchCache& cache, const std::vector<float>& pitch)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("track.pc.bin").string();
    // A failed ASSERT only leaves this helper, not the test that called it; the test is marked
    // failed but runs on.
    ASSERT_TRUE(writeContents(path, contentsFor(cache, pitch)));
    ASSERT_TRUE(cache.readCacheFile(path.c_str()));
}

// The frame at which x = (frame + windowSize/2) / hop equals the slice position s.
int32_t frameAt(const PitchCache& cache, double s)
{
    // For slice 4 with a window of 2048 this gives 4 * 441 - 1024 = 740, and (740 + 1024) / 441 is
    // 4 again. Positions between slices are rounded to the nearest whole frame.
    return static_cast<int32_t>(std::lround(s * cache.hop())) - cache.windowSize() / 2;
}

std::vector<float> silence(double seconds)
{
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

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
    EXPECT_NEAR(client.lastPitch, vibratoF0(1.0 + f.cache.windowSize() / 2.0 / kRate), 5.0);

    const PitchTrack& track = f.cache.track();
    // The slice count is length / hop + 1: 176400 / 441 = 400, plus slice 0.
    ASSERT_EQ(track.size(), 4 * 100 + 1);
    int voiced = 0;
    int checked = 0;
    // The first slice whose window lies wholly inside the audio. 2048 / 441 + 1 = 5, and slice 5
    // starts at frame 5 * 441 - 2048 = 157, while slice 4 would still start before frame 0.
    const int first = f.cache.windowSize() / f.cache.hop() + 1;
    for (int s = first; s < track.size() - 1; ++s) {
        ++checked;
        if (track.pitch[s] <= 0.0f)
            continue;
        ++voiced;
        // Slice s ends at frame hop * s, so its centre lies half a window earlier, and the true
        // pitch is taken at that time.
        const double centre = (static_cast<double>(s) * f.cache.hop() - f.cache.windowSize() / 2.0) / kRate;
        EXPECT_LT(std::fabs(1200.0 * std::log2(track.pitch[s] / vibratoF0(centre))), 5.0) << "slice " << s;
    }
    // Unvoiced slices are skipped in the accuracy check above, so this bound keeps a track with
    // hardly any pitch from passing. Of the 395 slices checked, at least 376 must be voiced.
    EXPECT_GT(voiced, checked * 95 / 100);

    std::vector<double> rates;
    std::vector<double> extents;
    const VibratoAnalysis& vibrato = f.cache.vibrato();
    for (std::size_t i = 0; i < vibrato.cycleRates().size(); ++i) {
        // Cycles with a rate of 0 are left out of both lists, so that they do not pull the medians
        // down.
        if (vibrato.cycleRates()[i] > 0.0) {
            rates.push_back(vibrato.cycleRates()[i]);
            extents.push_back(vibrato.cycleExtents()[i]);
        }
    }
    // Four seconds at 5.5 Hz hold 22 cycles; a few may go unmeasured, mostly so that the ends of
    // the track do not decide the test.
    ASSERT_GE(rates.size(), 15u);
    std::sort(rates.begin(), rates.end());
    std::sort(extents.begin(), extents.end());
    // The medians are used so that a few badly measured cycles do not matter. Each list is sorted
    // on its own, so the two medians need not come from the same cycle.
    EXPECT_NEAR(rates[rates.size() / 2], 5.5, 5.5 * 0.05);
    EXPECT_NEAR(extents[extents.size() / 2], 50.0, 50.0 * 0.05);
}

TEST(PitchCache, BackgroundMergeMatchesTheSynchronousTrack)
{
    const std::vector<float> samples = sungVowel(3.0);
    Fixture reference(samples, 1);
    // With the second argument false the track is complete when the call returns. With true it is
    // computed by the workers and finished through the event loop.
    reference.cache.recalculate(false, false);

    for (int threads : { 1, 3, 7 }) {
        SCOPED_TRACE(threads);
        Fixture f(samples, threads);
        f.cache.recalculate(false, true);
        ASSERT_TRUE(f.runToEnd());
        // Every worker has to report at least once, though it may deliver its part in several
        // pieces.
        EXPECT_GE(f.updates, threads);
        const PitchTrack& got = f.cache.track();
        const PitchTrack& want = reference.cache.track();
        ASSERT_EQ(got.size(), want.size());
        ASSERT_EQ(got.clampedPitch.size(), got.pitch.size());
        // Starts at 1 because the jump of a slice is measured against the slice before it.
        for (int s = 1; s < got.size(); ++s) {
            // The tolerance scales with the expected pitch, so where the reference is unvoiced, at
            // 0, the merged track must be exactly 0 too.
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
    // 1000 / 441 + 1 = 3 slices for eight workers, so some workers have nothing to do, and the
    // update must still be counted as finished once.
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
    // Carries the number of an earlier update, so its range must be ignored even though it fits
    // the track.
    f.cache.updateThreadHasNewData(true, false, 0, id - 1, 0, 10);
    // Carries the current number, but the range ends five slices past the track and must not be
    // merged.
    f.cache.updateThreadHasNewData(true, false, 1, id, 0, f.cache.sliceCount() + 5);
    // Lets a signal that might have been queued arrive before the counter is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.updates, updates);
    EXPECT_EQ(f.cache.track().pitch, before);
}

TEST(PitchCache, SetUpKeepsAnUnchangedTrackUnlessForced)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    f.cache.recalculate(false, false);
    ASSERT_GT(f.cache.track().pitch[50], 0.0f);
    // A result of false means that nothing relevant changed and the track was kept.
    EXPECT_FALSE(f.cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), false));
    EXPECT_GT(f.cache.track().pitch[50], 0.0f);
    Options::VibratoDisplaySettings vibrato;
    vibrato.meanInterval = 0.3;
    EXPECT_TRUE(f.cache.setUp(Options::AnalyzerData(), vibrato, false));
    // Even a change of the vibrato display settings alone resets the track, so the pitches read as
    // 0 until they are computed again.
    EXPECT_EQ(f.cache.track().pitch[50], 0.0f);
    // The same settings once more, but the last argument forces a new set-up.
    EXPECT_TRUE(f.cache.setUp(Options::AnalyzerData(), vibrato, true));
}

TEST(PitchCache, ListenersMayReadTheCacheWhenTold)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    std::vector<double> seen;
    // The slot runs while the cache is sending the signal, so the cache must not hold a lock that
    // rawPitchAt needs at that moment.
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
    // Frame 4410 is not in slice 10, which ends just before it, but in slice 11, covering 2803 to
    // 4850. The last slice that holds it is 14, as (4410 + 2048) / 441 is 14.6. The range is
    // therefore 11 to 15, with the end excluded.
    const Case cases[] = {
        { FrameRange(4410, 4411), FrameRange(11, 15) },
        { FrameRange(4415, 8820), FrameRange(11, 25) },
        { FrameRange(0, 1), FrameRange(1, 5) },
    };
    for (const Case& c : cases) {
        const FrameRange slices = slicesForFrames(window, hop, 1.0 / hop, c.frames);
        EXPECT_EQ(slices, c.slices);
        // These bounds say that the range is neither too small nor too large. The first slice
        // reaches past the first frame and the slice before it does not; the last slice starts
        // before the end of the frames and the one after it does not.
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
    // Frames 44100 to 44200 touch slices 101 to 104. That makes four reads, one per slice, the
    // first at 101 * 441 - 2048 = 42493. Had the first request been computed as well, both the
    // lowest start and the count would differ.
    const FrameRange expected = slicesForFrames(window, hop, 1.0 / hop, FrameRange(kRate, kRate + 100));
    EXPECT_EQ(f.source.firstRead.load(), hop * expected.start - window);
    EXPECT_EQ(f.source.reads.load(), expected.length());
}

TEST(PitchCache, PartialModeComputesOnlyWhatIsNotDone)
{
    Fixture f(TestSupport::harmonics(220.0, kRate, 3 * kRate, { 0.4, 0.2, 0.1 }), 2);
    // The first flag turns on partial mode, in which only the visible range is computed on
    // request.
    f.cache.setSource(&f.source, true, false);
    const int hop = f.cache.hop();
    const int window = f.cache.windowSize();

    f.cache.updateVisibleRange(FrameRange(0, kRate));
    ASSERT_TRUE(f.runToEnd());
    EXPECT_EQ(f.cache.doneFrames(), FrameRange(0, kRate));
    EXPECT_GT(f.cache.track().pitch[60], 0.0f);
    // Slice 250 lies at 2.5 seconds, outside the visible first second, so it must still be empty.
    EXPECT_EQ(f.cache.track().pitch[250], 0.0f);

    // Overlapping the done part: only the remainder after it.
    f.source.resetReads();
    f.cache.updateVisibleRange(FrameRange(kRate / 2, 2 * kRate));
    ASSERT_TRUE(f.runToEnd());
    const FrameRange remainder = slicesForFrames(window, hop, 1.0 / hop, FrameRange(kRate, 2 * kRate));
    EXPECT_EQ(f.source.firstRead.load(), hop * remainder.start - window);
    EXPECT_EQ(f.source.reads.load(), remainder.length());
    // The done range becomes the range just shown, not the union with the earlier one, so the
    // first half second no longer counts as done.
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
    // Well past the delay after which a pending request would start, so the events processed next
    // would run it if it had been kept.
    QThread::msleep(PitchCache::kPendingDelayMs * 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.source.reads.load(), 0);
    EXPECT_EQ(f.started, started);
}

TEST(PitchCache, RecordingAppendsSlicesAtOnce)
{
    // Imitates a recording: the samples exist from the start, but only the first length frames are
    // visible. The base class uses getLength when it reads, so frames past that point sound as
    // silence, as they would while recording.
    class GrowingSource : public VectorSource {
    public:
        using VectorSource::VectorSource;
        int32_t getLength() const override { return length; }
        int32_t length = 0;
    };
    GrowingSource source(TestSupport::harmonics(220.0, kRate, 2 * kRate, { 0.4, 0.2, 0.1 }));
    PitchCache cache(&source, 2, nullptr);
    cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), false);
    // An empty source still has slice 0, since 0 / 441 + 1 = 1.
    EXPECT_EQ(cache.track().size(), 1);
    for (int32_t length : { kRate / 2, kRate, 2 * kRate }) {
        source.length = length;
        // No event loop runs here, so the new slices must be in the track when the call returns.
        cache.appendNewSlices();
        ASSERT_EQ(cache.track().size(), cache.sliceCount());
        ASSERT_EQ(cache.track().clampedPitch.size(), cache.track().pitch.size());
        // Looks ten slices back from the end. At the first length of 22050 frames the track has 51
        // slices, and slice 41 lies wholly inside the sound.
        EXPECT_NEAR(cache.track().pitch[cache.track().size() - 10], 220.0, 1.0);
    }
    EXPECT_EQ(cache.vibrato().meanPitch().size(), cache.track().pitch.size());

    source.length = 0;
    // Going back to an empty recording must also shorten the track, leaving slice 0 only.
    cache.invalidateFrom(0);
    EXPECT_EQ(cache.track().size(), 1);
}

TEST(PitchCache, PitchAtInterpolatesBetweenTheSlicesAroundAFrame)
{
    // The silent audio only sets the slice count; the pitches under test are loaded from a file.
    Fixture f(silence(1.0), 1);
    ASSERT_EQ(f.cache.windowSize() / 2 / f.cache.hop(), 2); // slices below 2 are centred before frame 0
    std::vector<float> pitch(static_cast<std::size_t>(f.cache.sliceCount()), 0.0f);
    // Voiced, but centred at frame 441 - 1024 = -583, before the file. The first case below
    // expects 0 there, so this value must not leak out.
    pitch[1] = 150.0f;
    // A straight line over slices 3 to 6, a step of more than 800 cents into slice 7, small steps
    // on to slice 9, then unvoiced slices.
    const float voiced[] = { 200.0f, 210.0f, 220.0f, 230.0f, 1000.0f, 1100.0f, 1110.0f };
    std::copy(std::begin(voiced), std::end(voiced), pitch.begin() + 3);
    pitch[12] = 500.0f;
    pitch.back() = 400.0f;
    loadTrack(f.cache, pitch);
    // 100 for one second of audio: slices 0 to 100.
    const double last = f.cache.sliceCount() - 1;

    struct Case {
        const char* what;
        double x;
        double pitch;
    };
    // Between slices on a smooth line the value is interpolated: a third of the way from 210 to
    // 220 gives 213.33. Between 1000 and 1100 the nearer slice is taken instead, so 7.3 gives 1000
    // and 7.7 gives 1100. Next to an unvoiced slice the voiced one is used unchanged, as at 9.5
    // and 11.3. The fractions written over 441 fall on whole frames, so frameAt does not shift
    // them.
    const Case cases[] = {
        { "before the first centred slice", 1.0, 0.0 },
        { "at a voiced slice", 4.0, 210.0 },
        { "on the line, cubic", 4.0 + 147.0 / 441.0, 210.0 + 10.0 / 3.0 },
        { "before the middle of a jump", 7.3, 1000.0 },
        { "after the middle of a jump", 7.7, 1100.0 },
        { "linear beside an unvoiced slice", 8.0 + 220.0 / 441.0, 1100.0 + 10.0 * 220.0 / 441.0 },
        { "voiced before unvoiced", 9.5, 1110.0 },
        { "just after the voiced slices end", 10.3, 0.0 },
        { "unvoiced before voiced", 11.3, 500.0 },
        { "at the last slice", last + 0.5, 400.0 },
        { "past the track", last + 1.0, 0.0 },
        { "far before the file", -1e4, 0.0 },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(f.cache.pitchAt(frameAt(f.cache, c.x)), c.pitch, 1e-3) << c.what;

    EXPECT_EQ(f.cache.rawPitchAt(frameAt(f.cache, 1.0)), 0.0);
    // The raw pitch is that of the slice at or below the position, so 4.9 still gives the 210 of
    // slice 4, not a blend with slice 5.
    EXPECT_EQ(f.cache.rawPitchAt(frameAt(f.cache, 4.9)), 210.0);
    EXPECT_EQ(f.cache.rawPitchAt(frameAt(f.cache, last + 1.0)), 0.0);
}

TEST(PitchCache, PitchAndMeanAtAFrame)
{
    Fixture f(silence(1.0), 1);
    std::vector<float> pitch(static_cast<std::size_t>(f.cache.sliceCount()), 0.0f);
    // Slice s holds 200 + s, so an interpolated value shows directly at which position it was
    // taken: 250.25 at 50.25.
    for (std::size_t s = 5; s < pitch.size(); ++s)
        pitch[s] = 200.0f + static_cast<float>(s);
    loadTrack(f.cache, pitch);
    ASSERT_EQ(f.cache.vibrato().meanPitch().size(), pitch.size());

    // A value that cannot come from the track, so it shows whether the outputs were written.
    double value = -7.0;
    double mean = -7.0;
    ASSERT_TRUE(f.cache.pitchAndMeanAt(frameAt(f.cache, 50.25), &value, &mean));
    EXPECT_NEAR(value, 250.25, 1e-3);
    // The mean is smoothed over neighbouring slices. On a straight line this stays close to the
    // pitch itself, so 2 percent is allowed.
    EXPECT_NEAR(mean, 250.25, 250.0 * 0.02);

    // Slices 2 and 3 are both unvoiced. The call fails, yet unlike the positions outside the track
    // below it does set the pitch to 0.
    EXPECT_FALSE(f.cache.pitchAndMeanAt(frameAt(f.cache, 2.5), &value, &mean));
    EXPECT_EQ(value, 0.0);

    // Past the last slice, and so far before the file that both slices lie before 0: nothing written.
    for (double x : { pitch.size() - 0.5, -3.5 }) {
        value = -7.0;
        mean = -7.0;
        EXPECT_FALSE(f.cache.pitchAndMeanAt(frameAt(f.cache, x), &value, &mean)) << x;
        EXPECT_EQ(value, -7.0) << x;
        EXPECT_EQ(mean, -7.0) << x;
    }
}

TEST(PitchCache, MedianOfTheStableVoicedSlices)
{
    struct Case {
        const char* what;
        std::vector<float> slices; // placed at slices 20, 21 ...
        double median;
    };
    // A voiced slice counts only when it has a voiced neighbour in its run, so the lone 300 gives
    // 0. With an even count the two middle values are averaged: the two runs together hold 200,
    // 201, 400, 401, 402 and 403, which gives 400.5. The jump from 201 to 800 splits the run, but
    // both halves count, giving (201 + 800) / 2 = 500.5.
    const Case cases[] = {
        { "a run opened by a voiced slice", { 0, 200, 201, 202, 0 }, 201.0 },
        { "a single voiced slice", { 0, 300, 0 }, 0.0 },
        { "an even count", { 0, 200, 202, 204, 206, 0 }, 203.0 },
        { "two runs", { 0, 200, 201, 0, 400, 401, 402, 403, 0 }, 400.5 },
        { "a jump opens a new run", { 0, 200, 201, 800, 801, 0 }, 500.5 },
        { "nothing voiced", { 0, 0, 0 }, 0.0 },
    };
    Fixture f(silence(1.0), 1);
    for (const Case& c : cases) {
        std::vector<float> pitch(20, 0.0f);
        pitch.insert(pitch.end(), c.slices.begin(), c.slices.end());
        // Voiced slices outside the range do not count.
        pitch.insert(pitch.end(), { 900.0f, 901.0f, 902.0f });
        loadTrack(f.cache, pitch);
        // The position of the closing 0 of the case, which keeps the 900 values behind it out of
        // the range.
        const auto lastSlice = static_cast<double>(20 + c.slices.size() - 1);
        const FrameRange frames(frameAt(f.cache, 20.0), frameAt(f.cache, lastSlice));
        EXPECT_DOUBLE_EQ(f.cache.medianPitch(frames), c.median) << c.what;
    }

    // The value of the last range is kept until the track changes.
    const FrameRange frames(frameAt(f.cache, 20.0), frameAt(f.cache, 24.0));
    loadTrack(f.cache, std::vector<float>(30, 300.0f));
    EXPECT_DOUBLE_EQ(f.cache.medianPitch(frames), 300.0);
    EXPECT_DOUBLE_EQ(f.cache.medianPitch(frames), 300.0);
    loadTrack(f.cache, std::vector<float>(30, 310.0f));
    EXPECT_DOUBLE_EQ(f.cache.medianPitch(frames), 310.0);
}

TEST(PitchCache, SliceMappingOfAFrameRange)
{
    Fixture f(silence(1.0), 1);
    // A vibrato of 5.5 Hz, so that the track has cycles.
    std::vector<float> pitch(static_cast<std::size_t>(f.cache.sliceCount()), 0.0f);
    // A slice is 10 ms, so s / 100 is its time in seconds. The first three slices stay unvoiced.
    for (std::size_t s = 3; s < pitch.size(); ++s)
        pitch[s] = static_cast<float>(vibratoF0(s / 100.0));
    loadTrack(f.cache, pitch);
    const int32_t n = f.cache.sliceCount();
    const int hop = f.cache.hop();

    // x runs from 10 + 100/441 to 20 + 100/441.
    const FrameRange frames(frameAt(f.cache, 10.0) + 100, frameAt(f.cache, 20.0) + 100);
    SliceMapping outward;
    // Five hops of frames make one drawing unit, so a slice is 0.2 units wide and several slices
    // share a unit. That is why sliceStep becomes 4 here, but 1 with the finer scale below.
    f.cache.sliceMapping(frames, 5 * hop, outward, true);
    EXPECT_EQ(outward.frames, frames);
    EXPECT_EQ(outward.sliceCount, n);
    EXPECT_EQ(outward.sliceStep, 4);
    // Rounded outward, 10.23 goes down to 10 and 20.23 up to 21, which is included, so the end is
    // 22.
    EXPECT_EQ(outward.firstSlice, 10);
    EXPECT_EQ(outward.endSlice, 22);
    EXPECT_NEAR(outward.sliceSpan, 10.0, 1e-9);
    EXPECT_NEAR(outward.sliceCentre, 15.0 + 100.0 / hop, 1e-9);
    EXPECT_NEAR(outward.sliceToUnit, 0.2, 1e-9);
    EXPECT_NEAR(outward.unitToSlice, 5.0, 1e-9);
    EXPECT_NEAR(outward.startSeconds, frames.start / static_cast<double>(kRate), 1e-12);
    EXPECT_NEAR(outward.endSeconds, frames.end / static_cast<double>(kRate), 1e-12);
    EXPECT_NEAR(outward.secondsPerSliceUnit, 0.01, 1e-9);
    EXPECT_NEAR(outward.slicesPerSecondUnit, 100.0, 1e-6);
    EXPECT_NEAR(outward.centreSeconds, (outward.startSeconds + outward.endSeconds) / 2.0, 1e-12);

    SliceMapping inward;
    f.cache.sliceMapping(frames, 100, inward, false);
    EXPECT_EQ(inward.sliceStep, 1);
    // Rounded inward, only slices wholly inside the range remain: 11 to 20, with the end at 21.
    EXPECT_EQ(inward.firstSlice, 11);
    EXPECT_EQ(inward.endSlice, 21);

    // The same range again is left alone; another one is mapped afresh and clamped to the track.
    f.cache.sliceMapping(frames, 100, outward, false);
    // The scale of 100 would give a step of 1, as it did for inward. The old 4 shows that a
    // mapping already holding these frames is not recomputed, even when the scale differs.
    EXPECT_EQ(outward.sliceStep, 4);
    const FrameRange wide(-5 * kRate, 5 * kRate);
    f.cache.sliceMapping(wide, 100, outward, true);
    EXPECT_EQ(outward.firstSlice, 0);
    EXPECT_EQ(outward.endSlice, n);

    // The first cycle is the one just before the first slice drawn.
    const std::vector<double>& cycles = f.cache.vibrato().cyclePositions();
    ASSERT_GE(cycles.size(), 4u);
    SliceMapping middle;
    // The first whole slice at or after the third cycle, so there are earlier cycles to choose
    // from.
    const auto from = static_cast<int32_t>(std::ceil(cycles[2]));
    f.cache.sliceMapping(FrameRange(frameAt(f.cache, from), frameAt(f.cache, from + 10)), hop, middle, true);
    ASSERT_EQ(middle.firstSlice, from);
    ASSERT_GE(middle.firstCycle, 0);
    EXPECT_LT(cycles[static_cast<std::size_t>(middle.firstCycle)], from);
    EXPECT_GE(cycles[static_cast<std::size_t>(middle.firstCycle) + 1], from - 1.0);
    // lower_bound finds the first cycle at or after the slice, so one less is the last cycle
    // strictly before it. A line drawn from there enters the view from the left instead of
    // starting inside it.
    EXPECT_EQ(middle.firstCycle,
        static_cast<int32_t>(std::lower_bound(cycles.begin(), cycles.end(), from) - cycles.begin()) - 1);
}

TEST(PitchCache, CacheFileRestoresTheTrackWithoutDetecting)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("1.pc.bin").string();
    const std::vector<float> samples = TestSupport::harmonics(220.0, kRate, 2 * kRate, { 0.4, 0.2, 0.1 });
    Fixture computed(samples, 2);
    computed.cache.recalculate(false, false);
    computed.cache.writeCacheFile(path.c_str());

    Fixture restored(samples, 2);
    // Setting up may have read audio, so the count starts again just before the file is loaded.
    restored.source.resetReads();
    ASSERT_TRUE(restored.cache.readCacheFile(path.c_str()));
    EXPECT_EQ(restored.source.reads.load(), 0);
    EXPECT_EQ(restored.started, 0);
    const PitchTrack& want = computed.cache.track();
    const PitchTrack& got = restored.cache.track();
    EXPECT_EQ(got.pitch, want.pitch);
    ASSERT_EQ(got.jumpCents.size(), want.jumpCents.size());
    // The file holds only pitches, so the jumps are computed anew on loading. They may differ
    // slightly from those made during detection, hence the tolerance.
    for (std::size_t s = 1; s < got.jumpCents.size(); ++s)
        EXPECT_NEAR(got.jumpCents[s], want.jumpCents[s], 0.01) << s;
    EXPECT_EQ(restored.cache.vibrato().meanPitch(), computed.cache.vibrato().meanPitch());
    EXPECT_NEAR(restored.cache.pitchAt(kRate), 220.0, 1.0);
}

TEST(PitchCache, CacheFileOfOtherParametersOrDamagedIsRefused)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("1.pc.bin").string();
    Fixture f(silence(1.0), 2);
    // 101 pitches are exactly the slices of one second. An accepted file therefore starts no
    // update, which the loop below checks through the counter.
    const PitchCacheFile::Contents good = contentsFor(f.cache, std::vector<float>(101, 250.0f));
    const auto changed = [&](const std::function<void(PitchCacheFile::Contents&)>& change) {
        PitchCacheFile::Contents contents = good;
        change(contents);
        return contents;
    };
    const auto withSettings = [&](const std::function<void(Options::AnalyzerData&)>& change) {
        Options::AnalyzerData data = f.cache.settings();
        change(data);
        // The settings are changed on a copy and saved as text again, so the rest of the file
        // still fits the cache.
        return changed([&](PitchCacheFile::Contents& c) { data.saveToText(c.settingsText, false); });
    };
    struct Case {
        const char* what;
        PitchCacheFile::Contents contents;
        bool accepted;
    };
    const Case cases[] = {
        { "another sample rate", changed([](auto& c) { c.sampleRate = 48000; }), false },
        { "another window", changed([](auto& c) { c.windowSize /= 2; }), false },
        { "another hop", changed([](auto& c) { c.hop = 480; }), false },
        { "another pitch threshold", withSettings([](auto& d) { d.pitchThreshold = 0.7; }), false },
        { "another lowest frequency", withSettings([](auto& d) { d.lowestFrequency = 80; }), false },
        { "no settings", changed([](auto& c) { c.settingsText.clear(); }), false },
        { "unparsable settings", changed([](auto& c) { c.settingsText = "<AnalyzerData pitch"; }), false },
        { "settings of a newer release",
            changed([](auto& c) { c.settingsText = "<AnalyzerData releaseVersion=\"8\"/>"; }), false },
        // Fields outside the pitch settings do not matter.
        { "another colour map top", withSettings([](auto& d) { d.colorMapTop = -5.0; }), true },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeContents(path, c.contents)) << c.what;
        // Taken anew in each round, because an accepted file replaces the track while a refused
        // one must leave it as it was.
        const std::vector<float> before = f.cache.track().pitch;
        EXPECT_EQ(f.cache.readCacheFile(path.c_str()), c.accepted) << c.what;
        EXPECT_EQ(f.cache.track().pitch, c.accepted ? good.pitch : before) << c.what;
        EXPECT_EQ(f.started, 0) << c.what;
    }

    // A file cut inside the pitch array is refused before any value is taken.
    ASSERT_TRUE(writeContents(path, changed([](auto& c) { c.pitch.assign(101, 123.0f); })));
    // Removes one and a half floats. The header still claims 101 slices, and the stored 123
    // differs from the 250 already in the track, so a partly loaded file would show.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 6);
    EXPECT_FALSE(f.cache.readCacheFile(path.c_str()));
    EXPECT_EQ(f.cache.track().pitch, good.pitch);
    EXPECT_FALSE(f.cache.readCacheFile(dir.file("missing.pc.bin").string().c_str()));
}

TEST(PitchCache, CacheFileOfAnotherLengthIsTakenButComputedAgain)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("1.pc.bin").string();
    Fixture f(TestSupport::harmonics(220.0, kRate, kRate, { 0.4, 0.2, 0.1 }), 2);
    PitchCacheFile::Contents contents = contentsFor(f.cache, {});
    // One slice fewer than the audio has, with a pitch the detector would not find, so leftovers
    // from the file can be told from new results.
    contents.pitch.assign(static_cast<std::size_t>(f.cache.sliceCount() - 1), 999.0f);
    ASSERT_TRUE(writeContents(path, contents));
    ASSERT_TRUE(f.cache.readCacheFile(path.c_str()));
    // The file is accepted because its parameters fit, but the wrong length starts an update
    // before readCacheFile returns.
    EXPECT_EQ(f.started, 1);
    ASSERT_TRUE(f.runToEnd());
    ASSERT_EQ(f.cache.track().size(), f.cache.sliceCount());
    EXPECT_NEAR(f.cache.track().pitch[50], 220.0, 1.0);
}

TEST(PitchCache, CacheFileIsNotWrittenWhileAnUpdateRuns)
{
    TestSupport::TempDir dir;
    const std::string path = dir.file("1.pc.bin").string();
    Fixture f(TestSupport::harmonics(220.0, kRate, 2 * kRate, { 0.4, 0.2, 0.1 }), 2);
    // Pitches that differ from the 220 Hz of the audio, so that the old and the new file cannot be
    // mistaken for each other.
    loadTrack(f.cache, std::vector<float>(10, 123.0f));
    f.cache.writeCacheFile(path.c_str());
    const std::string before = TestSupport::readFile(path);

    f.cache.recalculate(false, true);
    // No events were processed since the update began, so its finish has not been delivered yet,
    // however quick the workers were.
    f.cache.writeCacheFile(path.c_str());
    EXPECT_EQ(TestSupport::readFile(path), before);

    ASSERT_TRUE(f.runToEnd());
    f.cache.writeCacheFile(path.c_str());
    PitchCacheFile::Contents written;
    ASSERT_TRUE(PitchCacheFile::read(QString::fromStdString(path), written));
    EXPECT_EQ(written.pitch, f.cache.track().pitch);
}

TEST(PitchCache, CacheFolderEntryOperations)
{
    // A folder entry whose answers are plain fields, so each case can spoil a single one. Names
    // and valid marks are indexed by cache kind.
    class Entry : public CacheFileEntryBase {
    public:
        QString cacheFolderPath() const override { return folder; }
        int64_t fileId() const override { return id; }
        bool isSourceUnchanged() const override { return unchanged; }
        QString cacheName(int kind) const override { return names[kind]; }
        bool isValid(int kind) const override { return valid[kind]; }
        void setValid(int kind, bool value) override { valid[kind] = value; }
        QString folder;
        int64_t id = 4;
        bool unchanged = true;
        QString names[4];
        bool valid[4] = {};
    };
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string()) + "/";
    // A single letter is no readable cache file, so the validity check below can depend only on
    // the file being there, not on its contents.
    TestSupport::writeFile(dir.file("song.ab12cd.4.pc.bin"), "x");
    Fixture f(silence(0.5), 1);
    EXPECT_EQ(f.cache.cacheKind(), 2);

    struct Case {
        const char* what;
        std::function<void(Entry&)> change;
        bool valid;
    };
    // An entry is valid only if all conditions hold together, so each failing case breaks just one
    // of them. File number 0 is an ordinary number; only a negative one means unknown.
    const Case cases[] = {
        { "everything in place", [](Entry&) {}, true },
        { "file number unknown", [](Entry& e) { e.id = -1; }, false },
        { "file number 0", [](Entry& e) { e.id = 0; }, true },
        { "source changed", [](Entry& e) { e.unchanged = false; }, false },
        { "pitch file not marked valid", [](Entry& e) { e.valid[2] = false; }, false },
        { "no pitch file name", [](Entry& e) { e.names[2].clear(); }, false },
        { "pitch file missing", [](Entry& e) { e.names[2] = "song.zz99zz.4.pc.bin"; }, false },
        { "no folder", [](Entry& e) { e.folder.clear(); }, false },
    };
    for (const Case& c : cases) {
        Entry entry;
        entry.folder = folder;
        entry.names[2] = "song.ab12cd.4.pc.bin";
        entry.valid[2] = true;
        c.change(entry);
        EXPECT_EQ(f.cache.isCacheValid(entry), c.valid) << c.what;
        // The path is simply folder and name joined, whether or not the file exists. Without a
        // folder it is empty, so a bare name is not looked up in the working directory.
        EXPECT_EQ(
            f.cache.cacheFilePath(entry), entry.folder.isEmpty() ? QString() : entry.folder + entry.names[2])
            << c.what;
    }

    Entry entry;
    // Only the mark of the cache's own kind, 2, may change; kind 1 stays as it was.
    f.cache.setCacheValid(entry, true);
    EXPECT_TRUE(entry.valid[2]);
    EXPECT_FALSE(entry.valid[1]);
    f.cache.setCacheValid(entry, false);
    EXPECT_FALSE(entry.valid[2]);

    bool deferred = false;
    // generate only starts the work. It reports success and sets deferred to tell the caller that
    // the result comes later, through the finish signal.
    EXPECT_TRUE(f.cache.generate(&deferred, nullptr));
    EXPECT_TRUE(deferred);
    EXPECT_EQ(f.started, 1);
    EXPECT_TRUE(f.runToEnd());
}
