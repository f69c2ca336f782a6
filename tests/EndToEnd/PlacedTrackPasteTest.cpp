// A singer records 20 s, adds an 18 s take with remote track.add (no alignment: the take becomes
// the first track) and, for some cases, moves the take 500 ms later with Adjust Track Offsets
// ("Later"). Copy of 3 to 4 s, then Paste over 12 to 12.5 s or at the cursor (at 8 s, in the
// take's lead-in, past the take's end): File > Export Audio of the edited document holds exactly
// the copied frames where the paste landed, sample for sample as libsndfile reads them, with the
// take's lead-in before it; Undo gives the document before the paste back and Redo the pasted
// one; the recording, the second track, keeps every sample.
#include "PlacedTakeProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <ostream>

namespace {

struct Paste {
    const char* name;
    int32_t leadIn; // frames the take is moved later
    double replacedStart; // seconds
    double replacedEnd; // the same as the start: a paste at the cursor
};

void PrintTo(const Paste& paste, std::ostream* out)
{
    *out << paste.name;
}

class PlacedTrackPaste : public PlacedTakeProgramTest, public testing::WithParamInterface<Paste> {
protected:
    void SetUp() override
    {
        PlacedTakeProgramTest::SetUp();
        // Export Audio writes the edited document, whole, as 16-bit WAV.
        writeUserSettings("  <AudioExport format=\"0\" contentMode=\"0\" range=\"2\" bitDepth=\"16\" />\n");
    }

    testing::AssertionResult select(double startSec, double endSec)
    {
        if (remote.result("selection.set", { { "startSec", startSec }, { "endSec", endSec } }).isEmpty())
            return testing::AssertionFailure() << remote.lastReply();
        return testing::AssertionSuccess();
    }
};

TEST_P(PlacedTrackPaste, InsertsExactlyTheCopiedFramesAndUndoesAndRedoesThem)
{
    const Paste& paste = GetParam();
    const std::string recordingPath
        = writeRecording("recording.wav", TestSupport::whiteNoise(size_t(20 * kRate), 0.3, 5));
    const std::string takePath
        = writeRecording("take.wav", TestSupport::whiteNoise(size_t(18 * kRate), 0.4, 9));
    // As written, at the files' 16-bit steps.
    const std::vector<float> recording = TestSupport::readSound(recordingPath).samples;
    const std::vector<float> take = TestSupport::readSound(takePath).samples;
    ASSERT_NO_FATAL_FAILURE(startWithAddedTake(recordingPath, takePath));
    if (paste.leadIn > 0)
        ASSERT_NO_FATAL_FAILURE(moveFirstTrackLater(paste.leadIn * 1000 / kRate));

    // The document: the take after its lead-in.
    std::vector<float> before(size_t(paste.leadIn), 0.0f);
    before.insert(before.end(), take.begin(), take.end());
    ASSERT_EQ(difference(exportedAudio("placed.wav"), before), "") << "the take is not where it was placed";

    ASSERT_TRUE(select(3.0, 4.0));
    ASSERT_TRUE(triggerAction("ID_EDIT_COPY"));
    const int32_t at = frameAt(paste.replacedStart);
    if (paste.replacedEnd > paste.replacedStart) {
        ASSERT_TRUE(select(paste.replacedStart, paste.replacedEnd));
    } else {
        ASSERT_FALSE(remote.result("selection.clear").isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", paste.replacedStart } }).isEmpty())
            << remote.lastReply();
    }
    ASSERT_TRUE(triggerAction("ID_EDIT_PASTE"));
    std::vector<float> pasted = before;
    // Past the take's end the copy lands at the cursor, after silence.
    if (size_t(at) > pasted.size())
        pasted.resize(size_t(at), 0.0f);
    pasted.erase(pasted.begin() + at, pasted.begin() + frameAt(paste.replacedEnd));
    pasted.insert(pasted.begin() + at, before.begin() + frameAt(3.0), before.begin() + frameAt(4.0));

    EXPECT_EQ(difference(exportedAudio("pasted.wav"), pasted), "") << "the paste";
    const std::vector<float> second = savedSecondTrack("pasted");
    EXPECT_EQ(difference(second, recording), "") << "the paste changed the second track";
    EXPECT_EQ(second.size(), recording.size());

    ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
    EXPECT_EQ(difference(exportedAudio("undone.wav"), before), "") << "undo";
    ASSERT_TRUE(triggerAction("ID_EDIT_REDO"));
    EXPECT_EQ(difference(exportedAudio("redone.wav"), pasted), "") << "redo";
}

constexpr int32_t kHalfSecond = PlacedTakeProgramTest::kRate / 2;

INSTANTIATE_TEST_SUITE_P(, PlacedTrackPaste,
    testing::Values(Paste { "OverASelectionAtZero", 0, 12.0, 12.5 },
        Paste { "AtTheCursorAtZero", 0, 8.0, 8.0 },
        Paste { "OverASelectionBehindALeadIn", kHalfSecond, 12.0, 12.5 },
        Paste { "AtTheCursorBehindALeadIn", kHalfSecond, 8.0, 8.0 },
        Paste { "AtTheCursorInTheLeadIn", kHalfSecond, 0.2, 0.2 },
        Paste { "AtTheCursorPastTheTakesEnd", kHalfSecond, 19.0, 19.0 }),
    [](const testing::TestParamInfo<Paste>& info) { return std::string(info.param.name); });

} // namespace
