// The program under a file-size limit of 80 MiB with SIGXFSZ at its default, as a shell's
// "ulimit -f" or a service's limit leaves it. An edited 16-minute WAV (92 MB) saved in place, saved
// as another file and exported: each fails and says why, in its box and in the log, the WAV keeps
// its bytes, nothing is left beside it, and the program runs on with the edit.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"

#include <QJsonDocument>

#include <sndfile.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <set>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;
constexpr int minutes = 16;
constexpr rlim_t limitBytes = 80 * 1024 * 1024;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::set<std::string> entriesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

size_t countOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A 16-bit mono WAV of a sine, written a second at a time.
void writeLongWav(const fs::path& path)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    const std::vector<float> second = TestSupport::sine(440.0, rate, rate, 0.5);
    for (int s = 0; s < minutes * 60; ++s)
        ASSERT_EQ(sf_writef_float(file, second.data(), rate), rate);
    ASSERT_EQ(sf_close(file), 0);
}

class FileSizeLimited : public FileDialogsProgramTest {
protected:
    void limitProgram(rlim_t bytes)
    {
        rlimit limit {};
        ASSERT_EQ(::prlimit(program().pid(), RLIMIT_FSIZE, nullptr, &limit), 0) << std::strerror(errno);
        limit.rlim_cur = bytes;
        ASSERT_EQ(::prlimit(program().pid(), RLIMIT_FSIZE, &limit, nullptr), 0) << std::strerror(errno);
    }

    // The save just tried failed: the box says so and why, and goes with OK, the log gives the
    // reason again, the WAV keeps its bytes, nothing is beside it and the program runs on with the
    // edit.
    void expectFailedSave(const std::string& title, const std::string& message)
    {
        ASSERT_TRUE(acceptMessageBox(title, message + " (File too large)"));
        expectKept();
    }

    // The log names the system's reason once more, the program runs, the WAV keeps its bytes with
    // nothing beside it, and the document holds the edit.
    void expectKept()
    {
        const size_t reasons = countOf(runLog(), "File too large");
        EXPECT_GT(reasons, m_reasons) << runLog();
        m_reasons = reasons;
        EXPECT_TRUE(program().running()) << program().describeEnd();
        EXPECT_TRUE(TestSupport::readFile(m_path) == m_bytes) << "the WAV changed";
        EXPECT_EQ(entriesOf(m_path.parent_path()), std::set<std::string> { "long.wav" });
        const QJsonObject session = remote.result("session.get");
        EXPECT_NEAR(session.value("durationSec").toDouble(), minutes * 60.0 - 1.0, 1e-3) << text(session);
        EXPECT_TRUE(session.value("isModified").toBool()) << text(session);
    }

    fs::path m_path;
    std::string m_bytes;
    size_t m_reasons = 0;
};

TEST_F(FileSizeLimited, SavesPastTheLimitFailAndTheProgramKeepsRunning)
{
    struct sigaction disposition { };
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &disposition), 0);
    ASSERT_EQ(disposition.sa_handler, SIG_DFL) << "the program would start with SIGXFSZ handled";
    m_path = world().folder() / "sounds" / "long.wav";
    fs::create_directories(m_path.parent_path());
    ASSERT_NO_FATAL_FAILURE(writeLongWav(m_path));
    m_bytes = TestSupport::readFile(m_path);
    ASSERT_GT(m_bytes.size(), limitBytes);

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(
        remote.result("file.open", { { "path", QString::fromStdString(m_path.string()) } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitForTitle("long.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.0 }, { "endSec", 1.0 } }).isEmpty())
        << remote.lastReply();
    ASSERT_TRUE(waitUntil(
        [&] {
            return !remote.result("action.trigger", { { "name", "ID_EDIT_CLEAR" } }).isEmpty();
        },
        Deadlines::reaction))
        << remote.lastReply();
    ASSERT_TRUE(waitForTitle("long.wav * - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_NO_FATAL_FAILURE(limitProgram(limitBytes));

    // Save in place, through remote control, which answers the error instead of a box, and through
    // the menu.
    const QJsonObject reply = remote.call("file.save", {}, Deadlines::start);
    EXPECT_TRUE(reply.contains("error")) << text(reply);
    ASSERT_NO_FATAL_FAILURE(expectKept());
    ASSERT_TRUE(choose("File", "Save")) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(expectFailedSave("Save Error", "There was an error saving the file: " + m_path.string()));

    const fs::path savedAs = m_path.parent_path() / "saved as.wav";
    ASSERT_TRUE(saveAsThroughTheDialog(savedAs));
    ASSERT_NO_FATAL_FAILURE(
        expectFailedSave("Save Error", "There was an error saving the file: " + savedAs.string()));
    EXPECT_EQ(mainWindowTitle(), "long.wav * - Tonaspect Video");

    const fs::path exported = m_path.parent_path() / "exported.wav";
    ASSERT_TRUE(exportThroughTheDialog(exported, ExportRoute::TypedFields));
    ASSERT_NO_FATAL_FAILURE(
        expectFailedSave("Export Error", "There was an error exporting the audio: " + exported.string()));

    // With the limit lifted the same document saves in place whole.
    ASSERT_NO_FATAL_FAILURE(limitProgram(RLIM_INFINITY));
    const QJsonObject saved = remote.call("file.save", {}, Deadlines::start);
    ASSERT_FALSE(saved.contains("error")) << text(saved);
    SF_INFO info {};
    SNDFILE* written = sf_open(m_path.c_str(), SFM_READ, &info);
    ASSERT_NE(written, nullptr) << sf_strerror(nullptr);
    sf_close(written);
    EXPECT_EQ(info.frames, sf_count_t(rate) * (minutes * 60 - 1));
    EXPECT_EQ(entriesOf(m_path.parent_path()), std::set<std::string> { "long.wav" });
}

} // namespace
