// A paste moves the note sliders of the document's note sequence with the audio: the notes after
// the paste position make room, a note across it is split around the pasted audio, and the notes
// of the copied range come along to the position, as the project then saved holds them.
#include "RemoteProgramTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Note {
    double frequency;
    double begin;
    double end;
};

// The notes of the project's note sequence, by their start; a note written without its end ends
// where the next begins.
std::vector<Note> notesOf(const std::string& project)
{
    std::vector<Note> notes;
    const size_t list = project.find("<Notes>");
    if (list == std::string::npos)
        return notes;
    const std::string text = project.substr(list, project.find("</Notes>", list) - list);
    const std::regex note("<Note ([^>]*)/>");
    const auto attribute = [](const std::string& tag, const char* name) {
        std::smatch found;
        return std::regex_search(tag, found, std::regex(std::string(" ?") + name + "=\"([^\"]*)\""))
            ? std::stod(found[1].str())
            : -1.0;
    };
    for (auto it = std::sregex_iterator(text.begin(), text.end(), note); it != std::sregex_iterator(); ++it) {
        const std::string tag = " " + (*it)[1].str();
        notes.push_back({ attribute(tag, " f"), attribute(tag, " b"), attribute(tag, " e") });
    }
    for (size_t i = 0; i + 1 < notes.size(); ++i)
        if (notes[i].end < 0)
            notes[i].end = notes[i + 1].begin;
    std::stable_sort(
        notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.begin < b.begin; });
    return notes;
}

std::string describe(const std::vector<Note>& notes)
{
    std::ostringstream out;
    for (const Note& n : notes)
        out << " " << n.frequency << " Hz [" << n.begin << ", " << n.end << "]";
    return out.str();
}

class PastedNotes : public RemoteProgramTest {
protected:
    testing::AssertionResult saveProject(const fs::path& folder)
    {
        if (remote.result("file.saveProject", { { "path", QString::fromStdString(folder.string()) } })
                .isEmpty())
            return testing::AssertionFailure() << "the project is not saved: " << remote.lastReply();
        return testing::AssertionSuccess();
    }

    testing::AssertionResult trigger(const char* action)
    {
        if (remote.result("action.trigger", { { "name", action } }).isEmpty())
            return testing::AssertionFailure() << action << ": " << remote.lastReply();
        return testing::AssertionSuccess();
    }
};

TEST_F(PastedNotes, MakeRoomAreSplitAndComeAlongWithTheCopiedRange)
{
    // The 4 s voice as a project whose note sequence holds two notes.
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    const fs::path project = world().folder() / "notes.tqproj";
    ASSERT_TRUE(saveProject(project));
    std::string xml = readText(project / "project.xml");
    const std::string sliders = "temporal=\"false\" name=\"\" numSliders=\"0\">";
    const size_t at = xml.find(sliders);
    ASSERT_NE(at, std::string::npos) << xml;
    xml.replace(at, sliders.size(),
        "temporal=\"true\" name=\"\" numSliders=\"2\">\n    <Notes>\n      <Note f=\"220\" b=\"0.5\" "
        "e=\"1.5\" />\n"
        "      <Note f=\"330\" b=\"2\" e=\"3\" />\n    </Notes>");
    std::ofstream(project / "project.xml", std::ios::binary | std::ios::trunc) << xml;
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ project.string() }));
    ASSERT_TRUE(waitForTitle("notes.tqproj - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();

    // Copy [0.5, 1) s, which holds the first half second of the 220 Hz note, and paste it at 2.5 s,
    // inside the 330 Hz note.
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.5 }, { "endSec", 1.0 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(trigger("ID_EDIT_COPY"));
    ASSERT_FALSE(remote.result("selection.clear").isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 2.5 } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(trigger("ID_EDIT_PASTE"));
    ASSERT_FALSE(remote.result("app.waitIdle").isEmpty()) << remote.lastReply();
    EXPECT_NEAR(remote.result("session.get").value("durationSec").toDouble(-1), 4.5, 0.01)
        << remote.lastReply();

    const fs::path pasted = world().folder() / "pasted.tqproj";
    ASSERT_TRUE(saveProject(pasted));
    const std::vector<Note> notes = notesOf(readText(pasted / "project.xml"));
    const std::vector<Note> expected { { 220, 0.5, 1.5 }, { 330, 2.0, 2.5 }, { 220, 2.5, 3.0 },
        { 330, 3.0, 3.5 } };
    ASSERT_EQ(notes.size(), expected.size()) << "the notes after the paste:" << describe(notes) << "\n"
                                             << readText(pasted / "project.xml");
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_NEAR(notes[i].frequency, expected[i].frequency, 0.01) << describe(notes);
        EXPECT_NEAR(notes[i].begin, expected[i].begin, 0.002) << describe(notes);
        EXPECT_NEAR(notes[i].end, expected[i].end, 0.002) << describe(notes);
    }
}

} // namespace
