/*
 * Checks what the window does at start-up with the state an earlier run left behind: files listed
 * in the settings, and sessions whose rows are still in the marker database because their run
 * never closed them. The fixture sets up a temporary home, a database and the row of a crashed
 * run. A test then adds its settings, session rows or command-line files, calls start() and reads
 * the tabs, prompts, rescue count and remaining rows. All of this must be in place before start(),
 * because that is when the window acts on it.
 */
#include "../Window/MainWindowFixture.h"

#include "Audio/Devices/DeviceAccessChecker.h"
#include "Core/Log/Logger.h"
#include "Engine/Instances/InstanceProcessTable.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Markers/Database/MarkerDB.h"
#include "Markers/Engine/MarkerDBAppInstances.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace {

// The instances still running; every other row belongs to a run that ended abnormally.
struct ProcessTableDouble : InstanceProcessTable {
    // Locking succeeds for any id, and nothing takes an id out again, so a locked instance counts
    // as running until the test ends.
    bool lockInstance(int64_t id) override
    {
        running.insert(id);
        return true;
    }
    bool isInstanceRunning(int64_t id) override { return running.count(id) != 0; }
    std::set<int64_t> running;
};

// Gives each test a crashed run next to the engine's own, live instance. The crashed one is opened
// directly in the database and never locked in the process table, so it counts as not running.
class StartupTest : public MainWindowTest {
protected:
    StartupTest()
    {
        // The rescue folder lives in the Documents folder of a home of the test's own.
        m_home = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(temp.file("home").string()));
        std::filesystem::create_directories(temp.file("home"));
        database.openOrCreateFileMarkerDB(temp.file("tsyMetaData.db").c_str(), false);
        services.database = &database;
        // The row of an earlier run whose process is gone.
        crashedInstance = database.openNewAppInstance([](int64_t) { return true; });
        // The store and the process table must be set before the engine opens its instance, so
        // that the new instance goes into the test's own objects.
        engine.setAppInstanceStore(&instances);
        engine.setProcessTable(&processes);
        engine.openNewAppInstance(0);
    }
    ~StartupTest() override
    {
        // The window goes first, while the database and the home folder are still there for it.
        // The engine then lets go of the two members, which are destroyed after this body.
        window.reset();
        engine.setAppInstanceStore(nullptr);
        engine.setProcessTable(nullptr);
        qputenv("HOME", m_home);
    }

    // A session row of the crashed run with one temporary recording file.
    int64_t crashedSession(bool modified, const std::string& fullPath, bool withRecording)
    {
        const int64_t session = database.openFileSession(crashedInstance);
        const std::string xml;
        // The path and the XML go in through separate calls, each passing null in place of the
        // other.
        database.updateFileSession(session, modified, &fullPath, nullptr, 0, 0, 0);
        database.updateFileSession(session, modified, nullptr, &xml, 1, 1, 0);
        if (withRecording) {
            // The session id keeps the folders of two sessions apart, as both recordings are
            // called take.wav.
            const std::string folder = "recordings/session" + std::to_string(session);
            std::filesystem::create_directories(temp.file(folder));
            const std::filesystem::path recording = temp.file(folder + "/take.wav");
            std::filesystem::copy_file(tone("recorded.wav"), recording, std::filesystem::copy_options::overwrite_existing);
            database.openAppFile(session, 1, true, true, recording.string());
        }
        return session;
    }

    // The row should go once the sessions of the crashed run are dealt with, and stay when a
    // rescue fails.
    bool crashedRowExists()
    {
        std::vector<int64_t> ids;
        database.getOpenAppInstanceIDs(ids);
        return std::find(ids.begin(), ids.end(), crashedInstance) != ids.end();
    }

    QString rescueRoot() const { return path("home/Documents/Tonaspect Video Recovered Files"); }

    // Must stay ahead of instances, which is built from it: members are initialized in the order
    // of their declaration.
    MarkerDB database;
    MarkerDBAppInstances instances { database };
    ProcessTableDouble processes;
    int64_t crashedInstance = 0;

private:
    QByteArray m_home;
};

TEST_F(StartupTest, ReopensTheDocumentsOfTheLastRun)
{
    const QString a = QString::fromStdString(tone("a.wav").string());
    const QString b = QString::fromStdString(tone("b.wav").string());
    QSettings settings;
    // a.wav stood in two windows; the missing file is skipped.
    settings.setValue(QStringLiteral("mainwindow/sessionFiles"),
        QStringList { a, path("gone.wav"), b, a });
    settings.setValue(QStringLiteral("mainwindow/activeSessionFile"), b);
    start();

    // The tabs keep the order of the list, whichever file was active. Only a.wav, open twice, gets
    // the numbers 1 and 2.
    EXPECT_EQ(tabTexts(), (QStringList { QStringLiteral("a.wav:1"), QStringLiteral("b.wav"), QStringLiteral("a.wav:2") }));
    // The stored active file is in front, although a.wav was the last one in the list.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("b.wav - Tonaspect Video"));
    // The list is written back without the missing file, but with both entries of a.wav.
    EXPECT_EQ(QSettings().value(QStringLiteral("mainwindow/sessionFiles")).toStringList(), (QStringList { a, b, a }));
}

TEST_F(StartupTest, FilesOfTheCommandLineReplaceTheLastRun)
{
    const QString a = QString::fromStdString(tone("a.wav").string());
    tone("given.wav");
    // a.wav exists, so it would be reopened if the command line did not take the place of the
    // stored list.
    QSettings().setValue(QStringLiteral("mainwindow/sessionFiles"), QStringList { a });
    // A relative path is taken from the launch folder.
    services.files = { QStringLiteral("given.wav") };
    start();
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("given.wav") });
}

TEST_F(StartupTest, CommandLineFilesGoOnAfterAFailureAndQueuedOnesStop)
{
    tone("one.wav");
    tone("two.wav");
    tone("three.wav");
    tone("four.wav");
    // The file exists and has the right suffix, so it fails on its content and not on its name.
    TestSupport::writeFile(temp.file("notes.wav"), "not audio");
    services.files = { path("missing.wav"), path("notes.wav"), path("one.wav"), path("two.wav") };
    // After notes.wav fails here, four.wav is not tried. In the list above, one.wav and two.wav
    // still open after two failures.
    services.pending = { path("three.wav"), path("notes.wav"), path("four.wav") };
    start();
    EXPECT_EQ(tabTexts(), (QStringList { QStringLiteral("one.wav"), QStringLiteral("two.wav"), QStringLiteral("three.wav") }));
    // Three of the seven openings fail, but only two warnings are expected.
    EXPECT_EQ(prompts.warnings.size(), 2);
}

TEST_F(StartupTest, WithNothingToOpenANewDocumentIsMade)
{
    // With this option off the stored list is ignored, although its file exists.
    engine.getOptions().reopenLastSession = false;
    QSettings().setValue(QStringLiteral("mainwindow/sessionFiles"), QStringList { QString::fromStdString(tone("a.wav").string()) });
    start();
    ASSERT_EQ(tabTexts().size(), 1);
    EXPECT_TRUE(tabTexts().first().startsWith(QStringLiteral("tqx")));
}

TEST_F(StartupTest, RescuesTheRecordingOfAnUnclosedSession)
{
    crashedSession(true, std::string(), true);
    start();

    EXPECT_EQ(window->rescuedSessionCount(), 1);
    const QString folder = window->lastRescueFolder();
    EXPECT_TRUE(folder.startsWith(rescueRoot())) << folder.toStdString();
    // The rescue writes the session data next to the recording, which keeps its file name.
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/session.xml")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/take.wav")));
    // A row left behind would still look like a crashed run at the next start.
    EXPECT_FALSE(crashedRowExists());
    // The notice names the session's folder.
    ASSERT_EQ(prompts.informations.size(), 1);
    EXPECT_TRUE(prompts.informations.first().startsWith(QStringLiteral("Tonaspect Video: Files from a session")));
    EXPECT_TRUE(prompts.informations.first().endsWith(QDir::toNativeSeparators(folder)));
}

TEST_F(StartupTest, TwoRescuedSessionsAreNamedByTheirCommonFolder)
{
    crashedSession(true, std::string(), true);
    crashedSession(true, std::string(), true);
    start();
    EXPECT_EQ(window->rescuedSessionCount(), 2);
    ASSERT_EQ(prompts.informations.size(), 1);
    // Comparing the end of the text also shows that no single session's folder follows the common
    // one.
    EXPECT_TRUE(prompts.informations.first().endsWith(QDir::toNativeSeparators(rescueRoot())))
        << prompts.informations.first().toStdString();
}

TEST_F(StartupTest, EachCrashedSessionGetsOneRestoreAttempt)
{
    const std::filesystem::path file = tone("edited.wav");
    // The session data cannot be applied here, so the one attempt fails: the window goes
    // and the recording is rescued.
    crashedSession(true, file.string(), true);
    start();
    EXPECT_EQ(window->rescuedSessionCount(), 1);
    EXPECT_FALSE(crashedRowExists());
    // With the failed window gone nothing is open, so the start ends with a new document, as it
    // does with nothing to open.
    ASSERT_EQ(tabTexts().size(), 1);
    EXPECT_TRUE(tabTexts().first().startsWith(QStringLiteral("tqx")));
}

TEST_F(StartupTest, ASessionPastItsAttemptOpensFreshAndIsRescued)
{
    const std::filesystem::path file = tone("edited.wav");
    const int64_t session = crashedSession(true, file.string(), true);
    // One attempt is the limit. A new row still has it, as the test above shows; counting it here
    // makes the window open the file from disk without the session data.
    database.incrementSessionRestoreAttempts(session);
    start();
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("edited.wav") });
    EXPECT_EQ(window->rescuedSessionCount(), 1);
    EXPECT_FALSE(crashedRowExists());
}

TEST_F(StartupTest, AnUnmodifiedCrashedFileIsReopenedFreshWithoutRescue)
{
    const std::filesystem::path file = tone("kept.wav");
    // Not modified and without a recording, so there is nothing to rescue, yet the row is still
    // removed.
    crashedSession(false, file.string(), false);
    start();
    EXPECT_EQ(tabTexts(), QStringList { QStringLiteral("kept.wav") });
    EXPECT_EQ(window->rescuedSessionCount(), 0);
    EXPECT_FALSE(crashedRowExists());
}

TEST_F(StartupTest, ARescueThatCannotMoveTheRecordingKeepsTheRow)
{
    // The Documents folder is a file, so no rescue folder can be made.
    TestSupport::writeFile(temp.file("home/Documents"), "in the way");
    const int64_t session = crashedSession(true, std::string(), true);
    start();
    EXPECT_EQ(window->rescuedSessionCount(), 0);
    // The row and the recording both stay where they are, so the recording is not lost when the
    // rescue fails.
    EXPECT_TRUE(crashedRowExists());
    EXPECT_TRUE(QFileInfo::exists(path("recordings/session" + std::to_string(session) + "/take.wav")));
}

TEST_F(StartupTest, SafeModeDiscardsInsteadOfRestoring)
{
    const std::filesystem::path kept = tone("kept.wav");
    // Two crashed sessions, a stored file list and a request to record: each would have an effect
    // on a normal start.
    crashedSession(false, kept.string(), false);
    crashedSession(true, std::string(), true);
    QSettings().setValue(QStringLiteral("mainwindow/sessionFiles"), QStringList { QString::fromStdString(kept.string()) });
    engine.getOptions().setSafeMode(true);
    services.record = true;
    start();

    // The modified session is still rescued, because its recording exists nowhere else. The
    // unmodified one is dropped without reopening its file.
    EXPECT_EQ(window->rescuedSessionCount(), 1);
    EXPECT_FALSE(crashedRowExists());
    // Only the new empty document: nothing was reopened and no recording started.
    ASSERT_EQ(tabTexts().size(), 1);
    EXPECT_TRUE(tabTexts().first().startsWith(QStringLiteral("tqx")));
    EXPECT_FALSE(engine.isRecording());
}

TEST_F(StartupTest, TheAnswerToAMicrophoneRequestStartsTheRecordingItHeldBack)
{
    // The engine of these tests has no recorder: its log says whether a recording was started.
    const std::filesystem::path log = temp.file("run.log");
    // The logger is shared by the whole process, so the test closes this file again at the end.
    Logger::getInstance()->open(QString::fromStdString(log.string()), Logger::Message, true);
    // Counts the start messages in the log. The flush brings buffered lines into the file first,
    // and searching on from at + 1 keeps the same hit from being counted twice.
    const auto recordingStarts = [&] {
        Logger::getInstance()->flush();
        const std::string text = TestSupport::readFile(log);
        size_t count = 0;
        for (size_t at = text.find("Start recording on thread"); at != std::string::npos;
             at = text.find("Start recording on thread", at + 1))
            ++count;
        return count;
    };
    start();
    ASSERT_EQ(DeviceAccessChecker::listener(), window.get());
    // The system answers on a thread of its own: a refusal records nothing, a grant starts the
    // recording on the window's thread.
    std::thread([] { DeviceAccessChecker::listener()->onDeviceAccessResult(false); }).join();
    // Comes before the check so that a start wrongly queued by the refusal would already be in the
    // log.
    settle();
    EXPECT_EQ(recordingStarts(), 0u);
    std::thread([] { DeviceAccessChecker::listener()->onDeviceAccessResult(true); }).join();
    // join() only shows that the answer was delivered. The recording starts later on the window's
    // thread, so the log is polled for up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return recordingStarts() == 1; }, 5000)) << TestSupport::readFile(log);
    Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    window.reset();
    // The window must withdraw itself when destroyed, or a late answer would call an object that
    // is gone.
    EXPECT_EQ(DeviceAccessChecker::listener(), nullptr);
}

TEST_F(StartupTest, WithRemoteControlTheRescueNoticeIsOnlyLogged)
{
    // Remote control changes only the notice: the session is still rescued and counted.
    services.remote = true;
    crashedSession(true, std::string(), true);
    start();
    EXPECT_EQ(window->rescuedSessionCount(), 1);
    EXPECT_TRUE(prompts.informations.isEmpty());
}

} // namespace
