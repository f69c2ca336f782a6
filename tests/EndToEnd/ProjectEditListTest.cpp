// A project saved after an edit keeps the edit list that undo works on: project.xml names the
// command of each saved table ("ptr") and lists every file of the track with its length in frames,
// while Undo still takes the edit back. A project written without those (by an earlier version)
// still opens.
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonDocument>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The text between the first element of that name's opening tag and its end; empty when there
// is none.
std::string inside(const std::string& xml, const std::string& element)
{
    std::smatch open;
    if (!std::regex_search(xml, open, std::regex("<" + element + "[ >]")))
        return {};
    const size_t start = xml.find('>', size_t(open.position())) + 1;
    const size_t close = xml.find("</" + element + ">", start);
    return close == std::string::npos ? std::string() : xml.substr(start, close - start);
}

// The file numbers that the Block elements of the text play.
std::set<int> blockFiles(const std::string& xml)
{
    std::set<int> files;
    const std::regex block("<Block start=\"-?\\d+\" filen=\"(-?\\d+)\"");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), block); it != std::sregex_iterator(); ++it)
        files.insert(std::stoi((*it)[1]));
    return files;
}

class ProjectEditList : public RemoteProgramTest {
protected:
    double duration() { return remote.result("session.get").value("durationSec").toDouble(); }

    bool waitForDuration(double seconds)
    {
        return waitUntil([&] { return std::abs(duration() - seconds) < 1e-6; }, Deadlines::reaction);
    }
};

TEST_F(ProjectEditList, TheSavedEditListNamesItsCommandsAndFiles)
{
    const std::string path
        = writeRecording("voice.wav", TestSupport::harmonics(220.0, rate, 3 * rate, { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 1.5 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(triggerAction("ID_EDIT_CLEAR"));
    ASSERT_TRUE(waitForDuration(2.5)) << text(remote.result("session.get"));

    const fs::path project = world().folder() / "edited.tqproj";
    ASSERT_FALSE(remote.result("file.saveProject",
                          { { "path", QString::fromStdString(project.string()) }, { "collectMedia", false } })
                     .isEmpty())
        << remote.lastReply();
    const std::string xml = readText(project / "project.xml");
    const std::string audio = inside(xml, "AudioData");
    ASSERT_FALSE(audio.empty()) << xml;

    // The one saved table is the Delete's: the half second it took, from the file it plays now.
    const std::string commands = inside(audio, "Commands");
    const std::regex deleteCommand("<Command ptr=\"AudioFileDeleteCommand\" endFrame=\"72000\">\\s*"
                                   "<Block start=\"48000\" filen=\"-?\\d+\" offst=\"-?\\d+\" />\\s*</Command>");
    EXPECT_TRUE(std::regex_search(commands, deleteCommand)) << commands;
    const std::regex anyCommand("<Command ");
    EXPECT_EQ(std::distance(std::sregex_iterator(commands.begin(), commands.end(), anyCommand), std::sregex_iterator()), 1)
        << commands;

    // Each file of the track once, in ascending number, with its length; the main table's file is
    // media/audio.wav with the 2.5 s left, and the saved table's file holds the deleted half second.
    const std::string files = inside(audio, "Files");
    ASSERT_FALSE(files.empty()) << audio;
    EXPECT_EQ(files.front(), '\n') << files;
    std::map<int, int> sizes;
    int previous = -1000;
    const std::regex line("File: (-?\\d+)  size: (\\d+)\n");
    size_t covered = 1;
    for (auto it = std::sregex_iterator(files.begin() + 1, files.end(), line); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(size_t(it->position()) + 1, covered) << "not one line per file: " << files;
        covered += size_t(it->length());
        const int file = std::stoi((*it)[1]);
        EXPECT_GT(file, previous) << files;
        previous = file;
        sizes[file] = std::stoi((*it)[2]);
    }
    EXPECT_EQ(covered, files.size()) << "not one line per file: " << files;
    const std::set<int> mainFiles = blockFiles(inside(audio, "Main"));
    ASSERT_EQ(mainFiles.size(), 1u) << audio;
    EXPECT_EQ(sizes[*mainFiles.begin()], rate * 5 / 2) << files;
    for (int file : blockFiles(commands)) {
        ASSERT_TRUE(sizes.count(file)) << "file " << file << " is not listed: " << files;
        EXPECT_GE(sizes[file], rate / 2) << files;
    }

    ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
    EXPECT_TRUE(waitForDuration(3.0)) << "Undo does not take the Delete back after the save: "
                                      << text(remote.result("session.get"));
}

// project.xml as an earlier version wrote it: no command names and no file list.
TEST_F(ProjectEditList, AProjectWithoutCommandNamesAndFilesStillOpens)
{
    const std::string path
        = writeRecording("voice.wav", TestSupport::harmonics(220.0, rate, 3 * rate, { 0.4, 0.25, 0.15, 0.1 }));
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ path }));
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 1.5 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(triggerAction("ID_EDIT_CLEAR"));
    ASSERT_TRUE(waitForDuration(2.5)) << text(remote.result("session.get"));
    const fs::path saved = world().folder() / "saved.tqproj";
    ASSERT_FALSE(remote.result("file.saveProject", { { "path", QString::fromStdString(saved.string()) } }).isEmpty())
        << remote.lastReply();

    const fs::path old = world().folder() / "old.tqproj";
    fs::copy(saved, old, fs::copy_options::recursive);
    std::string xml = readText(old / "project.xml");
    const std::string before = xml;
    xml = std::regex_replace(xml, std::regex(" ptr=\"[A-Za-z]+\""), "");
    xml = std::regex_replace(xml, std::regex("\\s*<Files>[^<]*</Files>"), "");
    ASSERT_NE(xml, before);
    ASSERT_EQ(xml.find("ptr="), std::string::npos) << xml;
    ASSERT_EQ(xml.find("<Files>"), std::string::npos) << xml;
    std::ofstream(old / "project.xml", std::ios::binary | std::ios::trunc) << xml;

    const int session = remote.result("session.get").value("session").toInt();
    ASSERT_FALSE(remote.result("session.close", { { "session", session } }).isEmpty()) << remote.lastReply();
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(old.string()) } }).isEmpty())
        << remote.lastReply() << "\nlog:\n" << runLog();
    QJsonObject opened;
    EXPECT_TRUE(waitUntil([&] {
        opened = remote.result("session.get");
        return opened.value("isProjectBacked").toBool() && std::abs(opened.value("durationSec").toDouble() - 2.5) < 1e-6;
    }, Deadlines::reaction)) << text(opened);
    EXPECT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
}

} // namespace
