#include "PitchTrackWait.h"
#include "SessionFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Session/Document/FileSessionImplementation.h"

#include <sndfile.h>

namespace {

constexpr int kRate = 44100;

class DocumentPitchCacheTest : public SessionTest {
protected:
    SessionHandle* openTone(int frames)
    {
        const auto path = temp.file("tone.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate, frames);
        return open(path);
    }
    static PitchCache& cacheOf(SessionHandle& window)
    {
        PitchCache& cache = window.document().pitchCache();
        // The track the document started on opening is done first.
        EXPECT_TRUE(waitForPitchUpdate(cache));
        cache.setUp(Options::AnalyzerData(), Options::VibratoDisplaySettings(), true);
        return cache;
    }
};

} // namespace

TEST_F(DocumentPitchCacheTest, ThePitchTrackFollowsTheDocumentsAudio)
{
    SessionHandle* window = openTone(kRate / 2);
    ASSERT_NE(window, nullptr);
    PitchCache& cache = cacheOf(*window);
    ASSERT_TRUE(cache.recalculate(false, false));
    EXPECT_NEAR(cache.pitchAt(kRate / 4), 440.0, 440.0 * 0.02);
    // Past the end of the audio there is none.
    EXPECT_EQ(cache.pitchAt(kRate * 2), 0.0);
}

TEST_F(DocumentPitchCacheTest, ClosingTheDocumentDuringAnUpdateEndsIt)
{
    SessionHandle* window = openTone(kRate * 4);
    ASSERT_NE(window, nullptr);
    PitchCache& cache = cacheOf(*window);
    int started = 0;
    int finished = 0;
    QObject::connect(&cache, &PitchCache::updateStarted, [&] { ++started; });
    QObject::connect(&cache, &PitchCache::updateFinished, [&] { ++finished; });
    cache.recalculate(false, true);
    ASSERT_EQ(started, 1);
    // The workers read the store, which the document empties as it goes: they stop first.
    engine.closeSession(window);
    EXPECT_EQ(finished, 1);
}
