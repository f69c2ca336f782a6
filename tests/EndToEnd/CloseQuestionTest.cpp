// Closing a modified document asks whether to save it, and each answer does what it says.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Answer { Yes, No, Cancel };

// Compares sample i with its mirror: with 144000 samples, saved[0] belongs to original[143999].
// The tolerance of 0.001 allows for small rounding differences in the saved file, while a
// different length fails at once.
bool isReversed(const std::vector<float>& saved, const std::vector<float>& original)
{
    if (saved.size() != original.size())
        return false;
    for (size_t i = 0; i < saved.size(); ++i) {
        if (std::abs(saved[i] - original[original.size() - 1 - i]) > 1e-3f)
            return false;
    }
    return true;
}

class CloseQuestion : public ProgramTest, public testing::WithParamInterface<Answer> {
};

// Runs once per answer: it makes an unsaved edit, closes the document, checks the question's
// wording and buttons, then presses the button and checks both the title and the file on disk.
TEST_P(CloseQuestion, AsksYesNoOrCancelAndEachAnswerDoesWhatItSays)
{
    const std::vector<float> samples = TestSupport::sweep(220.0, 880.0, 48000.0, 3 * 48000);
    const std::string path = writeRecording("voice.wav", samples);
    // The file's bytes from before the program starts are the reference for whether an answer
    // wrote to it.
    const std::string original = TestSupport::readFile(path);
    startProgram({ path });
    ASSERT_TRUE(waitForTitle("voice.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_TRUE(choose("Edit", "Select All")) << describeWindows();
    ASSERT_TRUE(choose("Edit", "Reverse")) << describeWindows();
    // The star in the title shows that the edit has registered; closing before that might bring no
    // question.
    ASSERT_TRUE(waitForTitle("voice.wav * - Tonaspect Video")) << "the edit did not mark the document modified; title \""
                                                               << mainWindowTitle() << "\"";

    ASSERT_TRUE(choose("File", "Close")) << describeWindows();
    const auto box = waitForMessageBox();
    ASSERT_TRUE(box) << "not one box but:\n" << describeWindows();
    EXPECT_EQ(box->title, "Save Changes?");
    EXPECT_EQ(box->texts, std::vector<std::string> { "Do you want to save the changes made to voice.wav?" });
    // Sorted, so that the test fixes which buttons there are but not their order on the screen.
    std::vector<std::string> buttons = box->buttonNames;
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string> { "Cancel", "No", "Yes" }));
    EXPECT_EQ(box->defaultButton, "Yes");

    const char* answer = GetParam() == Answer::Yes ? "Yes" : GetParam() == Answer::No ? "No" : "Cancel";
    const auto button = box->button(answer);
    ASSERT_TRUE(button && button->doAction()) << box->window.describe(6);
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();

    // After Cancel the document must still be open and modified, with the file untouched. The test
    // ends here, since exiting with unsaved changes is not part of this case.
    if (GetParam() == Answer::Cancel) {
        EXPECT_TRUE(waitForTitle("voice.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        EXPECT_EQ(TestSupport::readFile(path), original) << "Cancel changed the file";
        return;
    }
    // Both Yes and No close the document, which shows in its name leaving the title.
    EXPECT_TRUE(waitUntil([&] { return mainWindowTitle().find("voice.wav") == std::string::npos; }, Deadlines::reaction))
        << "the document did not close; the title is \"" << mainWindowTitle() << "\"";
    if (GetParam() == Answer::Yes) {
        // Waits for the bytes to differ from the original before the samples are read back and
        // compared with the reversed sweep.
        ASSERT_TRUE(waitUntil([&] { return TestSupport::readFile(path) != original; }, Deadlines::reaction))
            << "Yes did not save the file";
        EXPECT_TRUE(isReversed(TestSupport::readSound(path).samples, samples)) << "the saved file is not the edit";
    } else {
        EXPECT_EQ(TestSupport::readFile(path), original) << "No changed the file";
    }
    // With nothing left to ask about, the program quits at once.
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
}

// The answer's name becomes the last part of the test's name, so a failure shows which button was
// pressed.
INSTANTIATE_TEST_SUITE_P(, CloseQuestion, testing::Values(Answer::Yes, Answer::No, Answer::Cancel),
    [](const testing::TestParamInfo<Answer>& info) {
        return std::string(info.param == Answer::Yes ? "Yes" : info.param == Answer::No ? "No" : "Cancel");
    });

} // namespace
