/*
 * Checks the commands that load, save, import and export note slider files, with strict mocks in
 * place of the session and the file dialogs. A menu command asks a dialog for a path and hands it
 * to the session; an empty path ends it, and a failed load, save or export ends in a warning box.
 * makeCommands() ties the commands to the fixture's mocks and members, so expectations have to be
 * set before a command runs. Tests that look at the log hold a LogFile, which points the shared
 * logger at a temporary file for as long as it lives.
 */
#include "Views/Graph/Files/SliderFileCommands.h"

#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Views/Graph/Files/SliderFileDialogs.h"
#include "Views/Graph/Files/SliderFileSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using ::testing::_;
using ::testing::Return;
using ::testing::StrEq;
using ::testing::Throw;

namespace {

// Used as a StrictMock, so a call without an expectation fails the test. Paths arrive as const
// char* except for the MIDI import, which takes a QString.
class MockSession : public SliderFileSession {
public:
    MOCK_METHOD(QString, sessionName, (), (const, override));
    MOCK_METHOD(void, loadSliderLayoutFile, (const char*), (override));
    MOCK_METHOD(void, saveSliderLayoutFile, (const char*), (override));
    MOCK_METHOD(void, importSlidersFromMidiFile, (const QString&), (override));
    MOCK_METHOD(void, exportSlidersAsMidiFile, (const char*), (override));
};

class MockDialogs : public SliderFileDialogs {
public:
    MOCK_METHOD(QString, getOpenFileName, (QWidget*, const QString&, const QString&), (override));
    MOCK_METHOD(QString, getSaveFileName, (QWidget*, const QString&, const QString&, const QString&), (override));
    MOCK_METHOD(QString, exportMidiFileName, (QWidget*), (override));
    MOCK_METHOD(void, warning, (QWidget*, const QString&, const QString&), (override));
};

class LogFile {
public:
    LogFile() { Logger::getInstance()->open(m_dir.filePath("test.log"), Logger::Debug, true); }
    // Runs before m_dir is destroyed, so the logger has let go of the file when the folder is
    // removed.
    ~LogFile() { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }
    QString text() const
    {
        // Brings lines the logger still holds into the file before it is read.
        Logger::getInstance()->flush();
        QFile file(m_dir.filePath("test.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir m_dir;
};

class SliderFileCommandsTest : public ::testing::Test {
protected:
    // Returns new commands on each call. The hooks capture the fixture, so the commands must not
    // outlive it.
    SliderFileCommands makeCommands()
    {
        SliderFileCommands::Hooks hooks;
        // Reads folder when the hook is called, not when the commands are made.
        hooks.defaultRecordingFolder = [this] { return folder; };
        hooks.layoutLoaded = [this] { ++layoutLoads; };
        return SliderFileCommands(nullptr, session, dialogs, hooks);
    }

    ::testing::StrictMock<MockSession> session;
    ::testing::StrictMock<MockDialogs> dialogs;
    std::string folder;
    int layoutLoads = 0;
};

TEST_F(SliderFileCommandsTest, ProposedLayoutPathFollowsSessionNameAndFolder)
{
    struct Case {
        QString sessionName;
        std::string folder;
        QString expected;
    };
    // Only the last suffix is replaced and a directory in the name is dropped:
    // "/data/song.take.flac" becomes "song.take.tsy". A folder that ends in a slash gets no second
    // one, an empty folder leaves the bare file name, and an empty session name gives "layout".
    const Case cases[] = {
        { "Take 3.wav", "/home/u/Recordings", "/home/u/Recordings/Take 3.tsy" },
        { "Take 3.wav", "/home/u/Recordings/", "/home/u/Recordings/Take 3.tsy" },
        { "/data/song.take.flac", "", "song.take.tsy" },
        { "", "/r", "/r/layout.tsy" },
    };
    for (const Case& c : cases) {
        EXPECT_CALL(session, sessionName()).WillOnce(Return(c.sessionName));
        folder = c.folder;
        EXPECT_EQ(makeCommands().proposedLayoutPath(), c.expected) << c.sessionName.toStdString();
    }
}

TEST_F(SliderFileCommandsTest, SaveWritesTheChosenPathInTheCLocaleAndLogsIt)
{
    LogFile log;
    folder = "/rec";
    EXPECT_CALL(session, sessionName()).WillOnce(Return(QString("Take 3.wav")));
    EXPECT_CALL(dialogs, getSaveFileName(_, QString("Save"), QString("/rec/Take 3.tsy"),
                             SliderFileCommands::layoutFilter()))
        .WillOnce(Return(QString::fromUtf8("/rec/Stimme ü.tsy")));
    int localeDepth = 0;
    // StrEq compares the characters and not the pointers. The umlaut shows that the path reaches
    // the session as UTF-8.
    EXPECT_CALL(session, saveSliderLayoutFile(StrEq("/rec/Stimme ü.tsy"))).WillOnce([&](const char*) {
        // Read inside the session's call, because the C locale has to be in force while the file
        // is written. A depth read after the command would not show that.
        localeDepth = CLocaleGuard::s_depth;
    });
    makeCommands().OnFileSaveSliderLayout();
    EXPECT_GT(localeDepth, 0);
    EXPECT_TRUE(log.text().contains(QString::fromUtf8("Saved layout file /rec/Stimme ü.tsy")));
}

TEST_F(SliderFileCommandsTest, SaveFailureShowsTheSessionsMessage)
{
    EXPECT_CALL(session, sessionName()).WillOnce(Return(QString()));
    EXPECT_CALL(dialogs, getSaveFileName(_, _, _, _)).WillOnce(Return(QString("/ro/x.tsy")));
    EXPECT_CALL(session, saveSliderLayoutFile(_)).WillOnce(Throw(NMException("Permission denied")));
    // The text of the exception is shown to the user unchanged.
    EXPECT_CALL(dialogs, warning(_, QString("Save Note Slider Layout"), QString("Permission denied")));
    makeCommands().OnFileSaveSliderLayout();
}

TEST_F(SliderFileCommandsTest, LoadedLayoutInvalidatesTheWindow)
{
    EXPECT_CALL(dialogs, getOpenFileName(_, QString("Open"), SliderFileCommands::layoutFilter()))
        .WillOnce(Return(QString("/in/a.tsy")));
    EXPECT_CALL(session, loadSliderLayoutFile(StrEq("/in/a.tsy")));
    makeCommands().OnFileLoadSliderLayout();
    // The hook runs once, after a load that did not throw.
    EXPECT_EQ(layoutLoads, 1);
}

TEST_F(SliderFileCommandsTest, RejectedLayoutIsLoggedAndReported)
{
    struct Case {
        std::function<void(const char*)> thrower;
        const char* reason;
    };
    const Case cases[] = {
        { [](const char*) { throw NMException("unknown file type"); }, "unknown file type" },
        { [](const char*) { throw std::runtime_error("bad XML"); }, "bad XML" },
    };
    for (const Case& c : cases) {
        // A new log for each case, so the reason found below cannot come from the case before.
        LogFile log;
        EXPECT_CALL(session, loadSliderLayoutFile(StrEq("/in/b.tsy"))).WillOnce(c.thrower);
        // The box names only the file. The reason, whichever of the two exception types carried
        // it, goes to the log.
        EXPECT_CALL(dialogs, warning(_, QString("Load Settings"), QString("The file /in/b.tsy could not be loaded")));
        makeCommands().loadSliderLayout("/in/b.tsy");
        EXPECT_EQ(layoutLoads, 0);
        EXPECT_TRUE(log.text().contains(QString("Error loading file: /in/b.tsy: ") + c.reason)) << c.reason;
    }
}

TEST_F(SliderFileCommandsTest, OtherExceptionsPassOnFromLoad)
{
    // An int is not derived from std::exception, so the command does not handle it. The strict
    // dialogs also show that no warning box appears on the way.
    EXPECT_CALL(session, loadSliderLayoutFile(_)).WillOnce(Throw(42));
    EXPECT_THROW(makeCommands().loadSliderLayout("/x.tsy"), int);
    EXPECT_EQ(layoutLoads, 0);
}

TEST_F(SliderFileCommandsTest, MidiImportAndExportUseTheChosenFiles)
{
    LogFile log;
    EXPECT_CALL(dialogs, getOpenFileName(_, QString("Open MIDI File"), SliderFileCommands::midiFilter()))
        .WillOnce(Return(QString("/m/in.mid")));
    EXPECT_CALL(session, importSlidersFromMidiFile(QString("/m/in.mid")));
    EXPECT_CALL(dialogs, exportMidiFileName(_)).WillOnce(Return(QString("/m/out.mid")));
    EXPECT_CALL(session, exportSlidersAsMidiFile(StrEq("/m/out.mid")));
    // One object serves both commands, so the import must leave nothing behind that disturbs the
    // export.
    SliderFileCommands commands = makeCommands();
    commands.OnFileImportSlidersFromMidiFile();
    commands.OnFileExportNoteSlidersAsMidi();
    EXPECT_TRUE(log.text().contains("Exported MIDI file /m/out.mid"));
}

TEST_F(SliderFileCommandsTest, MidiExportFailureIsShown)
{
    EXPECT_CALL(dialogs, exportMidiFileName(_)).WillOnce(Return(QString("/m/out.mid")));
    EXPECT_CALL(session, exportSlidersAsMidiFile(_)).WillOnce(Throw(NMException("No sliders")));
    EXPECT_CALL(dialogs, warning(_, QString("Export MIDI File"), QString("No sliders")));
    makeCommands().OnFileExportNoteSlidersAsMidi();
}

TEST_F(SliderFileCommandsTest, CancelledDialogsDoNothing)
{
    // The save command needs the session's name for its proposed path before the dialog opens, so
    // this call comes even when the user then cancels.
    EXPECT_CALL(session, sessionName()).WillOnce(Return(QString("a.wav")));
    // Loading a layout and importing a MIDI file share this dialog, hence two calls. A null
    // QString stands for a cancelled dialog.
    EXPECT_CALL(dialogs, getOpenFileName(_, _, _)).Times(2).WillRepeatedly(Return(QString()));
    EXPECT_CALL(dialogs, getSaveFileName(_, _, _, _)).WillOnce(Return(QString()));
    EXPECT_CALL(dialogs, exportMidiFileName(_)).WillOnce(Return(QString()));
    // StrictMock: any session write or warning box fails the test.
    SliderFileCommands commands = makeCommands();
    commands.OnFileLoadSliderLayout();
    commands.OnFileSaveSliderLayout();
    commands.OnFileImportSlidersFromMidiFile();
    commands.OnFileExportNoteSlidersAsMidi();
    EXPECT_EQ(layoutLoads, 0);
}

} // namespace
