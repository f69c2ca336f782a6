// SIGTERM, the way a session ends a program, ends a run of the real program (accessibility on)
// in a bounded time whatever it holds; unsaved documents stay for the next start.
#include "AccessibilityBus.h"
#include "ProgramHome.h"

#include "Remote/Server/RemoteSocketPath.h"
#include "RemoteTestSupport.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Whether the program answered count requests before it ended.
bool replied(QProcess& program, RemoteTest::Client& client, int count)
{
    return waitWhileRunning(program, [&] { return client.replies.size() >= count; });
}

class Termination : public ::testing::Test {
protected:
    Termination()
    {
        TestSupport::writeWav(files.file("tone.wav"), TestSupport::sine(440.0, 48000.0, 48000), 1, 48000,
            TestSupport::SampleFormat::Pcm16);
        TestSupport::writeWav(files.file("take.wav"), TestSupport::sine(440.0, 48000.0, 48000), 1, 48000,
            TestSupport::SampleFormat::Pcm16);
        bus.applyTo(home.environment);
    }

    QString arg(const std::string& name) const { return QString::fromStdString(files.file(name).string()); }

    void terminateNormally(QProcess& program)
    {
        ASSERT_TRUE(terminateAndWait(program)) << "the run did not end\n" << home.readLog(1);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }

    TestSupport::TempDir files;
    AccessibilityBus bus;
    ProgramHome home;
};

// A run that was killed, and the runs after it: each reopens the document and, with a second track
// added and never saved, ends at SIGTERM without a question, leaving the document for the start after.
TEST_F(Termination, AfterACrashRestartUnsavedWorkEndsTheRunAtOnce)
{
    ASSERT_TRUE(bus.isRunning());
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        QFile::remove(home.log(1));
        const QString name = RemoteTest::uniqueName();
        auto program = home.startProgram({ QStringLiteral("--remoteName"), name });
        ASSERT_TRUE(home.waitForLog(1, "completed initialization", *program))
            << home.readLog(1) << howItEnded(*program);
        ASSERT_TRUE(home.waitForLog(1, "RemoteControl: listening on", *program))
            << home.readLog(1) << howItEnded(*program);
        RemoteTest::Client client;
        ASSERT_TRUE(client.connectTo(RemoteSocketPath::resolve(name, nullptr)));
        // Remote requests wait for the start-up, which reopens the document after a crash.
        int id = 0;
        if (run == 0) {
            client.send(RemoteTest::line(
                RemoteTest::request(QStringLiteral("file.open"), ++id, { { "path", arg("tone.wav") } })));
            ASSERT_TRUE(replied(*program, client, id)) << home.readLog(1) << howItEnded(*program);
            ASSERT_TRUE(client.replies.at(id - 1).contains("result"))
                << QJsonDocument(client.replies.at(id - 1)).toJson().toStdString();
        }
        client.send(RemoteTest::line(RemoteTest::request(
            QStringLiteral("track.add"), ++id, { { "path", arg("take.wav") }, { "align", false } })));
        ASSERT_TRUE(replied(*program, client, id)) << home.readLog(1) << howItEnded(*program);
        ASSERT_TRUE(client.replies.at(id - 1).contains("result"))
            << QJsonDocument(client.replies.at(id - 1)).toJson().toStdString();
        if (run == 0) {
            program->kill();
            program->waitForFinished();
            continue;
        }
        terminateNormally(*program);
        const std::string log = home.readLog(1);
        EXPECT_NE(
            log.find("ending now: the unsaved documents are kept for the next start"), std::string::npos)
            << log;
        EXPECT_TRUE(QFile::exists(home.file("UserSettings.tsy"))) << "the settings are saved";
    }
}

TEST_F(Termination, AfterASecondInstanceRanBesideIt)
{
    auto first = home.startProgram({ arg("tone.wav") });
    ASSERT_TRUE(home.waitForLog(1, "Opened '" + files.file("tone.wav").string() + "'", *first))
        << home.readLog(1) << howItEnded(*first);
    auto second = home.startProgram({ arg("tone.wav") });
    ASSERT_TRUE(home.waitForLog(2, "Opened '" + files.file("tone.wav").string() + "'", *second))
        << home.readLog(2) << howItEnded(*second);
    terminateNormally(*second);
    terminateNormally(*first);
    EXPECT_TRUE(home.instanceLocks().isEmpty()) << home.instanceLocks().join(' ').toStdString();
}

} // namespace
