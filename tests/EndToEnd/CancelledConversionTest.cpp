// File > Export Audio to an M4A file that is there already, replacing it, and the export stopped in
// its progress window while ffmpeg converts: the file that was there keeps its bytes, and nothing
// half-written is left beside it.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;
// Long enough for the conversion to run for seconds.
constexpr int seconds = 240;

class CancelledConversion : public FileDialogsProgramTest {
protected:
    // The program's window, other than the main window, that tells the text (the main window's
    // tree is not walked: it is large, and the busy program answers between its steps only).
    std::optional<Accessible> windowTelling(const std::string& text) const
    {
        for (const Accessible& window : windows()) {
            if (window.role() != ATSPI_ROLE_FRAME
                && window.find([&](const Accessible& n) { return n.name().find(text) != std::string::npos; }))
                return window;
        }
        return std::nullopt;
    }
};

TEST_F(CancelledConversion, AStoppedM4aExportKeepsTheFileItWasToReplace)
{
    const fs::path tone = world().folder() / "long.wav";
    TestSupport::writeWav(
        tone, TestSupport::sine(220.0, rate, rate * seconds, 0.3), 1, rate, TestSupport::SampleFormat::Pcm16);
    const fs::path out = world().folder() / "export.m4a";
    const std::string earlier = "an earlier export that must stay";
    TestSupport::writeFile(out, earlier);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ tone.string() }));
    ASSERT_TRUE(waitForTitle("long.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";

    ASSERT_TRUE(exportThroughTheDialog(out, ExportRoute::TypedFields));
    {
        const std::optional<MessageBox> question = waitForMessageBox();
        ASSERT_TRUE(question && question->title == "Confirm Export") << describeWindows();
        const std::optional<Accessible> yes = question->button("Yes");
        ASSERT_TRUE(yes && yes->doAction()) << question->buttonList();
    }

    // While the work runs the program answers between its steps only: the window is found through
    // AT-SPI and stopped with its Cancel key.
    std::optional<Accessible> progress;
    ASSERT_TRUE(waitUntil([&] { return (progress = windowTelling("Converting audio file")).has_value(); },
        Deadlines::reaction))
        << "no progress window tells the conversion:\n"
        << describeWindows();
    const pid_t pid = program().pid();
    ASSERT_TRUE(screen().focusWindow(pid, progress->name())) << "the conversion ended before it was stopped";
    screen().pressKeys("Escape");
    ASSERT_TRUE(waitUntil([&] { return !windowTelling("Converting audio file"); }, Deadlines::reaction))
        << "the progress window stays:\n"
        << describeWindows();
    ASSERT_FALSE(remote.result("app.waitIdle", { { "timeoutMs", 60000 } }).isEmpty()) << remote.lastReply();
    // A box that says the export did not finish goes with its OK.
    for (const MessageBox& box : messageBoxes()) {
        const std::optional<Accessible> ok = box.button("OK");
        ASSERT_TRUE(ok && ok->doAction()) << box.title << ": " << box.buttonList();
    }
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();

    ASSERT_TRUE(fs::exists(out)) << "the stopped export removed the file it was to replace";
    EXPECT_EQ(TestSupport::readFile(out), earlier);
    for (const fs::directory_entry& entry : fs::directory_iterator(world().folder()))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos)
            << "left behind: " << entry.path();
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
