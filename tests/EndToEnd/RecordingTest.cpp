// A recording started with -r reaches the temp folder; after the program is killed, the next
// start restores it, and a start in safe mode rescues it to the Documents folder.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/WavFixture.h"

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

const std::string rescueText = "Files from a session that ended unexpectedly were not reopened. Their unsaved "
                               "recordings and edits were moved to this folder:";

std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error))
            files.push_back(it->path());
    }
    return files;
}

// The size of a file, 0 when there is none.
uintmax_t sizeOf(const fs::path& file)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

class Recording : public ProgramTest {
protected:
    // Starts a recording from the command line, waits until a few seconds of it are in a file
    // below the program's TMPDIR (in the session folder of its document, inside the program's
    // private folder there) and kills the program as a crash would; m_recorded lists the files
    // of that session folder.
    void recordAndKill()
    {
        startProgram({ "-r" });
        ASSERT_FALSE(HasFatalFailure());
        fs::path largest;
        const bool recorded = waitUntil([&] {
            for (const fs::path& file : filesBelow(world().tempFolder())) {
                if (largest.empty() || sizeOf(file) > sizeOf(largest))
                    largest = file;
            }
            return sizeOf(largest) > 4 * 48000;
        }, Deadlines::reaction);
        ASSERT_TRUE(recorded) << "the recording did not reach " << world().tempFolder().string() << " (largest file \""
                              << largest.string() << "\", " << sizeOf(largest) << " bytes); log:\n" << runLog();
        m_recorded = filesBelow(largest.parent_path());
        program().signal(SIGKILL);
        ASSERT_TRUE(waitForExit());
    }

    std::vector<fs::path> m_recorded;
};

TEST_F(Recording, AKilledRecordingIsRestoredAtTheNextStart)
{
    recordAndKill();
    ASSERT_FALSE(HasFatalFailure());
    startProgram();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForLog("Restoring crashed file '")) << runLog();
    // The restored recording has audio that was never saved.
    EXPECT_TRUE(waitUntil([&] {
        const std::string title = mainWindowTitle();
        return title.size() > 20 && title.ends_with(" * - Tonaspect Video");
    }, Deadlines::reaction)) << "the title is \"" << mainWindowTitle() << "\"";
    EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
    for (const fs::path& file : m_recorded)
        EXPECT_TRUE(fs::exists(file)) << "the restored recording's " << file.string() << " is gone";
}

TEST_F(Recording, AKilledRecordingIsRescuedToDocumentsByASafeModeStart)
{
    recordAndKill();
    ASSERT_FALSE(HasFatalFailure());
    startProgram({ "-s" });
    ASSERT_FALSE(HasFatalFailure());
    const auto box = waitForMessageBox();
    ASSERT_TRUE(box) << "not one box but:\n" << describeWindows() << "log:\n" << runLog();
    EXPECT_EQ(box->title, "Tonaspect Video");
    ASSERT_EQ(box->texts.size(), 1u) << box->window.describe(6);
    const std::string& text = box->texts.front();
    ASSERT_EQ(text.rfind(rescueText + "\n\n", 0), 0u) << text;
    const fs::path folder = text.substr(rescueText.size() + 2);
    EXPECT_EQ(folder.parent_path(), world().documents() / "Tonaspect Video Recovered Files") << text;
    std::vector<std::string> buttons = box->buttonNames;
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string> { "OK", "Show in Finder" }));

    EXPECT_TRUE(fs::exists(folder / "session.xml")) << folder.string();
    size_t recordedFrames = 0;
    for (const fs::path& file : filesBelow(folder)) {
        if (file.extension() == ".wav")
            recordedFrames = std::max(recordedFrames, TestSupport::readSound(file).samples.size());
    }
    EXPECT_GT(recordedFrames, 48000u) << "no rescued recording of more than a second in " << folder.string();
    for (const fs::path& file : m_recorded)
        EXPECT_FALSE(fs::exists(file)) << file.string() << " is still in the temp folder";
}

} // namespace
