// Edit > Fade In and Fade Out with nothing selected fade the whole document, and Undo restores it.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// The largest magnitude in a tenth of the samples, the first or the last.
float tenthPeak(const std::vector<float>& samples, bool first)
{
    // Integer division drops a remainder: the 192000 samples of this test give 19200, or 0.4 s. An
    // empty vector gives 0, so the loop is skipped and the peak stays 0.
    const auto tenth = static_cast<std::ptrdiff_t>(samples.size() / 10);
    const auto from = first ? samples.begin() : samples.end() - tenth;
    float peak = 0.0f;
    std::for_each(from, from + tenth, [&peak](float s) { peak = std::max(peak, std::fabs(s)); });
    return peak;
}

struct Fade {
    const char* item; // as the Edit menu names it
    // True when the first tenth must end up quiet and the last loud, false for the reverse.
    bool quietStart;
};

class FadeWithoutSelection : public RemoteProgramTest, public testing::WithParamInterface<Fade> {
protected:
    // The document's audio, as a project save writes it.
    std::vector<float> documentAudio(const std::string& name)
    {
        // Each call in a test passes its own name, so that no save lands on the project of an
        // earlier one.
        const std::filesystem::path project = world().folder() / (name + ".tqproj");
        if (remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } })
                .isEmpty()) {
            // ASSERT macros need a void function, so the failure is recorded here and the empty
            // result fails the caller's comparison.
            ADD_FAILURE() << "the document does not save: " << remote.lastReply();
            return {};
        }
        return TestSupport::readSound(project / "media/audio.wav").samples;
    }
};

TEST_P(FadeWithoutSelection, TheWholeDocumentFadesAndUndoRestoresIt)
{
    const std::string path = writeRecording("sine.wav", TestSupport::sine(220.0, 48000, 4 * 48000, 0.5));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_TRUE(waitForTitle("sine.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    const QJsonObject view = laidOutView();
    ASSERT_FALSE(view.isEmpty()) << remote.lastReply();
    // Equal ends mean an empty selection, the precondition of the whole test.
    ASSERT_EQ(view.value("selectionStartSec").toDouble(), view.value("selectionEndSec").toDouble())
        << "something is selected: " << remote.lastReply();
    const std::vector<float> before = documentAudio("before");
    ASSERT_EQ(before.size(), size_t(4 * 48000));

    ASSERT_TRUE(choose("Edit", GetParam().item)) << describeWindows();
    // The edit shows as a modified session; saving before that could still write the unfaded
    // audio.
    EXPECT_TRUE(waitUntil(
        [&] { return remote.result("session.get").value("isModified").toBool(); }, Deadlines::reaction))
        << remote.lastReply();
    const std::vector<float> faded = documentAudio("faded");
    ASSERT_EQ(faded.size(), before.size());
    // With a linear fade of a 0.5 peak, the quiet tenth would stay just under 0.1 * 0.5 = 0.05,
    // and the loud one would come close to 0.5.
    EXPECT_LT(tenthPeak(faded, GetParam().quietStart), 0.05f) << "the quiet end is not faded";
    EXPECT_GT(tenthPeak(faded, !GetParam().quietStart), 0.4f) << "the loud end lost its level";

    ASSERT_TRUE(waitForEnabled("Edit", "Undo", true));
    ASSERT_TRUE(choose("Edit", "Undo")) << describeWindows();
    // Redo becomes available once the undo has taken effect, so the save below waits for it.
    ASSERT_TRUE(waitForEnabled("Edit", "Redo", true));
    // The samples must match exactly, without a tolerance.
    EXPECT_TRUE(documentAudio("undone") == before) << "undo does not restore the document";
}

// Test names allow no blanks, so the menu texts cannot serve as suffixes.
INSTANTIATE_TEST_SUITE_P(, FadeWithoutSelection,
    testing::Values(Fade { "Fade In", true }, Fade { "Fade Out", false }),
    [](const testing::TestParamInfo<Fade>& info) { return info.param.quietStart ? "FadeIn" : "FadeOut"; });

} // namespace
