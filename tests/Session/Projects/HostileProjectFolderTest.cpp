/*
 * Alters saved project folders and checks that opening refuses them without changing anything, and
 * that saving does not write through links that lead out of the folder. The fixture saves one good
 * project, and each altered case works on its own copy of it. Folder contents are compared as maps
 * of path to content, taken before and after the open. A helper thread keeps an open that blocks
 * on a FIFO from hanging the test.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <thread>

namespace fs = std::filesystem;

namespace {

using TestSupport::SampleFormat;

// The patterns that alter project.xml spell the length out as "2000", so they have to change along
// with kFrames.
constexpr int kRate = 8000;
// A quarter of a second.
constexpr int32_t kFrames = 2000;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the first match of the pattern in the file.
void replaceFirst(const fs::path& file, const std::string& pattern, const std::string& replacement)
{
    const std::string text = readText(file);
    const std::regex expression(pattern);
    // A pattern that is not found fails the test, since otherwise the project would stay as saved
    // and the case would prove nothing. The text is read in full before the stream below truncates
    // the file.
    ASSERT_TRUE(std::regex_search(text, expression)) << pattern;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << std::regex_replace(text, expression, replacement, std::regex_constants::format_first_only);
}

// Every entry under the folder (links as links) with what it holds or where it leads.
std::map<std::string, std::string> contentsOf(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path relative = fs::relative(entry.path(), folder);
        // Links are tested first because is_regular_file() follows them and would record the
        // target's bytes. A FIFO ends up as "other" and is never opened, which could block.
        if (entry.is_symlink())
            contents[relative.string()] = "link to " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            contents[relative.string()] = readText(entry.path());
        else
            contents[relative.string()] = entry.is_directory() ? "folder" : "other";
    }
    return contents;
}

// Opens the writing end of a FIFO once a reader has waited on the other end for a while, so that
// an open that blocks on the FIFO ends; tells whether it had to.
class FifoRelease {
public:
    explicit FifoRelease(fs::path fifo)
        : m_thread([this, fifo] {
            // Waits up to three seconds in steps of 10 ms, so finish() after a prompt open returns
            // almost at once.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!m_done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (m_done)
                return;
            // A non-blocking open for writing fails when no reader has the FIFO open, and also
            // when the path does not exist. Success therefore means that somebody was waiting, and
            // it lets that reader go on; closing then gives it the end of the data.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                m_released = true;
                ::close(writer);
            }
        })
    {
    }
    ~FifoRelease() { finish(); }
    bool finish()
    {
        m_done = true;
        // The joinable check lets the destructor call this again after a test has done so.
        // m_released is read after the join, when the thread can no longer change it.
        if (m_thread.joinable())
            m_thread.join();
        return m_released;
    }

private:
    // Both flags stand before the thread, as members are initialised in order of declaration and
    // the thread uses them as soon as it starts.
    std::atomic<bool> m_done { false };
    std::atomic<bool> m_released { false };
    std::thread m_thread;
};

class HostileProjectFolderTest : public SessionTest {
protected:
    HostileProjectFolderTest()
    {
        const fs::path voice = temp.file("voice.wav");
        TestSupport::writeWav(voice, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
        outside = temp.file("private.wav");
        TestSupport::writeWav(outside, TestSupport::sine(220.0, kRate, kFrames * 4, 0.5), 1, kRate, SampleFormat::Pcm16);
        SessionHandle window(engine, environment, nullptr);
        // EXPECT is used because a fatal assertion returns from its function in a way that does
        // not compile in a constructor.
        EXPECT_TRUE(window.openFile(voice.string(), nullptr));
        EXPECT_TRUE(window.saveProject(saved.string(), nullptr, false));
    }

    // A copy of the saved project.
    fs::path copyOfSaved(const std::string& name) const
    {
        const fs::path folder = temp.file(name + ".tqproj");
        fs::copy(saved, folder, fs::copy_options::recursive);
        return folder;
    }

    fs::path saved = temp.file("saved.tqproj");
    fs::path outside;
};

} // namespace

TEST_F(HostileProjectFolderTest, AProjectThatDiffersFromItsSaveInOnePointIsRefusedAndLeftAsItWas)
{
    const std::string outsideWav = outside.string();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        { "blocks out of order",
            [](const fs::path& at) {
                // The last block starts at 100 after one at 4300, so the starts no longer ascend.
                // The pattern uses [\s\S] because a dot would not match line breaks.
                replaceFirst(at / "project.xml", "<Main[^>]*>[\\s\\S]*?</Main>",
                    "<Main endFrame=\"9000\"><Block start=\"0\" filen=\"2\" offst=\"0\"/>"
                    "<Block start=\"4200\" filen=\"2\" offst=\"0\"/><Block start=\"4300\" filen=\"2\" offst=\"0\"/>"
                    "<Block start=\"100\" filen=\"2\" offst=\"0\"/></Main>");
            } },
        { "endFrame beyond the file",
            [](const fs::path& at) { replaceFirst(at / "project.xml", "endFrame=\"2000\"", "endFrame=\"2147483647\""); } },
        { "primary placement at the largest frame",
            [](const fs::path& at) { replaceFirst(at / "project.xml", "primary=\"0\"", "primary=\"2147483647\""); } },
        { "embedded entry that links to a WAV outside",
            [&outsideWav](const fs::path& at) {
                fs::create_symlink(outsideWav, at / "media/link.wav");
                replaceFirst(at / "project.xml", "\"media/audio.wav\"", "\"media/link.wav\"");
            } },
        { "embedded entry that is a FIFO",
            [](const fs::path& at) {
                // Opening a FIFO for reading blocks until a writer comes, which is why the release
                // thread runs during the open.
                ASSERT_EQ(::mkfifo((at / "media/fifo.wav").c_str(), 0600), 0);
                replaceFirst(at / "project.xml", "\"media/audio.wav\"", "\"media/fifo.wav\"");
            } },
        { "largest file number",
            [](const fs::path& at) { replaceFirst(at / "project.xml", "fileNumber=\"2\"", "fileNumber=\"2147483647\""); } },
        { "negative recorded size",
            [](const fs::path& at) {
                replaceFirst(at / "project.xml", "recordedSize=\"2000\"", "recordedSize=\"-2147483648\"");
            } },
        { "negative offset",
            [](const fs::path& at) { replaceFirst(at / "project.xml", "offst=\"0\"", "offst=\"-100\""); } },
        { "negative length",
            [](const fs::path& at) {
                replaceFirst(at / "project.xml", "<Main[^>]*>[\\s\\S]*?</Main>", "<Main endFrame=\"-1\"/>");
            } },
        { "block on a file the project does not list",
            [](const fs::path& at) { replaceFirst(at / "project.xml", "filen=\"2\"", "filen=\"7\""); } },
    };
    const std::string outsideBefore = readText(outside);
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = copyOfSaved("hostile" + std::to_string(++copy));
        c.spoil(folder);
        // Taken after the alteration, so a difference later can only come from the open.
        const auto before = contentsOf(folder);
        // Started before the open, which may block this thread; in the cases without a FIFO its
        // own open simply fails.
        FifoRelease release(folder / "media/fifo.wav");
        SessionHandle window(engine, environment, nullptr);
        EXPECT_FALSE(window.openProject(folder.string(), nullptr));
        EXPECT_FALSE(release.finish()) << "the open waited on the FIFO";
        EXPECT_EQ(contentsOf(folder), before);
    }
    EXPECT_EQ(readText(outside), outsideBefore);

    // The saved project itself still opens, whole.
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.openProject(saved.string(), nullptr));
    EXPECT_EQ(window.document().primaryStore().getEndFrame(), kFrames);
}

TEST_F(HostileProjectFolderTest, ASaveWritesNoFileThroughALinkOutOfTheFolder)
{
    const std::string outsideBefore = readText(outside);
    const fs::path other = temp.file("other.wav");
    // With 1000 frames this audio differs in length from the outside file's 8000, so the reopened
    // project shows whose audio it holds.
    TestSupport::writeWav(other, TestSupport::sine(880.0, kRate, kFrames / 2, 0.5), 1, kRate, SampleFormat::Pcm16);
    SessionHandle window(engine, environment, nullptr);
    ASSERT_TRUE(window.openFile(other.string(), nullptr));

    // Links at the places of the project's own files are replaced by files of the project.
    const fs::path linked = temp.file("linked.tqproj");
    fs::create_directories(linked / "media");
    fs::create_symlink(outside, linked / "media/audio.wav");
    // This link's target does not exist, so a write through it would show as a new file
    // elsewhere.xml.
    fs::create_symlink(temp.file("elsewhere.xml"), linked / "project.xml");
    ASSERT_TRUE(window.saveProject(linked.string(), nullptr, false));
    EXPECT_EQ(readText(outside), outsideBefore);
    EXPECT_FALSE(fs::exists(temp.file("elsewhere.xml")));
    EXPECT_FALSE(fs::is_symlink(linked / "media/audio.wav"));
    EXPECT_FALSE(fs::is_symlink(linked / "project.xml"));
    SessionHandle reopened(engine, environment, nullptr);
    ASSERT_TRUE(reopened.openProject(linked.string(), nullptr));
    EXPECT_EQ(reopened.document().primaryStore().getEndFrame(), kFrames / 2);

    // A media folder that leads out of the project folder takes nothing.
    const fs::path away = temp.file("away");
    fs::create_directories(away);
    const fs::path mediaLinked = temp.file("media-linked.tqproj");
    fs::create_directories(mediaLinked);
    fs::create_directory_symlink(away, mediaLinked / "media");
    EXPECT_FALSE(window.saveProject(mediaLinked.string(), nullptr, false));
    EXPECT_TRUE(fs::is_empty(away));
}
