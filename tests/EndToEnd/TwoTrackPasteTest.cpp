// On a document of two tracks (a file and a take added to it, which becomes the first track), a
// paste over a selection and a paste at the cursor change the first track only: the second track,
// the file, keeps every sample, as a project save writes it and libsndfile reads it back.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

#include <cmath>

namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 8 * kRate;

struct Paste {
    const char* name;
    double replacedStart; // seconds
    double replacedEnd; // the same as the start: a paste at the cursor
};

void PrintTo(const Paste& paste, std::ostream* out)
{
    *out << paste.name;
}

// The first sample where the two differ by more than a 16-bit step, or -1; -2 for other lengths.
long firstDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    if (a.size() != b.size())
        return -2;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::fabs(a[i] - b[i]) > 1.5f / 32768.0f)
            return long(i);
    }
    return -1;
}

class TwoTrackPaste : public RemoteProgramTest, public testing::WithParamInterface<Paste> {
protected:
    double duration() { return remote.result("session.get").value("durationSec").toDouble(); }
};

TEST_P(TwoTrackPaste, TheSecondTrackKeepsEverySample)
{
    const Paste& paste = GetParam();
    const std::vector<float> voice = TestSupport::sine(220.0, kRate, kFrames, 0.4);
    const std::string voicePath = writeRecording("voice.wav", voice);
    const std::string takePath = writeRecording("take.wav", TestSupport::sine(660.0, kRate, kFrames, 0.3));
    ASSERT_NO_FATAL_FAILURE(startWithAddedTake(voicePath, takePath));
    ASSERT_EQ(firstDifference(savedSecondTrack("added"), voice), -1) << "the file is not the second track";

    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.5 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(triggerAction("ID_EDIT_COPY"));
    if (paste.replacedEnd > paste.replacedStart) {
        ASSERT_FALSE(remote
                         .result("selection.set",
                             { { "startSec", paste.replacedStart }, { "endSec", paste.replacedEnd } })
                         .isEmpty())
            << remote.lastReply();
    } else {
        ASSERT_FALSE(remote.result("selection.clear").isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("transport.seek", { { "sec", paste.replacedStart } }).isEmpty())
            << remote.lastReply();
    }
    ASSERT_TRUE(triggerAction("ID_EDIT_PASTE"));
    const double pastedLength = 8.0 + 1.5 - (paste.replacedEnd - paste.replacedStart);
    EXPECT_TRUE(waitUntil([&] { return std::fabs(duration() - pastedLength) < 1e-3; }, Deadlines::reaction))
        << "the document is not " << pastedLength << " s long: " << remote.lastReply();

    EXPECT_EQ(firstDifference(savedSecondTrack("pasted"), voice), -1) << "the paste changed the second track";

    ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
    EXPECT_TRUE(waitUntil([&] { return std::fabs(duration() - 8.0) < 1e-3; }, Deadlines::reaction))
        << remote.lastReply();
    EXPECT_EQ(firstDifference(savedSecondTrack("undone"), voice), -1) << "undo changed the second track";
}

INSTANTIATE_TEST_SUITE_P(, TwoTrackPaste,
    testing::Values(Paste { "OverASelection", 6.0, 6.5 }, Paste { "AtTheCursor", 5.0, 5.0 }),
    [](const testing::TestParamInfo<Paste>& info) { return std::string(info.param.name); });

} // namespace
