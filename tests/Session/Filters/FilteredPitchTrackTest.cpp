/*
 * Checks that the pitch track is computed from the filtered audio while a filter is on, and from
 * the plain audio once it is off. The tone's pitch is 220 Hz until a band removes its fundamental
 * and leaves 880 Hz, so the probes tell which audio was read. The tests switch, move and edit
 * under the filter, read FilteredPitchSource alone at its borders, and check that the cache file
 * on disk never takes the filtered track.
 */
#include "FilterPitchFixture.h"

#include "../../AudioFiles/Cache/MemoryCacheDB.h"

#include "Audio/Playback/PlaybackDataSource.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Session/Filters/FilteredPitchSource.h"

namespace {

constexpr int kRate = FilterPitchTest::kRate;
constexpr int32_t kFrames = kRate;

// 220 Hz with its fourth harmonic: its pitch is 220 Hz; without the fundamental region 880 Hz.
std::vector<float> lowAndHighTone()
{
    return TestSupport::harmonics(220.0, kRate, kFrames, { 0.4, 0.0, 0.0, 0.3 });
}

// The band from 150 to 400 Hz holds the 220 Hz partial and leaves the one at 880 Hz alone. The
// list is changed directly, so the engine has to be told before the documents take the band up.
void cutFundamental(AppEngine& engine, FrequencyFilterData& filters)
{
    filters.addFilter(150.0f, 400.0f);
    engine.notifyFiltersChanged();
}

} // namespace

TEST_F(FilterPitchTest, ThePitchTrackFollowsTheFilteredAudioWhileTheFilterIsOn)
{
    struct Case {
        const char* name;
        FrameRange selection; // the filter's range; empty: all of the document
        std::vector<Probe> filtered;
    };
    // The probes lie at frames 11025 and 33075, one in each half. With the second half selected
    // the filter covers frames 22050 to 44100, so the first probe must stay at 220 Hz while the
    // second rises to 880 Hz.
    const int32_t quarter = kFrames / 4;
    const Case cases[] = {
        { "whole document", FrameRange(), { { quarter, 880.0 }, { 3 * quarter, 880.0 } } },
        { "second half selected", FrameRange(kFrames / 2, kFrames), { { quarter, 220.0 }, { 3 * quarter, 880.0 } } },
    };
    const std::vector<Probe> unfiltered { { quarter, 220.0 }, { 3 * quarter, 220.0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionHandle* window = openSamples("tones.wav", lowAndHighTone());
        ASSERT_NE(window, nullptr);
        PitchCache& cache = window->document().pitchCache();
        ASSERT_TRUE(settlesAt(cache, unfiltered)) << describe(cache, unfiltered);
        // Taken after the track has settled, so it is the count of a finished track and can be
        // compared with the filtered one.
        const int32_t slices = cache.sliceCount();

        window->setSelection(c.selection);
        cutFundamental(engine, filters(*window));
        ASSERT_TRUE(window->document().hasFilteredSource());
        EXPECT_TRUE(settlesAt(cache, c.filtered)) << describe(cache, c.filtered);
        EXPECT_EQ(cache.sliceCount(), slices) << "the filtered track keeps the document's length";

        // Switched off: the track is the unfiltered one again.
        filters(*window).active = false;
        engine.notifyFiltersChanged();
        ASSERT_FALSE(window->document().hasFilteredSource());
        EXPECT_TRUE(settlesAt(cache, unfiltered)) << describe(cache, unfiltered);
        engine.closeSession(window);
    }
}

TEST_F(FilterPitchTest, MovingABandComputesThePitchTrackAgain)
{
    SessionHandle* window = openSamples("tones.wav", lowAndHighTone());
    ASSERT_NE(window, nullptr);
    PitchCache& cache = window->document().pitchCache();
    const std::vector<Probe> low { { kFrames / 2, 220.0 } };
    ASSERT_TRUE(settlesAt(cache, low)) << describe(cache, low);

    // A band away from both partials changes nothing; over the fundamental it leaves the partial above.
    filters(*window).addFilter(2000.0f, 3000.0f);
    engine.notifyFiltersChanged();
    EXPECT_TRUE(settlesAt(cache, low)) << describe(cache, low);
    // The same band is moved in place: the list still holds one band and the filter stays on, so
    // only the changed edges can tell that the track is out of date.
    filters(*window).filters.front().lowerFrequency = 150.0f;
    filters(*window).filters.front().upperFrequency = 400.0f;
    engine.notifyFiltersChanged();
    const std::vector<Probe> high { { kFrames / 2, 880.0 } };
    EXPECT_TRUE(settlesAt(cache, high)) << describe(cache, high);
    engine.closeSession(window);
}

TEST_F(FilterPitchTest, AnEditWhileFilteredKeepsTheTrackFiltered)
{
    SessionHandle* window = openSamples("tones.wav", lowAndHighTone());
    ASSERT_NE(window, nullptr);
    PitchCache& cache = window->document().pitchCache();
    ASSERT_TRUE(settle(cache));
    cutFundamental(engine, filters(*window));
    const std::vector<Probe> high { { kFrames / 4, 880.0 } };
    ASSERT_TRUE(settlesAt(cache, high)) << describe(cache, high);

    // The first half goes: what was the second half is still read through the filter.
    window->setSelection(FrameRange(0, kFrames / 2));
    window->deleteSelection();
    // The selection is also the filter's range, so it is cleared to filter all that is left. The
    // probe at frame 11025 now falls on what was frame 33075 before the first 22050 frames were
    // deleted.
    window->setSelection(FrameRange());
    ASSERT_TRUE(window->document().hasFilteredSource());
    EXPECT_TRUE(settlesAt(cache, high)) << describe(cache, high);
    engine.closeSession(window);
}

TEST(FilteredPitchSourceTest, ReadsTheFilteredFramesInsideTheTrackAndSilenceOutside)
{
    // Frame i of the "filtered" source holds i + 1 as far as it reaches; the track is longer.
    struct Ramp : PlaybackDataSource {
        int32_t getLength() const override { return length; }
        int getNumChannels() const override { return 1; }
        int getSampleRate() const override { return rate; }
        // Does no clipping of its own: a negative start fails the test, and frames past the length
        // still follow the ramp. Cutting a request to the track's borders is thus left to the
        // source under test.
        void read(float* destination, int32_t start, int32_t count, bool, bool) const override
        {
            ASSERT_GE(start, 0);
            for (int32_t i = 0; i < count; ++i)
                destination[i] = float(start + i + 1);
        }
        bool readNext(float*, int, int32_t&) override { return false; }
        int32_t length = 0;
        int rate = 0;
    };
    // The two differ in length and rate to show which one counts: the source must report the
    // track's 100 frames and 16000 Hz. Frames 90 to 99, past the filtered length, are still
    // expected to hold 91 to 100.
    Ramp filtered;
    filtered.length = 90;
    filtered.rate = 8000;
    Ramp track;
    track.length = 100;
    track.rate = 16000;
    const FilteredPitchSource source(filtered, track);
    EXPECT_EQ(source.getLength(), 100);
    EXPECT_EQ(source.getSampleRate(), 16000);

    struct Case {
        int32_t start;
        int32_t count;
    };
    // Requests before, across, inside and after the track. From -5, ten frames give five zeros and
    // then 1 to 5; from 95, ten give 96 to 100 and then five zeros; from -10, 130 frames cross
    // both borders. The last asks for nothing and must write nothing.
    const Case cases[] = { { -50, 20 }, { -5, 10 }, { 0, 100 }, { 95, 10 }, { 120, 5 }, { -10, 130 }, { 3, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.count));
        // One guard value past the asked frames.
        std::vector<float> out(size_t(c.count) + 1, -1.0f);
        // The buffer starts at -1, which is neither silence nor a ramp value, so a frame left
        // unwritten shows as well as one written too far.
        source.readFirstChannel(out.data(), c.start, c.count);
        for (int32_t i = 0; i < c.count; ++i) {
            const int32_t frame = c.start + i;
            EXPECT_EQ(out[size_t(i)], frame >= 0 && frame < 100 ? float(frame + 1) : 0.0f) << frame;
        }
        EXPECT_EQ(out.back(), -1.0f);
    }
}

TEST_F(FilterPitchTest, ACacheFileIsWrittenOnlyForTheUnfilteredTrack)
{
    // Declared before the folder, which is given its address, so that it is destroyed after it.
    MemoryCacheDB database;
    AudioCacheFolder folder { nullptr, &database };
    const auto cacheRoot = temp.file("pitch-cache");
    folder.setParentFolder(QString::fromStdString(cacheRoot.string()));
    // A copy keeps the slider maker that filters() relies on and adds the cache to this test's
    // windows alone.
    SessionEnvironment withCache = environment;
    withCache.cacheFolder = &folder;
    withCache.cacheDatabase = &database;
    const auto path = temp.file("tones.wav");
    TestSupport::writeWav(path, lowAndHighTone(), 1, kRate, TestSupport::SampleFormat::Float32);
    const auto cacheFiles = [&] { return pitchCacheFiles(cacheRoot); };
    const std::vector<Probe> low { { kFrames / 2, 220.0 } };
    const std::vector<Probe> high { { kFrames / 2, 880.0 } };
    {
        SessionHandle window(engine, withCache, nullptr);
        ASSERT_TRUE(window.openFile(path.string(), nullptr));
        PitchCache& cache = window.document().pitchCache();
        ASSERT_TRUE(settlesAt(cache, low)) << describe(cache, low);
        // The file may appear later than the finished track, so it is waited for. It is then
        // removed, and whatever is found after the filter goes on must have been written with the
        // filter on.
        ASSERT_TRUE(runEventsUntil([&] { return !cacheFiles().empty(); }));
        for (const auto& file : cacheFiles())
            std::filesystem::remove(file);

        cutFundamental(engine, filters(window));
        window.document().updateFrequencyFilters(window);
        ASSERT_TRUE(window.document().hasFilteredSource());
        ASSERT_TRUE(settlesAt(cache, high)) << describe(cache, high);
        window.saveCacheFiles();
        EXPECT_TRUE(cacheFiles().empty()) << "the filtered track is not the file's";
    }
    // A new document starts with an empty filter list, so 220 Hz is right here; a filtered track
    // kept in the cache would show as 880 Hz.
    SessionHandle reopened(engine, withCache, nullptr);
    ASSERT_TRUE(reopened.openFile(path.string(), nullptr));
    PitchCache& cache = reopened.document().pitchCache();
    EXPECT_TRUE(settlesAt(cache, low)) << describe(cache, low);
}
