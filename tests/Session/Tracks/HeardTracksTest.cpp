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
#include <functional>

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

TEST_F(HeardTracksTest, AChangeInPlaceWhilePlayingFadesOutAndInWithoutAStep)
{
    // What the document changes in its sources while they are read: the old sound fades out to
    // silence before the change and the new one in after it, as for a switched lane.
    struct Case {
        const char* name;
        // Before playing, and while it plays.
        std::function<void(SessionHandle&)> prepare;
        std::function<void(SessionHandle&)> change;
    };
    const auto addBand = [this](SessionHandle& window, double hertz) {
        filters(window).addFilter(float(hertz - 100.0), float(hertz + 100.0));
        engine.notifyFiltersChanged();
    };
    const Case cases[] = {
        { "the reference placed anew", [](SessionHandle&) {},
            [](SessionHandle& window) {
                ASSERT_TRUE(window.document().setStreamPlacements({ { 2, kPlacement + kRate / 7 } }));
            } },
        { "a band added to the filter", [&](SessionHandle& window) { addBand(window, kTakeHz); },
            [&](SessionHandle& window) { addBand(window, kReferenceHz); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionHandle* window = openTwoTracks();
        ASSERT_NE(window, nullptr);
        window->document().setActiveTrackBits(3);
        c.prepare(*window);
        engine.setCursorPosition(0, false, false, false);
        engine.startPlayback(false);
        std::vector<float> heard = audio->player->pull(kRate / 2, 1);
        const size_t changedAt = heard.size();
        c.change(*window);
        const std::vector<float> after = audio->player->pull(kRate / 2, 1);
        heard.insert(heard.end(), after.begin(), after.end());
        EXPECT_FALSE(engine.isIdle()) << "playback stopped";
        engine.stopRecordingAndPlayback(false);
        const auto largestStep = [&](size_t from, size_t to) {
            float step = 0.0f;
            for (size_t i = std::max<size_t>(from, 1); i < to; ++i)
                step = std::max(step, std::fabs(heard[i] - heard[i - 1]));
            return step;
        };
        EXPECT_LE(largestStep(changedAt - 10, heard.size()), 1.1f * largestStep(0, changedAt));
        // The old sound fades out over the fade length from where it was, then the new one fades
        // in: the one stretch of silence is where they meet.
        size_t longest = 0;
        size_t longestEnd = 0;
        for (size_t i = changedAt, run = 0; i < changedAt + 2 * kFade; ++i) {
            run = std::fabs(heard[i]) < 1e-3f ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                longestEnd = i + 1;
            }
        }
        EXPECT_GE(longest, 10u);
        EXPECT_LE(longestEnd - longest, size_t(changedAt + kFade)) << "no fade-out of 50 ms";
        EXPECT_GE(longestEnd, size_t(changedAt + kFade)) << "no fade-out of 50 ms";
    }
}
