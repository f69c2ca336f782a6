// What the engine's player streams for a document of two tracks: the tracks that are active, each
// at its placement, summed; a change of the active tracks or of the filter while playing is heard
// without a stop.
#include "PulledPlayback.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <cmath>

namespace {

using TestSupport::toneLevelDb;

using TestSupport::SampleFormat;

constexpr int kRate = 16000;
constexpr int32_t kFrames = 3 * kRate;
// The reference sits this much later on the time line than the take.
constexpr int32_t kPlacement = kRate * 3 / 10;
// Playback's fades: 50 ms each, a fade-out and a fade-in around a change.
constexpr int32_t kFade = kRate / 20;
constexpr double kTakeHz = 300.0;
constexpr double kReferenceHz = 500.0;

class HeardTracksTest : public PulledPlaybackTest {
protected:
    HeardTracksTest() { engine.getOptions().fadeInOutTimeMs2 = 1000 * kFade / kRate; }

    // The reference opened, the take added as track 0, the reference placed later.
    SessionHandle* openTwoTracks()
    {
        take = TestSupport::sine(kTakeHz, kRate, kFrames, 0.3);
        reference = TestSupport::sine(kReferenceHz, kRate, kFrames, 0.2);
        const auto referencePath = temp.file("reference.wav");
        const auto takePath = temp.file("take.wav");
        TestSupport::writeWav(referencePath, reference, 1, kRate, SampleFormat::Float32);
        TestSupport::writeWav(takePath, take, 1, kRate, SampleFormat::Float32);
        SessionHandle* window = openFileInNewWindow(engine, referencePath.string(), nullptr);
        if (!window || !window->addTake(takePath.string(), nullptr))
            return nullptr;
        if (!window->document().setStreamPlacements({ { 2, kPlacement } }))
            return nullptr;
        return window;
    }

    // The sum of the active tracks at a frame of the time line.
    float expected(uint32_t active, int32_t frame) const
    {
        float sum = 0.0f;
        if ((active & 1u) && frame < kFrames)
            sum += take[size_t(frame)];
        const int32_t inReference = frame - kPlacement;
        if ((active & 2u) && inReference >= 0 && inReference < kFrames)
            sum += reference[size_t(inReference)];
        return sum;
    }

    // Where heard, pulled from the stream's frame `from` on, differs from the active tracks' sum,
    // skipping the first `skip` frames (fades); -1 when nowhere.
    int32_t firstDifference(
        const std::vector<float>& heard, int32_t from, uint32_t active, int32_t skip) const
    {
        for (int32_t i = skip; i < int32_t(heard.size()); ++i) {
            if (std::fabs(heard[size_t(i)] - expected(active, from + i)) > 1e-6f)
                return i;
        }
        return -1;
    }

    std::vector<float> take;
    std::vector<float> reference;
};

} // namespace

TEST_F(HeardTracksTest, ThePlayerStreamsTheActiveTracksAtTheirPlacements)
{
    struct Case {
        const char* name;
        uint32_t active;
    };
    const Case cases[] = { { "the take alone", 1u }, { "both tracks", 3u }, { "the reference alone", 2u } };
    SessionHandle* window = openTwoTracks();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->document().trackCount(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->document().setActiveTrackBits(c.active);
        ASSERT_EQ(window->document().activeTrackBits(), c.active);
        engine.setCursorPosition(0, false, false, false);
        engine.startPlayback(false);
        const std::vector<float> heard = audio->player->pull(kRate, 1);
        engine.stopRecordingAndPlayback(false);
        ASSERT_EQ(heard.size(), size_t(kRate));
        EXPECT_EQ(firstDifference(heard, 0, c.active, kFade), -1);
    }
}

TEST_F(HeardTracksTest, ATrackSwitchedWhilePlayingIsHeardAfterTheFadesWithoutAStop)
{
    SessionHandle* window = openTwoTracks();
    ASSERT_NE(window, nullptr);
    engine.setCursorPosition(0, false, false, false);
    engine.startPlayback(false);
    int32_t position = 0;
    const auto pull = [&](int32_t frames) {
        std::vector<float> heard = audio->player->pull(frames, 1);
        position += frames;
        return heard;
    };
    pull(kRate / 2);
    // On, solo, back to the take alone: the source the player read goes each time.
    for (const uint32_t active : { 3u, 2u, 1u, 3u }) {
        SCOPED_TRACE(active);
        const int32_t from = position;
        window->document().setActiveTrackBits(active);
        const std::vector<float> heard = pull(kRate / 4);
        EXPECT_FALSE(engine.isIdle()) << "playback stopped";
        EXPECT_EQ(firstDifference(heard, from, active, 2 * kFade), -1);
    }
    engine.stopRecordingAndPlayback(false);
}

TEST_F(HeardTracksTest, AFilterOnTheTakeWhileBothPlayFiltersTheTakeAlone)
{
    SessionHandle* window = openTwoTracks();
    ASSERT_NE(window, nullptr);
    window->document().setActiveTrackBits(3);
    engine.setCursorPosition(0, false, false, false);
    engine.startPlayback(false);
    audio->player->pull(kRate / 2, 1);
    filters(*window).addFilter(float(kTakeHz - 100.0), float(kTakeHz + 100.0));
    engine.notifyFiltersChanged();
    ASSERT_TRUE(window->document().hasFilteredSource());
    const std::vector<float> heard = audio->player->pull(kRate, 1);
    EXPECT_FALSE(engine.isIdle()) << "playback stopped";
    engine.stopRecordingAndPlayback(false);
    const size_t first = kRate / 4;
    const size_t count = kRate / 2;
    EXPECT_LT(toneLevelDb(heard, kTakeHz, kRate, first, count),
        toneLevelDb(take, kTakeHz, kRate, first, count) - 40.0);
    EXPECT_NEAR(toneLevelDb(heard, kReferenceHz, kRate, first, count),
        toneLevelDb(reference, kReferenceHz, kRate, first, count), 1.0);
}
