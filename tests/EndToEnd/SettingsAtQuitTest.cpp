// The settings cannot be written at quit: the data folder has become read-only, or its disk is
// full. The program says so in the "Unhandled Exception" box, which waits for its answer, writes it
// to the standard error and, where the log can still be written, to the log, and ends with the
// exit code of a run whose settings are lost; the file there before stays as it was. A script that
// quits the program sees the box among the windows and closes it.
#include "RemoteProgramTest.h"

#include <QJsonArray>

#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"

#include <algorithm>
#include <fstream>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kExitSettingsNotSaved = 74;

enum class Unwritable { ReadOnlyFolder, FullDisk };
enum class QuitBy { TheFileMenu, AScript };

struct Quitting {
    Unwritable unwritable;
    QuitBy by;
};

// A folder made read-only for this process and its children: by its mode where the mode binds
// them, else (for root) by a read-only bind mount of it onto itself. Undone when it goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder)
        : m_folder(folder)
    {
        ::stat(folder.c_str(), &m_before);
        if (::chmod(folder.c_str(), 0555) == 0 && !writable()) {
            m_chmodded = true;
            return;
        }
        ::chmod(folder.c_str(), m_before.st_mode & 07777);
        m_mounted = ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (m_mounted
            && ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::umount2(folder.c_str(), MNT_DETACH);
            m_mounted = false;
        }
    }
    ~ReadOnlyFolder()
    {
        if (m_chmodded)
            ::chmod(m_folder.c_str(), m_before.st_mode & 07777);
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool available() const { return (m_chmodded || m_mounted) && !writable(); }

private:
    bool writable() const
    {
        const fs::path probe = m_folder / "probe";
        const bool made = std::ofstream(probe).good();
        std::error_code error;
        fs::remove(probe, error);
        return made;
    }

    fs::path m_folder;
    struct stat m_before {};
    bool m_chmodded = false;
    bool m_mounted = false;
};

void fill(const fs::path& folder)
{
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) { }
}

class SettingsAtQuit : public RemoteProgramTest, public testing::WithParamInterface<Quitting> {
protected:
    // The script's view of the box: a modal window of that title, closed as Escape closes it.
    void closeByScript()
    {
        const QJsonArray windows = remote.call("window.list").value("result").toArray();
        const bool listed = std::any_of(windows.begin(), windows.end(), [](const QJsonValue& window) {
            return window.toObject().value("kind").toString() == "modal"
                && window.toObject().value("title").toString() == "Unhandled Exception";
        });
        EXPECT_TRUE(listed) << remote.lastReply();
        EXPECT_TRUE(remote.call("window.closeModal").value("result").toObject().value("closed").toBool())
            << remote.lastReply();
    }
};

TEST_P(SettingsAtQuit, AFailedWriteIsSaidInTheBoxAndTheRunEndsWithItsCode)
{
    const Quitting quitting = GetParam();
    const fs::path data = world().dataFolder();
    const fs::path settings = data / "UserSettings.tsy";
    std::unique_ptr<TestSupport::SmallDisk> disk;
    if (quitting.unwritable == Unwritable::FullDisk) {
        fs::remove_all(data);
        disk = std::make_unique<TestSupport::SmallDisk>(data.parent_path(), 16 * 1024 * 1024, data.filename());
        if (!disk->available())
            GTEST_SKIP() << "no right to mount a small disk";
    }
    // The settings of a former run, to be kept as they are.
    writeUserSettings("");
    const std::string before = TestSupport::readFile(settings);
    if (quitting.by == QuitBy::AScript)
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    else
        ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::string reason = "No space left on device";
    if (quitting.unwritable == Unwritable::ReadOnlyFolder) {
        readOnly = std::make_unique<ReadOnlyFolder>(data);
        if (!readOnly->available())
            GTEST_SKIP() << "the data folder cannot be made read-only here";
        reason = ::geteuid() == 0 ? "Read-only file system" : "Permission denied";
    } else {
        fill(disk->path());
    }

    if (quitting.by == QuitBy::AScript)
        ASSERT_TRUE(remote.call("app.quit").value("result").toObject().value("quitting").toBool())
            << remote.lastReply();
    else
        ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    const std::optional<MessageBox> box = waitForMessageBox();
    ASSERT_TRUE(box.has_value()) << "no box; the program: " << program().describeEnd() << "\n" << describeWindows();
    EXPECT_EQ(box->title, "Unhandled Exception");
    ASSERT_EQ(box->texts.size(), 1u) << testing::PrintToString(box->texts);
    const std::string said = box->texts.front();
    const std::string start = "Could not save the settings to \"" + settings.string() + "\": ";
    EXPECT_EQ(said.rfind(start, 0), 0u) << said;
    EXPECT_NE(said.find(reason), std::string::npos) << said;
    // The box waits: the program runs until it is answered.
    EXPECT_TRUE(program().running());
    const std::optional<Accessible> ok = box->button("OK");
    ASSERT_TRUE(ok.has_value()) << box->buttonList();
    if (quitting.by == QuitBy::AScript)
        closeByScript();
    else
        ASSERT_TRUE(ok->doAction());

    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    EXPECT_TRUE(program().exitedNormally()) << program().describeEnd();
    EXPECT_EQ(program().exitCode(), kExitSettingsNotSaved) << program().describeEnd();
    EXPECT_NE(TestSupport::readFile(world().folder() / "program-1.out").find(said), std::string::npos)
        << "not on the standard error";
    if (quitting.unwritable == Unwritable::ReadOnlyFolder)
        EXPECT_NE(runLog().find("(Error)   " + said), std::string::npos) << runLog();
    readOnly.reset();
    EXPECT_EQ(TestSupport::readFile(settings), before) << "the settings file changed";
}

INSTANTIATE_TEST_SUITE_P(, SettingsAtQuit,
    testing::Values(Quitting { Unwritable::ReadOnlyFolder, QuitBy::TheFileMenu },
        Quitting { Unwritable::FullDisk, QuitBy::TheFileMenu },
        Quitting { Unwritable::ReadOnlyFolder, QuitBy::AScript }),
    [](const testing::TestParamInfo<Quitting>& info) {
        return std::string(info.param.unwritable == Unwritable::ReadOnlyFolder ? "InAReadOnlyDataFolder"
                                                                               : "OnAFullDisk")
            + (info.param.by == QuitBy::AScript ? "QuitByAScript" : "");
    });

} // namespace
