// A singer adds an 8 s take to an 11 s recording with remote track.add (no alignment: the take
// becomes the first track) and moves the take 700 ms earlier with Adjust Track Offsets, so that
// the recording, the second track, starts 0.7 s after the take and ends at 11.7 s. Reverse, Fade
// In and Fade Out with nothing selected, or with a selection from 6 s to 10 s that reaches past
// the take's end, change the take's own audio only: File > Export Audio of the edited document
// holds, sample for sample as libsndfile reads it, the take with the range that its audio covers
// reversed or faded, and silence after it to 11.7 s; the recording keeps every sample; Undo gives
// the take back and Redo the changed one.
#include "PlacedTakeProgramTest.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace {

enum class Kind { Reverse, FadeIn, FadeOut };

struct Transform {
    const char* name;
    const char* action;
    Kind kind;
    double selectionStart; // seconds; equal to the end: nothing selected
    double selectionEnd;
};

void PrintTo(const Transform& transform, std::ostream* out)
{
    *out << transform.name;
}

constexpr double kTakeSeconds = 8.0;
constexpr double kRecordingSeconds = 11.0;
constexpr int kRecordingLaterMs = 700;

class FirstTrackTransform : public PlacedTakeProgramTest, public testing::WithParamInterface<Transform> {
protected:
    void SetUp() override
    {
        PlacedTakeProgramTest::SetUp();
        // Export Audio writes the edited document, whole, as 16-bit WAV.
        writeUserSettings("  <AudioExport format=\"0\" contentMode=\"0\" range=\"2\" bitDepth=\"16\" />\n");
    }

    // The frames [start, end) of the take as the transform leaves them.
    static void transformed(std::vector<float>& take, Kind kind, int32_t start, int32_t end)
    {
        if (kind == Kind::Reverse) {
            std::reverse(take.begin() + start, take.begin() + end);
            return;
        }
        const int64_t length = end - start;
        for (int64_t i = 0; i < length; ++i) {
            const int64_t k = kind == Kind::FadeIn ? i + length : i;
            const double gain
                = 0.5 * (1.0 + std::cos(2.0 * std::numbers::pi * double(k) / double(2 * length - 1)));
            take[size_t(start + i)] *= float(gain);
        }
    }
};

TEST_P(FirstTrackTransform, ChangesTheFirstTracksOwnAudioOnly)
{
    const Transform& transform = GetParam();
    const std::string recordingPath = writeRecording(
        "recording.wav", TestSupport::whiteNoise(size_t(frameAt(kRecordingSeconds)), 0.3, 5));
    const std::string takePath
        = writeRecording("take.wav", TestSupport::whiteNoise(size_t(frameAt(kTakeSeconds)), 0.4, 9));
    // As written, at the files' 16-bit steps.
    const std::vector<float> recording = TestSupport::readSound(recordingPath).samples;
    const std::vector<float> take = TestSupport::readSound(takePath).samples;
    ASSERT_NO_FATAL_FAILURE(startWithAddedTake(recordingPath, takePath));
    ASSERT_NO_FATAL_FAILURE(moveFirstTrackEarlier(kRecordingLaterMs));

    // The document ends with the recording, 0.7 s after its start.
    const size_t documentFrames = size_t(frameAt(kRecordingSeconds + kRecordingLaterMs / 1000.0));
    const std::vector<float> before = exportedAudio("placed.wav");
    ASSERT_EQ(difference(before, take), "") << "the take does not start the document";
    ASSERT_EQ(before.size(), documentFrames) << "the document does not end with the recording";

    if (transform.selectionEnd > transform.selectionStart) {
        ASSERT_FALSE(
            remote
                .result("selection.set",
                    { { "startSec", transform.selectionStart }, { "endSec", transform.selectionEnd } })
                .isEmpty())
            << remote.lastReply();
    } else {
        ASSERT_FALSE(remote.result("selection.clear").isEmpty()) << remote.lastReply();
    }
    ASSERT_TRUE(triggerAction(transform.action));

    // The part of the range that the take covers changes; the take keeps its length.
    std::vector<float> changed = take;
    const int32_t start
        = transform.selectionEnd > transform.selectionStart ? frameAt(transform.selectionStart) : 0;
    transformed(changed, transform.kind, start, int32_t(take.size()));
    EXPECT_EQ(difference(exportedAudio("changed.wav"), changed), "") << transform.name;
    const std::vector<float> second = savedSecondTrack("changed");
    EXPECT_EQ(second.size(), recording.size());
    EXPECT_EQ(difference(second, recording), "") << "the second track changed";

    ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
    EXPECT_EQ(difference(exportedAudio("undone.wav"), take), "") << "undo";
    ASSERT_TRUE(triggerAction("ID_EDIT_REDO"));
    EXPECT_EQ(difference(exportedAudio("redone.wav"), changed), "") << "redo";
}

INSTANTIATE_TEST_SUITE_P(, FirstTrackTransform,
    testing::Values(Transform { "ReverseWithNothingSelected", "ID_EDIT_REVERSE", Kind::Reverse, 0.0, 0.0 },
        Transform { "ReversePastTheTakesEnd", "ID_EDIT_REVERSE", Kind::Reverse, 6.0, 10.0 },
        Transform { "FadeInWithNothingSelected", "ID_EDIT_FADEIN", Kind::FadeIn, 0.0, 0.0 },
        Transform { "FadeInPastTheTakesEnd", "ID_EDIT_FADEIN", Kind::FadeIn, 6.0, 10.0 },
        Transform { "FadeOutWithNothingSelected", "ID_EDIT_FADEOUT", Kind::FadeOut, 0.0, 0.0 },
        Transform { "FadeOutPastTheTakesEnd", "ID_EDIT_FADEOUT", Kind::FadeOut, 6.0, 10.0 }),
    [](const testing::TestParamInfo<Transform>& info) { return std::string(info.param.name); });

} // namespace
