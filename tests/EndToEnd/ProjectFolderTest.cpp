// A project folder from someone else, opened through remote control: a folder the program saved
// opens; one changed in a single point to mislead it is refused, the program goes on answering, and
// nothing in the folder or outside it changes.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 8000;
constexpr int frames = 2000;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The one occurrence of from in the folder's project.xml, replaced.
testing::AssertionResult replaceInProject(const fs::path& folder, const std::string& from, const std::string& to)
{
    const fs::path file = folder / "project.xml";
    std::string text = readText(file);
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos)
        return testing::AssertionFailure() << "project.xml has not exactly one \"" << from << "\":\n" << text;
    text.replace(at, from.size(), to);
    writeText(file, text);
    return testing::AssertionSuccess();
}

// The value of the attribute in the first element of that name in project.xml.
std::string attributeOf(const fs::path& folder, const std::string& element, const std::string& attribute)
{
    const std::string text = readText(folder / "project.xml");
    const size_t start = text.find("<" + element + " ");
    if (start == std::string::npos)
        return {};
    const size_t end = text.find('>', start);
    const std::string tag = text.substr(start, end - start);
    const std::string key = " " + attribute + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos)
        return {};
    const size_t from = at + key.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// Replaces an attribute's value in the first element of that name in project.xml.
testing::AssertionResult setAttribute(
    const fs::path& folder, const std::string& element, const std::string& attribute, const std::string& value)
{
    const std::string old = attributeOf(folder, element, attribute);
    if (old.empty())
        return testing::AssertionFailure() << "no " << attribute << " in <" << element << "> of\n"
                                           << readText(folder / "project.xml");
    const std::string text = readText(folder / "project.xml");
    const size_t start = text.find("<" + element + " ");
    const size_t at = text.find(" " + attribute + "=\"" + old + "\"", start);
    std::string changed = text;
    changed.replace(at, attribute.size() + old.size() + 4, " " + attribute + "=\"" + value + "\"");
    writeText(folder / "project.xml", changed);
    return testing::AssertionSuccess();
}

// What a listing shows of an entry: its type, link target, size, time and content.
std::string describeEntry(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    std::ostringstream out;
    out << "mode " << std::oct << info.st_mode << std::dec << " size " << info.st_size << " mtime " << info.st_mtim.tv_sec
        << "." << info.st_mtim.tv_nsec;
    if (S_ISLNK(info.st_mode))
        out << " -> " << fs::read_symlink(path).string();
    if (S_ISREG(info.st_mode)) {
        QFile file(QString::fromStdString(path.string()));
        if (file.open(QIODevice::ReadOnly))
            out << " sha256 " << QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
    }
    return out.str();
}

// Every entry under the folder (links not followed, FIFOs not read), by its path in the folder.
std::map<std::string, std::string> listing(const fs::path& folder)
{
    std::map<std::string, std::string> entries { { ".", describeEntry(folder) } };
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[fs::relative(entry.path(), folder).string()] = describeEntry(entry.path());
    return entries;
}

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The folder the case opens, made from a copy of a project the program saved; the outside WAV is
// another recording beside the folder.
struct Hostile {
    const char* name;
    std::function<testing::AssertionResult(const fs::path& folder, const fs::path& outside)> make;
};

void PrintTo(const Hostile& h, std::ostream* out)
{
    *out << h.name;
}

const Hostile hostileFolders[] = {
    { "BlocksOutOfOrder",
        [](const fs::path& folder, const fs::path&) {
            const std::string file = attributeOf(folder, "Block", "filen");
            std::string blocks;
            for (const char* start : { "0", "4200", "4300", "100" })
                blocks += std::string("<Block start=\"") + start + "\" filen=\"" + file + "\" offst=\"0\"/>";
            const std::string xml = readText(folder / "project.xml");
            const size_t main = xml.find("<Main ");
            const size_t end = xml.find("</Main>", main);
            if (main == std::string::npos || end == std::string::npos)
                return testing::AssertionFailure() << "no <Main> in\n" << xml;
            return replaceInProject(folder, xml.substr(main, end - main), "<Main endFrame=\"9000\">" + blocks);
        } },
    { "EndFrameAtTheLargestInteger",
        [](const fs::path& folder, const fs::path&) { return setAttribute(folder, "Main", "endFrame", "2147483647"); } },
    { "PrimaryPlacementAtTheLargestInteger",
        [](const fs::path& folder, const fs::path&) {
            return setAttribute(folder, "StreamPlacements", "primary", "2147483647");
        } },
    { "EmbeddedAudioLinkedToAFileOutside",
        [](const fs::path& folder, const fs::path& outside) {
            fs::create_symlink(outside, folder / "media/link.wav");
            return replaceInProject(folder, "\"media/audio.wav\"", "\"media/link.wav\"");
        } },
    { "EmbeddedAudioThatIsAFifo",
        [](const fs::path& folder, const fs::path&) {
            if (::mkfifo((folder / "media/fifo.wav").c_str(), 0644) != 0)
                return testing::AssertionFailure() << "mkfifo failed";
            return replaceInProject(folder, "\"media/audio.wav\"", "\"media/fifo.wav\"");
        } },
    { "FileNumberAtTheLargestInteger",
        [](const fs::path& folder, const fs::path&) { return setAttribute(folder, "File", "fileNumber", "2147483647"); } },
    { "RecordedSizeAtTheSmallestInteger",
        [](const fs::path& folder, const fs::path&) { return setAttribute(folder, "Media", "recordedSize", "-2147483648"); } },
};

class ProjectFolder : public RemoteProgramTest {
protected:
    // The program, started on a recording of 2000 frames at 8 kHz that it saved as a project
    // and closed; another recording lies outside.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RemoteProgramTest::SetUp());
        const fs::path voice = world().folder() / "voice.wav";
        TestSupport::writeWav(voice, TestSupport::sine(440.0, rate, frames, 0.5), 1, rate, TestSupport::SampleFormat::Pcm16);
        outside = world().folder() / "private.wav";
        TestSupport::writeWav(outside, TestSupport::sine(220.0, rate, 4 * frames, 0.5), 1, rate, TestSupport::SampleFormat::Pcm16);
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        const QJsonObject opened = remote.result("file.open", { { "path", QString::fromStdString(voice.string()) } });
        ASSERT_FALSE(opened.isEmpty()) << remote.lastReply();
        saved = world().folder() / "saved.tqproj";
        ASSERT_FALSE(remote.result("file.saveProject", { { "path", QString::fromStdString(saved.string()) } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(fs::exists(saved / "project.xml"));
        ASSERT_TRUE(fs::exists(saved / "media/audio.wav"));
        ASSERT_FALSE(remote.result("session.close", { { "session", opened.value("session") } }).isEmpty())
            << remote.lastReply();
    }

    // A copy of the saved project at the name.
    fs::path copyOfSaved(const std::string& name)
    {
        const fs::path folder = world().folder() / (name + ".tqproj");
        fs::copy(saved, folder, fs::copy_options::recursive);
        return folder;
    }

    // The program answers a ping soon after.
    testing::AssertionResult answers()
    {
        const QJsonObject reply = remote.call("app.ping", {}, std::chrono::seconds(15));
        if (!reply.contains("result"))
            return testing::AssertionFailure() << "no answer to a ping: " << program().describeEnd() << ", reply "
                                               << text(reply);
        return testing::AssertionSuccess();
    }

    fs::path saved;
    fs::path outside;
};

class HostileProjectFolder : public ProjectFolder, public testing::WithParamInterface<Hostile> {
};

TEST_P(HostileProjectFolder, IsRefusedAndChangesNothing)
{
    const fs::path folder = copyOfSaved("received");
    ASSERT_TRUE(GetParam().make(folder, outside));
    const std::map<std::string, std::string> before = listing(folder);
    const std::string outsideBefore = describeEntry(outside);
    const QString path = QString::fromStdString(folder.string());

    const QJsonObject reply = remote.call("file.open", { { "path", path } });
    if (reply.isEmpty()) {
        program().waitForExit(std::chrono::seconds(5));
        FAIL() << "no reply to file.open; the program: " << program().describeEnd() << " (its output is in "
               << world().folder().string() << ")";
    }
    const bool refused = !reply.contains("result");
    EXPECT_TRUE(refused) << "the folder opened: " << text(reply);
    if (refused) {
        const QJsonObject error = reply.value("error").toObject();
        EXPECT_EQ(error.value("code").toInt(), -32003) << text(reply);
        EXPECT_EQ(error.value("message").toString().toStdString(), "the app could not open " + folder.string())
            << text(reply);
        EXPECT_EQ(error.value("data").toObject().value("path").toString().toStdString(), folder.string())
            << text(reply);
    }
    ASSERT_TRUE(answers());

    // The usual report of a failed open under remote control: the log's line, no box, and the
    // failed window closed again.
    if (refused) {
        EXPECT_TRUE(waitForLog("Could not open the file: " + folder.string())) << runLog();
        EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
        const std::vector<std::string> tabs = documentTabs();
        EXPECT_EQ(std::count(tabs.begin(), tabs.end(), folder.filename().string()), 0) << describeWindows();
        const QJsonObject sessions = remote.call("session.list");
        EXPECT_EQ(text(sessions).find(folder.filename().string()), std::string::npos) << text(sessions);
    }

    EXPECT_EQ(listing(folder), before);
    EXPECT_EQ(describeEntry(outside), outsideBefore);
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(, HostileProjectFolder, testing::ValuesIn(hostileFolders),
    [](const testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

TEST_F(ProjectFolder, TheSavedProjectOpens)
{
    const fs::path folder = copyOfSaved("received");
    const QString path = QString::fromStdString(folder.string());
    const QJsonObject session = remote.result("file.open", { { "path", path } });
    ASSERT_FALSE(session.isEmpty()) << remote.lastReply();
    EXPECT_EQ(session.value("path").toString().toStdString(), folder.string()) << text(session);
    EXPECT_TRUE(session.value("isProjectBacked").toBool()) << text(session);
    EXPECT_DOUBLE_EQ(session.value("durationSec").toDouble(), double(frames) / rate) << text(session);
    EXPECT_EQ(session.value("sampleRate").toInt(), rate) << text(session);
    EXPECT_TRUE(answers());
}

} // namespace
