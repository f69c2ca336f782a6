// The real program in a process of its own, driven over its socket as a script that started it
// would: this test process is its launcher and is served without a question.
#include "Program/ProgramHome.h"
#include "RemoteTestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

std::string text(const QJsonObject& reply)
{
    return QJsonDocument(reply).toJson(QJsonDocument::Compact).toStdString();
}

class RemoteProgramProcess : public ::testing::Test {
protected:
    // Starts the program on a socket of its own and connects; false when it does not listen.
    bool start(const QStringList& args = {})
    {
        const QString runtime = home.tempFolder() + QStringLiteral("/runtime");
        if (mkdir(QFile::encodeName(runtime).constData(), 0700) != 0)
            return false;
        home.environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // The protocol needs no screen.
        home.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString name = QStringLiteral("tsv-process-test");
        program = home.startProgram(QStringList { QStringLiteral("--remoteName"), name } + args);
        const QString path = runtime + QLatin1Char('/') + name;
        const bool listening = QTest::qWaitFor(
            [&] {
                if (program->state() == QProcess::NotRunning)
                    return true;
                QLocalSocket probe;
                probe.connectToServer(path);
                return probe.waitForConnected(100);
            },
            180000);
        return listening && program->state() != QProcess::NotRunning && client.connectTo(path);
    }

    void TearDown() override
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished(30000);
        }
    }

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        // A program of a sanitizer build on a busy machine may take its time.
        return client.call(method, params, ++m_id, 120000);
    }

    ProgramHome home;
    std::unique_ptr<QProcess> program;
    RemoteTest::Client client;

private:
    int m_id = 0;
};

TEST_F(RemoteProgramProcess, FileNewAfterTheLastSessionClosedMakesANewActiveSession)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(call("app.waitIdle", { { "timeoutMs", 60000 } }).contains("result"));
    for (const QJsonValue& session : call("session.list").value("result").toArray()) {
        const QJsonObject closed = call("session.close",
            { { "session", session.toObject().value("session") }, { "discardChanges", true } });
        ASSERT_TRUE(closed.contains("result")) << text(closed);
    }
    ASSERT_TRUE(call("session.list").value("result").toArray().isEmpty());

    const QJsonObject made = call("file.new");
    ASSERT_TRUE(made.contains("result")) << text(made);
    const QJsonObject session = made.value("result").toObject();
    EXPECT_TRUE(session.value("isActive").toBool());
    EXPECT_FALSE(session.value("isModified").toBool());
    const QJsonArray sessions = call("session.list").value("result").toArray();
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.at(0).toObject().value("session"), session.value("session"));
}

class CrashKind : public RemoteProgramProcess, public ::testing::WithParamInterface<const char*> { };

// Each kind ends the process as a crash after its reply: an exception nobody catches reaches the
// run time's termination, not the entry point's orderly end.
TEST_P(CrashKind, RepliesBeforeTheProcessGoesDown)
{
    // Without a folder for its reports the crash reporter is not armed: the crash ends the
    // process and starts nothing after it.
    QDir().mkpath(home.cacheFolder());
    QFile blocker(home.cacheFolder() + QStringLiteral("CrashReports"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    home.environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0:detect_leaks=0"));
    ASSERT_TRUE(start({ QStringLiteral("--debugMode") }));

    const QString kind = QString::fromLatin1(GetParam());
    const QJsonObject reply = call("app.crash", { { "kind", kind }, { "delayMs", 0 } });
    EXPECT_EQ(reply.value("result").toObject(),
        QJsonObject({ { "crashing", true }, { "delayMs", 0 }, { "kind", kind } }))
        << text(reply);
    ASSERT_TRUE(program->waitForFinished(60000));
    EXPECT_EQ(program->exitStatus(), QProcess::CrashExit) << "exit code " << program->exitCode();
}

INSTANTIATE_TEST_SUITE_P(RemoteProgramProcess, CrashKind, ::testing::Values("abort", "terminate"));

// Under remote control the warning of a failed open goes to the log, not to a message box that
// would keep the window from closing: app.quit still ends the process.
TEST_F(RemoteProgramProcess, QuitEndsTheProcessAfterAFailedOpen)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(call("app.waitIdle", { { "timeoutMs", 60000 } }).contains("result"));
    const QString broken = home.tempFolder() + QStringLiteral("/broken.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF not a wave file");
    file.close();

    const QJsonObject opened = call("file.open", { { "path", broken } });
    EXPECT_EQ(opened.value("error").toObject().value("code").toInt(), -32003) << text(opened);
    for (const QJsonValue& window : call("window.list").value("result").toArray())
        EXPECT_NE(window.toObject().value("className").toString(), "QMessageBox") << text(window.toObject());

    const QJsonObject quit = call("app.quit", { { "discardChanges", true } });
    EXPECT_EQ(quit.value("result").toObject(), QJsonObject({ { "quitting", true } })) << text(quit);
    ASSERT_TRUE(program->waitForFinished(60000)) << "the program is still running after app.quit";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
}

} // namespace
