// Saves onto a disk that cannot hold them, driven through remote control: each answers an error and
// the log gives the system's reason, the file or project that was there keeps its bytes, and the
// document still holds its edited audio, as a later project save into a folder with room shows.
// File > Save says the reason in its box; a project save under remote control, which shows no box,
// says it in the log's line in place of the box.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QJsonDocument>

#include <sndfile.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

using TestSupport::firstDifference;

constexpr int rate = 48000;
constexpr int seconds = 2;
constexpr int frames = rate * seconds;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

std::vector<float> silenceThen(int silentFrames, const std::vector<float>& after)
{
    std::vector<float> samples(static_cast<size_t>(silentFrames), 0.0f);
    samples.insert(samples.end(), after.begin(), after.end());
    return samples;
}

// Two seconds of a sine in a 16-bit file of the format; the samples as read back from it.
std::vector<float> writeVoice(const fs::path& path, int format)
{
    const std::vector<float> samples = TestSupport::sine(440.0, rate, frames, 0.5);
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr || sf_writef_float(file, samples.data(), frames) != frames || sf_close(file) != 0)
        throw std::runtime_error("cannot write " + path.string());
    return TestSupport::readSound(path).samples;
}

std::vector<std::string> namesOf(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

class FullDiskSave : public RemoteProgramTest {
protected:
    // Settings whose Reinsert Silence inserts the seconds.
    void setSilenceLength(double length)
    {
        fs::create_directories(world().dataFolder());
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <Options insertSilenceLength=\""
                + std::to_string(length) + "\" />\n</TonalrixSurveyor>\n");
    }

    void open(const fs::path& path)
    {
        ASSERT_FALSE(remote.result("file.open", { { "path", qpath(path) } }).isEmpty()) << remote.lastReply();
    }

    // Writes two seconds of a sine at the path, starts the program with Reinsert Silence set to
    // the seconds and opens the file; voice gets the samples as read back.
    void startWithVoice(const fs::path& path, int format, double silenceSec, std::vector<float>& voice)
    {
        voice = writeVoice(path, format);
        setSilenceLength(silenceSec);
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        ASSERT_NO_FATAL_FAILURE(open(path));
    }

    // Runs an edit action once the window has enabled it, and checks the document's new length.
    void edit(const char* action, double durationSec)
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                return !remote.result("action.trigger", { { "name", action } }).isEmpty();
            },
            Deadlines::reaction))
            << remote.lastReply();
        const QJsonObject session = remote.result("session.get");
        ASSERT_NEAR(session.value("durationSec").toDouble(), durationSec, 1e-3) << text(session);
        ASSERT_TRUE(session.value("isModified").toBool()) << text(session);
    }

    // The call answers an error, and the log since this run began names the system's reason.
    void expectFailure(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = remote.call(method, params);
        EXPECT_TRUE(reply.contains("error")) << text(reply);
        EXPECT_NE(runLog().find("No space left on device"), std::string::npos) << runLog();
    }

    // A project save that failed, with the line that stands for the "Save Error" box under remote
    // control naming the folder and the reason.
    void expectFailedProjectSave(const fs::path& project)
    {
        expectFailure("file.saveProject", { { "path", qpath(project) } });
        const std::string line
            = "There was an error saving the project: " + project.string() + " (No space left on device)";
        EXPECT_NE(runLog().find(line), std::string::npos) << runLog();
    }

    // File > Save fails again, and its box says why.
    void expectSaveErrorBox(const fs::path& path)
    {
        ASSERT_TRUE(choose("File", "Save")) << describeWindows();
        EXPECT_TRUE(acceptMessageBox(
            "Save Error", "There was an error saving the file: " + path.string() + " (No space left on device)"));
    }

    // The document's audio, as a project save into a folder with room writes it.
    std::vector<float> documentAudio(const std::string& name)
    {
        const fs::path project = world().folder() / (name + ".tqproj");
        const QJsonObject saved = remote.result("file.saveProject", { { "path", qpath(project) } });
        if (saved.isEmpty()) {
            ADD_FAILURE() << "the document does not save with room: " << remote.lastReply();
            return {};
        }
        return TestSupport::readSound(project / "media/audio.wav").samples;
    }
};

// An edited WAV saved in place on a disk with no room for it: the WAV keeps its bytes, and the
// document still holds the silence and then the recording.
TEST_F(FullDiskSave, AWavSavedInPlaceKeepsTheFileAndTheDocument)
{
    TestSupport::SmallDisk disk(world().folder(), 256 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    const fs::path path = disk.path() / "voice.wav";
    std::vector<float> voice;
    ASSERT_NO_FATAL_FAILURE(startWithVoice(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, seconds, voice));
    const std::string before = TestSupport::readFile(path);
    ASSERT_NO_FATAL_FAILURE(edit("ID_EDIT_REINSERTSILENCE", 2.0 * seconds));

    expectFailure("file.save");
    ASSERT_NO_FATAL_FAILURE(expectSaveErrorBox(path));
    EXPECT_TRUE(TestSupport::readFile(path) == before) << "the WAV changed";
    EXPECT_EQ(namesOf(TestSupport::filesUnder(disk.path())), std::vector<std::string> { "voice.wav" });
    EXPECT_TRUE(remote.result("session.get").value("isModified").toBool()) << remote.lastReply();
    EXPECT_EQ(firstDifference(documentAudio("elsewhere"), silenceThen(frames, voice)), -1);
}

// Save Project of an edited WAV into a folder with no room: the error is answered, the folder
// holds no project, and the document's audio is whole.
TEST_F(FullDiskSave, AProjectSavedIntoAFullFolderKeepsTheDocument)
{
    TestSupport::SmallDisk disk(world().folder(), 64 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    const fs::path path = world().folder() / "voice.wav";
    std::vector<float> voice;
    ASSERT_NO_FATAL_FAILURE(startWithVoice(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, voice));
    ASSERT_NO_FATAL_FAILURE(edit("ID_EDIT_REINSERTSILENCE", seconds + 3.0));

    const fs::path project = disk.path() / "voice.tqproj";
    expectFailedProjectSave(project);
    EXPECT_FALSE(fs::exists(project / "project.xml"));
    EXPECT_FALSE(remote.result("session.get").value("isProjectBacked").toBool()) << remote.lastReply();
    EXPECT_EQ(firstDifference(documentAudio("elsewhere"), silenceThen(3 * rate, voice)), -1);
}

// A project saved where there was room for it, edited and saved over itself when there is no
// longer: the earlier project keeps every byte, and the document reads its edited audio still.
TEST_F(FullDiskSave, AProjectSavedOverItselfKeepsTheEarlierProjectAndTheDocument)
{
    TestSupport::SmallDisk disk(world().folder(), 320 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    const fs::path path = world().folder() / "voice.wav";
    std::vector<float> voice;
    ASSERT_NO_FATAL_FAILURE(startWithVoice(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 3, voice));
    const fs::path project = disk.path() / "voice.tqproj";
    ASSERT_FALSE(remote.result("file.saveProject", { { "path", qpath(project) } }).isEmpty())
        << remote.lastReply();
    const std::map<std::string, std::string> earlier = TestSupport::filesUnder(project);
    ASSERT_EQ(TestSupport::readSound(project / "media/audio.wav").samples, voice);

    ASSERT_NO_FATAL_FAILURE(edit("ID_EDIT_REINSERTSILENCE", seconds + 3.0));
    expectFailedProjectSave(project);
    const std::map<std::string, std::string> after = TestSupport::filesUnder(project);
    EXPECT_EQ(namesOf(after), namesOf(earlier));
    EXPECT_TRUE(after == earlier) << "the earlier project's files changed";
    EXPECT_EQ(firstDifference(documentAudio("elsewhere"), silenceThen(3 * rate, voice)), -1);
}

// The program's cache folder (under TMPDIR) on a disk that is full by the time an edited FLAC is
// saved in place: the FLAC keeps its bytes and the document its audio.
TEST_F(FullDiskSave, AFlacSavedInPlaceWithTheCacheFullKeepsTheFileAndTheDocument)
{
    TestSupport::SmallDisk disk(
        world().tempFolder(), 2 * 1024 * 1024, "tonaspect-" + std::to_string(::geteuid()));
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    const fs::path path = world().folder() / "voice.flac";
    std::vector<float> voice;
    ASSERT_NO_FATAL_FAILURE(startWithVoice(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, seconds, voice));
    const std::string before = TestSupport::readFile(path);
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.0 }, { "endSec", 1.0 } }).isEmpty())
        << remote.lastReply();
    ASSERT_NO_FATAL_FAILURE(edit("ID_EDIT_CLEAR", seconds - 1.0));

    // What the cache folder has left is taken.
    {
        std::ofstream filler(disk.path() / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) { }
    }
    expectFailure("file.save");
    ASSERT_NO_FATAL_FAILURE(expectSaveErrorBox(path));
    EXPECT_TRUE(TestSupport::readFile(path) == before) << "the FLAC changed";
    fs::remove(disk.path() / "filler");
    EXPECT_EQ(
        firstDifference(documentAudio("elsewhere"), std::vector<float>(voice.begin() + rate, voice.end())),
        -1);
}

} // namespace
