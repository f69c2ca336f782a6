/*
 * Sends JSON requests through a real dispatcher and engine to the window commands, with only the
 * document window mocked. A request passes its parameter checks, then the check for an open
 * session where one is needed, and only then reaches the window; the reply carries the active
 * session's id or an error with a code, message and data. The engine is shared by the fixture's
 * helpers and the commands, so a session opened by a helper or from inside a mocked window call is
 * the one the reply reports.
 */
#include "Remote/Window/RemoteWindowCommands.h"

#include "Engine/Facade/AppEngine.h"
#include "Engine/RemoteEngineDoubles.h"
#include "Remote/Engine/RemoteEngineCommands.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Remote/Window/RemoteDocumentWindow.h"
#include "RemoteTestSupport.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::_;
using ::testing::Invoke;
using ::testing::Return;

// The restore override is a plain field instead of a mocked method, so commands may read and set
// it freely under StrictMock, and a test can look at its value while openFile is running.
class DocumentWindowMock : public RemoteDocumentWindow {
public:
    MOCK_METHOD(bool, openFile, (const QString& path), (override));
    MOCK_METHOD(bool, saveAsProject, (const QString& path, bool collectMedia), (override));
    MOCK_METHOD(bool, saveInPlace, (), (override));
    MOCK_METHOD(bool, addSecondTrack, (const QString& path, bool align), (override));
    int viewRestoreOverride() const override { return mode; }
    void setViewRestoreOverride(int value) override { mode = value; }

    int mode = 0;
};

class RemoteWindowCommandsTest : public ::testing::Test {
protected:
    // The engine gets its implementation before any command is registered or session created. Both
    // command sets share one dispatcher. The file is left empty: it only has to exist for the path
    // checks to pass, as the mocked window never reads it.
    void SetUp() override
    {
        engine.createImplementation(std::make_unique<RemoteTest::EmptySessionFactory>(engine),
            std::make_unique<RemoteTest::SilentAudioFactory>());
        engineCommands.setSessionAccess(&access);
        engineCommands.registerInto(dispatcher);
        commands.registerInto(dispatcher);
        file = QString::fromStdString(temp.file("take.wav").string());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    void TearDown() override { engine.shutdown(); }

    // Creating a session does not suffice for these tests; it is also activated, because replies
    // are compared with the active session.
    FileSession& openSession()
    {
        FileSession* session = engine.createSession(false, nullptr, nullptr);
        engine.activateSession(session, false);
        return *session;
    }
    // The reply is dereferenced unchecked, so this suits only requests that get an answer.
    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        return *dispatcher.dispatch(RemoteTest::request(method, 1, params));
    }
    // A reply without an error gives an empty object, whose code then reads as 0 and fails a
    // comparison with the expected negative code.
    static QJsonObject error(const QJsonObject& reply) { return reply.value("error").toObject(); }

    TestSupport::TempDir temp;
    // Declaration order matters from here on: the access double and the engine commands are built
    // from the engine, and the window commands from the window and the engine commands.
    // Destruction runs the other way round.
    AppEngine engine { false, false };
    RemoteTest::AccessDouble access { engine };
    RemoteEngineCommands engineCommands { &engine, "Tonaspect Video", "6.0.2.10487", {} };
    ::testing::StrictMock<DocumentWindowMock> window;
    RemoteWindowCommands commands { window, engineCommands };
    JsonRpcDispatcher dispatcher;
    QString file;
};

// No expectation is set on the strict mock, so a request that reached the window would fail the
// test. No session is open either, which the last rows of each command rely on.
TEST_F(RemoteWindowCommandsTest, PathsAreCheckedBeforeTheWindowIsAsked)
{
    const QString missing = QString::fromStdString(temp.file("gone.wav").string());
    struct Case {
        const char* method;
        QJsonObject params;
        int code;
        QString message;
        QJsonValue data;
    };
    // Several rows fix the order of the checks. A missing file together with a non-boolean
    // restoreView gives -32003, so the path is judged first; an existing file with a bad flag
    // gives -32602 although no session is open, so parameters are judged before the session. An
    // empty message means that the text is not compared.
    const Case cases[] = {
        { "file.open", { { "path", "take.wav" } }, -32602, {},
            QJsonObject { { "param", "path" }, { "path", "take.wav" } } },
        { "file.open", { { "path", "~/take.wav" } }, -32602, {},
            QJsonObject { { "param", "path" }, { "path", "~/take.wav" } } },
        { "file.open", { { "path", missing }, { "restoreView", "yes" } }, -32003,
            "file not found: " + missing, QJsonObject { { "path", missing } } },
        { "file.open", { { "path", file }, { "restoreView", 1 } }, -32602,
            "non-boolean parameter \"restoreView\"", QJsonObject { { "param", "restoreView" } } },
        { "track.add", { { "path", missing } }, -32003, "file not found: " + missing,
            QJsonObject { { "path", missing } } },
        { "track.add", { { "path", file }, { "align", "no" } }, -32602, "non-boolean parameter \"align\"",
            QJsonObject { { "param", "align" } } },
        { "track.add", { { "path", file } }, -32002, "no session is open", QJsonValue::Undefined },
        { "file.saveProject", { { "path", file }, { "collectMedia", 0 } }, -32602,
            "non-boolean parameter \"collectMedia\"", QJsonObject { { "param", "collectMedia" } } },
        { "file.saveProject", { { "path", file } }, -32002, "no session is open", QJsonValue::Undefined },
        { "file.save", {}, -32002, "no session is open", QJsonValue::Undefined },
    };
    for (const Case& c : cases) {
        const QJsonObject e = error(call(c.method, c.params));
        EXPECT_EQ(e.value("code").toInt(), c.code) << c.method;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(e.value("message").toString(), c.message) << c.method;
        }
        // Looking up an absent key yields Undefined, so the rows expecting Undefined assert that
        // the error has no data at all.
        EXPECT_EQ(e.value("data"), c.data) << c.method << " " << e.value("message").toString().toStdString();
    }
}

TEST_F(RemoteWindowCommandsTest, OpenSetsTheRestoreModeOnlyForItsOwnOpen)
{
    window.mode = 0;
    struct Case {
        QJsonObject params;
        int mode;
    };
    // The flag has three states for the window: left out keeps 0, true becomes 1 and false becomes
    // 2.
    const Case cases[] = { { { { "path", file } }, 0 }, { { { "path", file }, { "restoreView", true } }, 1 },
        { { { "path", file }, { "restoreView", false } }, 2 } };
    for (const Case& c : cases) {
        // The mode is checked inside the call because it is back at 0 once the reply arrives.
        // Opening a session here stands in for the load, giving the command an active session to
        // report.
        EXPECT_CALL(window, openFile(QDir::toNativeSeparators(file))).WillOnce(Invoke([&](const QString&) {
            EXPECT_EQ(window.mode, c.mode);
            openSession();
            return true;
        }));
        const QJsonObject reply = call("file.open", c.params);
        EXPECT_EQ(
            reply.value("result").toObject().value("session").toInt(), engine.getActiveSession()->windowId());
        EXPECT_EQ(window.mode, 0);
    }
    // Sessions from the rounds above are still open, so the error must come from the false result;
    // the override has to be put back on this path too.
    EXPECT_CALL(window, openFile(_)).WillOnce(Invoke([&](const QString&) {
        EXPECT_EQ(window.mode, 2);
        return false;
    }));
    const QJsonObject failed = error(call("file.open", { { "path", file }, { "restoreView", false } }));
    EXPECT_EQ(failed.value("code").toInt(), -32003);
    EXPECT_EQ(failed.value("message").toString(), "the app could not open " + file);
    EXPECT_EQ(window.mode, 0);
}

TEST_F(RemoteWindowCommandsTest, AnOpenThatLeavesNoActiveSessionIsAnError)
{
    // The window claims success but no session was ever opened, so the command must look at the
    // engine as well as at the result.
    EXPECT_CALL(window, openFile(_)).WillOnce(Return(true));
    const QJsonObject e = error(call("file.open", { { "path", file } }));
    EXPECT_EQ(e.value("code").toInt(), -32000);
    EXPECT_EQ(e.value("message").toString(), "loaded, but no session became active");
}

TEST_F(RemoteWindowCommandsTest, SavesReportTheSessionOrTheirFailure)
{
    FileSession& session = openSession();
    // The failed save below takes the path in its error data from this stored entry, since the
    // request itself carries none.
    access.stored[session.windowId()].path = "/music/take.wav";
    EXPECT_CALL(window, saveInPlace()).WillOnce(Return(true)).WillOnce(Return(false));
    EXPECT_EQ(call("file.save").value("result").toObject().value("session").toInt(), session.windowId());
    QJsonObject e = error(call("file.save"));
    EXPECT_EQ(e.value("code").toInt(), -32000);
    EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "path", "/music/take.wav" } }));

    const QString folder = QString::fromStdString(temp.file("song.tqproj").string());
    // Both expectations stand at once and are told apart by the flag alone. The second request
    // leaves collectMedia out and must match the false one, which fixes the default.
    EXPECT_CALL(window, saveAsProject(QDir::toNativeSeparators(folder), true)).WillOnce(Return(true));
    EXPECT_CALL(window, saveAsProject(QDir::toNativeSeparators(folder), false)).WillOnce(Return(false));
    EXPECT_EQ(call("file.saveProject", { { "path", folder }, { "collectMedia", true } })
                  .value("result")
                  .toObject()
                  .value("session")
                  .toInt(),
        session.windowId());
    e = error(call("file.saveProject", { { "path", folder } }));
    EXPECT_EQ(e.value("message").toString(), "the project could not be saved to " + folder);
    EXPECT_EQ(e.value("data").toObject(), QJsonObject({ { "path", folder } }));
}

TEST_F(RemoteWindowCommandsTest, AFailedAddIsReportedWithThePath)
{
    // Without an open session the command would stop at -32002 and never reach the window.
    openSession();
    EXPECT_CALL(window, addSecondTrack(QDir::toNativeSeparators(file), false)).WillOnce(Return(false));
    const QJsonObject e = error(call("track.add", { { "path", file }, { "align", false } }));
    EXPECT_EQ(e.value("code").toInt(), -32003);
    EXPECT_EQ(e.value("message").toString(), "the app could not add " + file);
}

} // namespace
