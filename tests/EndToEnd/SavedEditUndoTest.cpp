// An edit saved over the file it was made in can still be undone: the audio that only the undo
// history holds outlives the file's old content, so that undoing and saving again gives back the
// file as it was, sample for sample.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using TestSupport::firstDifference;

constexpr int rate = 48000;

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

class SavedEditUndo : public RemoteProgramTest {
protected:
    double durationSec() { return remote.result("session.get").value("durationSec").toDouble(-1.0); }

    // Runs the command once the window offers it, and waits for the document's new length.
    void run(const char* command, double expectedSec)
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                return !remote.result("action.trigger", { { "name", command } }).isEmpty();
            },
            Deadlines::reaction))
            << command << ": " << remote.lastReply();
        ASSERT_TRUE(
            waitUntil([&] { return std::fabs(durationSec() - expectedSec) < 1e-3; }, Deadlines::reaction))
            << command << ": " << remote.lastReply();
    }

    void save()
    {
        ASSERT_FALSE(remote.result("file.save").isEmpty()) << remote.lastReply() << "\nlog:\n" << runLog();
    }
};

TEST_F(SavedEditUndo, UndoingACutSavedInPlaceGivesTheFileBackWhole)
{
    // Three seconds whose every stretch differs: a glide with a rising level.
    std::vector<float> glide(3 * rate);
    double phase = 0.0;
    for (size_t i = 0; i < glide.size(); ++i) {
        const double t = double(i) / rate;
        phase += 2.0 * M_PI * (200.0 + 150.0 * t) / rate;
        glide[i] = float((0.2 + 0.1 * t) * std::sin(phase));
    }
    const fs::path path = writeRecording("glide.wav", glide);
    const std::vector<float> original = TestSupport::readSound(path).samples;
    ASSERT_EQ(original.size(), glide.size());

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("file.open", { { "path", qpath(path) } }).isEmpty()) << remote.lastReply();
    ASSERT_NEAR(durationSec(), 3.0, 1e-3) << remote.lastReply();

    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.0 } }).isEmpty())
        << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(run("ID_EDIT_CUT", 2.0));
    ASSERT_NO_FATAL_FAILURE(save());
    std::vector<float> cut(original.begin(), original.begin() + rate);
    cut.insert(cut.end(), original.begin() + 2 * rate, original.end());
    EXPECT_EQ(firstDifference(TestSupport::readSound(path).samples, cut), -1) << "the cut was not saved";

    // The cut second lived only in the file's old content.
    ASSERT_NO_FATAL_FAILURE(run("ID_EDIT_UNDO", 3.0));
    ASSERT_NO_FATAL_FAILURE(save());
    EXPECT_EQ(firstDifference(TestSupport::readSound(path).samples, original), -1)
        << "the undone cut does not give the file back";

    // And once more the other way: redone and saved, the file is cut again.
    ASSERT_NO_FATAL_FAILURE(run("ID_EDIT_REDO", 2.0));
    ASSERT_NO_FATAL_FAILURE(save());
    EXPECT_EQ(firstDifference(TestSupport::readSound(path).samples, cut), -1)
        << "the redone cut was not saved";
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
