// File > Export Audio onto a file that is there, "Keep dialog open" unchecked, as a user goes
// about it: Export Now, No to the question whether to replace the file, Export Now again and Yes.
// No leaves the dialog and the file as they were; Yes writes the document's audio over the file
// (read back with libsndfile) and the dialog goes. Several rounds in one run, so that an order of
// events that only some rounds meet shows.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"

namespace fs = std::filesystem;

namespace {

class ExportOverwrite : public FileDialogsProgramTest {
protected:
    // Waits for the one message box, which must be the question about the file, and answers it.
    testing::AssertionResult answerReplaceQuestion(const fs::path& path, const std::string& answer)
    {
        const std::optional<MessageBox> box = waitForMessageBox();
        if (!box)
            return testing::AssertionFailure() << "not one box but:\n" << describeWindows();
        const std::string text
            = "The file \"" + path.string() + "\" already exists.\nDo you want to replace it?";
        if (box->title != "Confirm Export" || box->texts != std::vector<std::string> { text })
            return testing::AssertionFailure() << "the box \"" << box->title << "\" says "
                                               << testing::PrintToString(box->texts);
        const std::optional<Accessible> button = box->button(answer);
        if (!button || !button->doAction())
            return testing::AssertionFailure() << "no " << answer << " among " << box->buttonList();
        if (!waitForNoMessageBox())
            return testing::AssertionFailure() << "the box stays:\n" << describeWindows();
        return testing::AssertionSuccess();
    }
};

TEST_F(ExportOverwrite, NoThenYesWritesTheFileAndClosesTheDialog)
{
    ASSERT_NO_FATAL_FAILURE(startWithQuietTone());
    const std::vector<float> tone = TestSupport::readSound(world().folder() / "tone.wav").samples;
    const fs::path out = world().folder() / "out.wav";
    // The first export makes the file and leaves its folder and name in the dialog's fields.
    ASSERT_TRUE(exportThroughTheDialog(out, ExportRoute::TypedFields));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(out); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(noMessageBox());

    const std::vector<float> silence(4800, 0.0f);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TestSupport::writeWav(out, silence, 1, 48000, TestSupport::SampleFormat::Pcm16);
        ASSERT_TRUE(choose("File", "Export Audio…")) << describeWindows();
        ASSERT_TRUE(waitUntil([&] { return window("Export Audio").has_value(); }, Deadlines::reaction))
            << describeWindows();

        ASSERT_TRUE(pressButton("Export Audio", "Export Now"));
        ASSERT_TRUE(answerReplaceQuestion(out, "No"));
        EXPECT_TRUE(window("Export Audio").has_value()) << "No closed the dialog:\n" << describeWindows();
        EXPECT_EQ(TestSupport::readSound(out).samples, silence) << "No wrote the file";

        ASSERT_TRUE(pressButton("Export Audio", "Export Now"));
        ASSERT_TRUE(answerReplaceQuestion(out, "Yes"));
        EXPECT_TRUE(waitUntil([&] { return !window("Export Audio").has_value(); }, Deadlines::reaction))
            << "the Export Audio dialog stays open after the export:\n" << describeWindows();
        EXPECT_TRUE(noMessageBox());
        const TestSupport::WavContents written = TestSupport::readSound(out);
        EXPECT_EQ(written.sampleRate, 48000);
        EXPECT_EQ(written.channels, 1);
        EXPECT_EQ(TestSupport::firstDifference(written.samples, tone), -1)
            << written.samples.size() << " samples of " << tone.size();
        if (HasFailure())
            break;
    }
}

} // namespace
