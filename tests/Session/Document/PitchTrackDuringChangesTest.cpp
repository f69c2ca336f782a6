#include "PitchTrackWait.h"
#include "SessionFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
// Long enough that the track is still being computed when the change comes right after opening.
constexpr int kHalf = 15 * kRate;

class PitchTrackDuringChangesTest : public SessionTest {
protected:
    // Fifteen seconds of 330 Hz, then fifteen of 550 Hz.
    SessionHandle* openTwoTones()
    {
        std::vector<float> samples = TestSupport::sine(330.0, kRate, kHalf, 0.5);
        const std::vector<float> second = TestSupport::sine(550.0, kRate, kHalf, 0.5);
        samples.insert(samples.end(), second.begin(), second.end());
        const auto path = temp.file("tones.wav");
        TestSupport::writeWav(path, samples, 1, kRate, TestSupport::SampleFormat::Pcm16);
        return open(path);
    }
};

} // namespace

// The workers start when the file opens; each change comes while they read the document, and the
// track then shows the document as it is after the change.
TEST_F(PitchTrackDuringChangesTest, ChangesWhileTheTrackComputesLeaveTheTrackOfTheNewAudio)
{
    const auto take = temp.file("take.wav");
    TestSupport::writeWav(take, TestSupport::sine(440.0, kRate, 2 * kRate, 0.5), 1, kRate,
        TestSupport::SampleFormat::Pcm16);
    struct Case {
        const char* name;
        std::function<void(SessionHandle&)> change;
        std::vector<PitchProbe> after;
    };
    const std::vector<Case> cases {
        { "delete the first tone",
            [](SessionHandle& window) {
                window.viewData().timeLine().setSelection(FrameRange(0, kHalf), 0, 0);
                window.document().deleteSelection(window.viewData());
            },
            { { kRate, 550.0 }, { kHalf - kRate, 550.0 } } },
        { "insert silence before the second tone",
            [](SessionHandle& window) {
                window.viewData().timeLine().setPlaybackCursor(kHalf, false);
                window.document().insertSilence(window.viewData(), 1.0);
            },
            { { kRate, 330.0 }, { kHalf + kRate / 2, 0.0 }, { kHalf + 3 * kRate, 550.0 } } },
        { "save into a new file",
            [this](SessionHandle& window) {
                ASSERT_TRUE(window.saveFile(temp.file("saved.wav").string(), nullptr, false));
            },
            { { kRate, 330.0 }, { kHalf + kRate, 550.0 } } },
        { "add a take, which becomes the track the pitch follows",
            [&take](SessionHandle& window) { ASSERT_TRUE(window.addTake(take.string(), nullptr)); },
            { { kRate, 440.0 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionHandle* window = openTwoTones();
        ASSERT_NE(window, nullptr);
        PitchCache& cache = window->document().pitchCache();
        c.change(*window);
        EXPECT_TRUE(runEventsUntil([&] { return matches(cache, c.after); })) << describe(cache, c.after);
        ASSERT_TRUE(settle(cache));
        EXPECT_TRUE(matches(cache, c.after)) << describe(cache, c.after);
        engine.closeSession(window);
    }
}

// Closing the document while its workers read it stops and waits for them before the track, the
// pitch source and the stores go.
TEST_F(PitchTrackDuringChangesTest, ClosingWhileTheTrackComputesStopsTheWorkersFirst)
{
    for (int round = 0; round < 3; ++round) {
        SessionHandle* window = openTwoTones();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->document().pitchCache().isUpdating());
        engine.closeSession(window);
    }
}
