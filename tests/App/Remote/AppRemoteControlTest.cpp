// A real client on the remote-control socket drives the program's main window: the window
// methods reach its document handling, the user-interface methods its actions and switches.
#include "RemoteProgramFixture.h"

#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Gives 0 for a reply without an error: a missing key yields an empty object and then the default
// integer. A call that succeeds by mistake therefore fails a comparison with a negative code
// instead of passing unnoticed.
int errorCode(const QJsonObject& reply)
{
    return reply.value("error").toObject().value("code").toInt();
}

class AppRemoteControl : public RemoteProgramFixture {
protected:

    // Writes the tone into the test's temporary folder and returns the whole reply, so that the
    // caller can check for either a result or an error. Calling it again with the same name writes
    // the same path again and asks to open it once more.
    QJsonObject openTone(const char* name)
    {
        const auto wav = temp.file(name);
        ProgramWindowTest::writeTone(wav);
        return client.call("file.open", QJsonObject { { "path", nativePath(wav) } });
    }

    RemoteTest::LogCapture log;
};

TEST_F(AppRemoteControl, FileOpenShowsTheFileInATabAndSessionListReportsIt)
{
    const QJsonObject opened = openTone("tone.wav");
    ASSERT_TRUE(opened.contains("result")) << QJsonDocument(opened).toJson().toStdString();
    EXPECT_EQ(opened.value("result").toObject().value("displayName").toString(), "tone.wav");

    ASSERT_NE(window->activeView(), nullptr);
    EXPECT_EQ(window->activeView()->title(), "tone.wav");

    const QJsonArray sessions = client.call("session.list").value("result").toArray();
    // The new recording the window starts with does not appear beside the opened file.
    ASSERT_EQ(sessions.size(), 1);
    const QJsonObject session = sessions.at(0).toObject();
    EXPECT_EQ(session.value("path").toString(), nativePath(temp.file("tone.wav")));
    EXPECT_TRUE(session.value("isActive").toBool());
    // The tone lasts one second; 10 ms either way are accepted.
    EXPECT_NEAR(session.value("durationSec").toDouble(), 1.0, 0.01);

    // A second open of the same file activates it.
    openTone("tone.wav");
    EXPECT_EQ(client.call("session.list").value("result").toArray().size(), 1);
}

TEST_F(AppRemoteControl, AFileThatCannotBeReadAnswersItsErrorWithoutAQuestion)
{
    const auto bad = temp.file("broken.wav");
    QFile file(QString::fromStdString(bad.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text begins like a wave file but has no valid header behind it, so the open fails while
    // reading the content and not because the file is missing.
    file.write("RIFF not a wave file");
    // Closed before the request, so that the bytes are on disk when the program reads them.
    file.close();

    const QJsonObject reply = client.call("file.open", QJsonObject { { "path", nativePath(bad) } });
    EXPECT_EQ(errorCode(reply), -32003);
    // A message box here would wait for a user while the client waits for its reply; the message
    // goes to the log instead.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(log.contains("Could not open the file: " + nativePath(bad)));
    EXPECT_TRUE(client.call("session.list").value("result").toArray().isEmpty());
}

TEST_F(AppRemoteControl, SaveProjectWritesTheBundleAndFileSaveSavesItAgain)
{
    ASSERT_TRUE(openTone("take.wav").contains("result"));
    const auto bundle = temp.file("take.tqproj");
    const QJsonObject saved = client.call("file.saveProject", QJsonObject { { "path", nativePath(bundle) } });
    ASSERT_TRUE(saved.contains("result")) << QJsonDocument(saved).toJson().toStdString();
    EXPECT_TRUE(saved.value("result").toObject().value("isProjectBacked").toBool());
    EXPECT_TRUE(std::filesystem::exists(bundle / "project.xml"));

    // An unchanged document is not written again; a changed one is saved in its project.
    std::filesystem::remove(bundle / "project.xml");
    // The removed project.xml serves as a probe: the call succeeds, yet the file stays missing,
    // which shows that nothing was written. After the document is marked as modified, the same
    // call brings the file back.
    EXPECT_TRUE(client.call("file.save").contains("result"));
    EXPECT_FALSE(std::filesystem::exists(bundle / "project.xml"));
    // The change is made directly on the session, since only its modified state matters to the
    // save.
    window->activeView()->session().setModified();
    EXPECT_TRUE(client.call("file.save").contains("result"));
    EXPECT_TRUE(std::filesystem::exists(bundle / "project.xml"));
}

TEST_F(AppRemoteControl, SavingTheNewRecordingOfTheStartInPlaceIsRefused)
{
    // The window starts with a new recording that has no file yet: saving it needs a Save As.
    const QJsonObject reply = client.call("file.save");
    EXPECT_EQ(errorCode(reply), -32000);
    // The refusal comes as an error only; no Save As dialog is opened on behalf of the client.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->activeView()->session().windowFilePath().isEmpty());
}

TEST_F(AppRemoteControl, TrackAddGivesTheActiveDocumentASecondTrack)
{
    ASSERT_TRUE(openTone("first.wav").contains("result"));
    const auto wav = temp.file("second.wav");
    ProgramWindowTest::writeTone(wav);
    const QJsonObject reply
        = client.call("track.add", QJsonObject { { "path", nativePath(wav) }, { "align", false } });
    ASSERT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
    // The second file joins the document opened just before, which is the active one, as its
    // second track.
    EXPECT_TRUE(window->activeView()->session().secondTrackHasAudio());
}

TEST_F(AppRemoteControl, CrashIsRefusedWithoutTheDebugModeAndActionsAreTheWindows)
{
    // With a delay of 0 an accepted crash would follow at once. The fixture has switched the debug
    // mode off, so the call must be refused and the window must still be there.
    const QJsonObject crash = client.call("app.crash", QJsonObject { { "delayMs", 0 } });
    EXPECT_EQ(errorCode(crash), -32004);
    EXPECT_TRUE(window->isVisible());

    // Without this flag an empty list, or one that lacks the action, would skip the checks in the
    // loop and pass.
    bool found = false;
    for (const QJsonValue& entry : client.call("action.list").value("result").toArray()) {
        const QJsonObject action = entry.toObject();
        if (action.value("name").toString() == "ID_FILE_OPEN") {
            found = true;
            EXPECT_TRUE(action.value("displayName").toString().startsWith("Open"));
            // Compared with the live action and not with a fixed value, so the check holds
            // whatever state the window is in.
            EXPECT_EQ(action.value("enabled").toBool(), window->getAction(ActionID::ID_FILE_OPEN)->isEnabled());
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(AppRemoteControl, TheMenuListHoldsOnlyEntriesWithText)
{
    // The window keeps unused places in its recent-file and window lists, and separators.
    const QJsonArray entries = client.call("menu.list").value("result").toArray();
    ASSERT_FALSE(entries.isEmpty());
    bool sawFileMenuEntry = false;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value("path").toString();
        EXPECT_FALSE(entry.value("text").toString().isEmpty()) << path.toStdString();
        // A last entry without text would leave its path ending in a slash, as in "File/", and a
        // submenu without text would leave two slashes in a row, as in "File//Open".
        EXPECT_FALSE(path.endsWith('/')) << path.toStdString();
        EXPECT_FALSE(path.contains("//")) << path.toStdString();
        sawFileMenuEntry = sawFileMenuEntry || path.startsWith("File/");
    }
    EXPECT_TRUE(sawFileMenuEntry);
}

TEST_F(AppRemoteControl, TheNextWindowOfTheRunGetsRemoteControlWhenTheFirstIsGone)
{
    // The host goes with its window; the client's connection ends with it.
    window.reset();
    ASSERT_TRUE(client.waitDisconnected());

    // The remote name stays set in the command line options until TearDown, so the new window
    // comes up with remote control as well.
    start();
    auto* next = window->findChild<RemoteControlHost*>();
    ASSERT_NE(next, nullptr);
    const int64_t self = QCoreApplication::applicationPid();
    // The launcher was set on the first window's server only. The new server has to be told before
    // the client connects, so that this process is served at once here too.
    next->bundle().server.setLauncher(self, PeerProcess::startTime(self));
    RemoteTest::Client again;
    ASSERT_TRUE(again.connectTo(next->bundle().server.socketPath()));
    const auto wav = temp.file("next.wav");
    ProgramWindowTest::writeTone(wav);
    const QJsonObject opened = again.call("file.open", QJsonObject { { "path", nativePath(wav) } });
    ASSERT_TRUE(opened.contains("result")) << QJsonDocument(opened).toJson().toStdString();
    EXPECT_EQ(window->activeView()->title(), "next.wav");
}

} // namespace
