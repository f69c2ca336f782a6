// Opening files that are not recordings: one "Open Error" box, and the program goes on.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>

namespace {

// The order matters: caseName uses these values as indexes into its table of names.
enum class BadFile { TextNamedWav, WavCutAfter30Bytes, EmptyWav, PlainText };
enum class Road { CommandLine, OpenDialog };

struct Case {
    BadFile file;
    Road road;
};

// The name returned is also the one the test looks for among the document tabs, to see whether the
// failed window has gone.
std::string fileName(BadFile file)
{
    switch (file) {
    case BadFile::TextNamedWav:
        return "text.wav";
    case BadFile::WavCutAfter30Bytes:
        return "cut.wav";
    case BadFile::EmptyWav:
        return "empty.wav";
    case BadFile::PlainText:
        return "notes.txt";
    }
    // The switch has no default, so a compiler that checks switches can point out an enumerator
    // added without a name.
    return {};
}

void writeBadFile(BadFile file, const std::filesystem::path& path)
{
    switch (file) {
    case BadFile::TextNamedWav:
    case BadFile::PlainText:
        TestSupport::writeFile(path, "These are notes of a singing lesson, not a recording.\n");
        return;
    case BadFile::WavCutAfter30Bytes: {
        // A whole second of sound is written first and then cut. A plain PCM WAV header takes 44
        // bytes, so 30 end inside it, before any audio.
        TestSupport::writeWav(path, TestSupport::sine(440.0, 48000.0, 48000), 1, 48000, TestSupport::SampleFormat::Pcm16);
        std::filesystem::resize_file(path, 30);
        return;
    }
    case BadFile::EmptyWav:
        TestSupport::writeFile(path, "");
        return;
    }
}

class OpenError : public ProgramTest, public testing::WithParamInterface<Case> {
};

TEST_P(OpenError, ShowsOneOpenErrorBoxAndClosesTheFailedWindow)
{
    const std::string name = fileName(GetParam().file);
    const std::filesystem::path path = world().folder() / name;
    writeBadFile(GetParam().file, path);
    if (GetParam().road == Road::CommandLine) {
        startProgram({ path.string() });
    } else {
        startProgram();
        ASSERT_TRUE(openThroughTheDialog(path.string()));
    }

    // Every box that shows is answered with its first button, until the failed window has closed
    // and no box is left.
    std::vector<MessageBox> seen;
    const auto answerBoxes = [&] {
        const std::vector<MessageBox> boxes = messageBoxes();
        for (const MessageBox& box : boxes) {
            // A box can still be listed in the round after its button was pressed; comparing
            // window path and texts keeps it from being pressed and counted twice.
            const bool known = std::any_of(seen.begin(), seen.end(), [&](const MessageBox& s) {
                return s.window.path() == box.window.path() && s.texts == box.texts;
            });
            // A box whose buttons are not listed yet is left unrecorded, so a later round can
            // still answer it.
            if (!known && !box.buttons.empty()) {
                seen.push_back(box);
                box.buttons.front().doAction();
            }
        }
        // This tells of the list taken before the presses, so a round that answers a box returns
        // false and another must find none.
        return boxes.empty();
    };
    const bool settled = waitUntil([&] {
        const bool noBox = answerBoxes();
        const std::vector<std::string> tabs = documentTabs();
        // Without a box seen, the wait could end before the error shows, while no box and no tab
        // exist yet.
        return !seen.empty() && noBox && mainWindow() && std::find(tabs.begin(), tabs.end(), name) == tabs.end();
    }, Deadlines::reaction);
    // The program answers accessibility requests on its main thread after the work queued before
    // them, so a box that the failed open left queued shows by the time this round is answered.
    answerBoxes();

    std::string shown;
    for (const MessageBox& box : seen)
        shown += "\"" + box.title + "\": " + (box.texts.empty() ? std::string() : box.texts.front()) + " [" + box.buttonList() + "]\n";
    ASSERT_FALSE(seen.empty()) << "no box; windows:\n" << describeWindows();
    EXPECT_EQ(seen.size(), 1u) << "the boxes shown:\n" << shown;
    const auto openError = std::find_if(seen.begin(), seen.end(), [](const MessageBox& box) { return box.title == "Open Error"; });
    // This has to be fatal, since the iterator is dereferenced below.
    ASSERT_NE(openError, seen.end()) << "no \"Open Error\" box among:\n" << shown;
    EXPECT_EQ(openError->texts, std::vector<std::string> { "Could not open the file: " + path.string() });
    EXPECT_EQ(openError->buttonList(), "OK");
    EXPECT_TRUE(settled) << "the failed window did not close; windows:\n" << describeWindows();
    EXPECT_TRUE(program().running()) << program().describeEnd();
    EXPECT_TRUE(mainWindow()) << describeWindows();
}

// Two roads times four files make eight cases.
std::vector<Case> allCases()
{
    std::vector<Case> cases;
    for (Road road : { Road::CommandLine, Road::OpenDialog }) {
        for (BadFile file : { BadFile::TextNamedWav, BadFile::WavCutAfter30Bytes, BadFile::EmptyWav, BadFile::PlainText })
            cases.push_back({ file, road });
    }
    return cases;
}

// GoogleTest needs names that are unique and free of spaces and punctuation; the empty WAV by the
// dialog becomes "EmptyWavThroughTheOpenDialog".
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    static const char* files[] = { "TextNamedWav", "WavCutAfter30Bytes", "EmptyWav", "PlainText" };
    return std::string(files[static_cast<int>(info.param.file)])
        + (info.param.road == Road::CommandLine ? "FromTheCommandLine" : "ThroughTheOpenDialog");
}

// The empty first argument leaves the test names without a prefix before "OpenError".
INSTANTIATE_TEST_SUITE_P(, OpenError, testing::ValuesIn(allCases()), caseName);

} // namespace
