// Runs of the real program, with accessibility on as under a screen reader, on files that cannot be
// opened: what the user is shown, what the log says and how the run ends.
#include "AccessibilityBus.h"
#include "ProgramHome.h"
#include "ProgramWindows.h"

#include "Remote/Server/RemoteSocketPath.h"
#include "RemoteTestSupport.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const QString openError = QStringLiteral("Open Error");
// The title of the boxes of the program's own warnings.
const QString applicationTitle = QStringLiteral("Tonaspect Video");

class UnopenableFiles : public ::testing::Test {
protected:
    UnopenableFiles()
    {
        TestSupport::writeWav(files.file("tone.wav"), TestSupport::sine(440.0, 48000.0, 4800), 1, 48000,
            TestSupport::SampleFormat::Pcm16);
        const std::string wav = TestSupport::readFile(files.file("tone.wav"));
        TestSupport::writeFile(files.file("cut.wav"), wav.substr(0, 30));
        TestSupport::writeFile(files.file("notes.wav"), "These are my notes, not audio.");
        TestSupport::writeFile(files.file("empty.wav"), "");
        TestSupport::writeFile(files.file("notes.txt"), "A plain text file.\n");
        bus.applyTo(home.environment);
    }

    QString arg(const std::string& name) const { return QString::fromStdString(files.file(name).string()); }

    // The titles of the program's boxes and dialogs.
    QStringList boxes(const QProcess& program) const { return windows.titles(program.processId(), true); }
    QString mainWindowTitle(const QProcess& program) const
    {
        return windows.titles(program.processId(), false).value(0);
    }

    void expectNormalEnd(QProcess& program)
    {
        ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(-1))
            << "the run did not end\n"
            << home.readLog(1);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    }

    TestSupport::TempDir files;
    AccessibilityBus bus;
    ProgramHome home;
    ProgramWindows windows;
};

// One "Open Error" box for the file, its document window closed again, and a run that goes on
// drawing and ends normally.
TEST_F(UnopenableFiles, EachGivesOneOpenErrorBoxAndItsWindowCloses)
{
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(windows.isConnected());
    for (const char* name : { "notes.wav", "cut.wav", "empty.wav", "notes.txt" }) {
        SCOPED_TRACE(name);
        QFile::remove(home.log(1));
        auto program = home.startProgram({ arg(name) });
        ASSERT_TRUE(home.waitForLog(1, "'" + files.file(name).string() + "' was not opened", *program))
            << home.readLog(1) << howItEnded(*program);
        ASSERT_TRUE(waitWhileRunning(*program, [&] { return boxes(*program).contains(openError); }));
        EXPECT_EQ(boxes(*program), QStringList { openError });
        // The start's empty document takes the window again.
        EXPECT_TRUE(waitWhileRunning(*program, [&] {
            const QString title = mainWindowTitle(*program);
            return title.endsWith(QStringLiteral(" - ") + applicationTitle)
                && !title.startsWith(QString::fromUtf8(name));
        })) << mainWindowTitle(*program).toStdString();
        EXPECT_NE(home.readLog(1).find("cannot be opened"), std::string::npos) << "the reason is logged";

        // OK on the box leaves no other box behind it.
        ASSERT_TRUE(windows.requestClose(program->processId(), openError));
        ASSERT_TRUE(waitWhileRunning(*program, [&] { return boxes(*program).isEmpty(); }))
            << boxes(*program).join(' ').toStdString();
        EXPECT_EQ(program->state(), QProcess::Running) << program->readAllStandardError().toStdString();
        ASSERT_TRUE(terminateAndWait(*program));
        expectNormalEnd(*program);
    }
}

// Closing the main window ends the run even while a box of the program's own warnings stands.
TEST_F(UnopenableFiles, ClosingTheMainWindowEndsTheRunWhileAWarningStands)
{
    TestSupport::writeWav(files.file("four.wav"), std::vector<float>(4 * 480, 0.25f), 4, 48000,
        TestSupport::SampleFormat::Pcm16);
    auto program = home.startProgram({ arg("four.wav") });
    ASSERT_TRUE(home.waitForLog(1, "'" + files.file("four.wav").string() + "' was not opened", *program))
        << home.readLog(1) << howItEnded(*program);
    ASSERT_TRUE(waitWhileRunning(*program, [&] { return boxes(*program).contains(openError); }));
    ASSERT_TRUE(waitWhileRunning(*program, [&] { return boxes(*program).contains(applicationTitle); }))
        << "the store's reason: " << boxes(*program).join(' ').toStdString();
    // While the failed document's window closes, the main window is titled as the warning box
    // is: the close goes to it once the start's empty document has taken the window again.
    QString main;
    ASSERT_TRUE(waitWhileRunning(*program, [&] {
        main = mainWindowTitle(*program);
        return main.endsWith(QStringLiteral(" - ") + applicationTitle);
    })) << main.toStdString();
    ASSERT_TRUE(windows.requestClose(program->processId(), main));
    expectNormalEnd(*program);
}

class RemoteUnopenableFiles : public UnopenableFiles {
protected:
    void SetUp() override
    {
        const QString name = RemoteTest::uniqueName();
        program = home.startProgram({ QStringLiteral("--remoteName"), name });
        ASSERT_TRUE(home.waitForLog(1, "RemoteControl: listening on", *program))
            << home.readLog(1) << howItEnded(*program);
        ASSERT_TRUE(home.waitForLog(1, "completed initialization", *program))
            << home.readLog(1) << howItEnded(*program);
        ASSERT_TRUE(client.connectTo(RemoteSocketPath::resolve(name, nullptr)));
    }

    QJsonObject call(const QString& method, const QJsonObject& params = {})
    {
        const int before = int(client.replies.size());
        client.send(RemoteTest::line(RemoteTest::request(method, before + 1, params)));
        const bool replied = waitWhileRunning(*program, [&] { return client.replies.size() > before; });
        return replied ? client.replies.at(before) : QJsonObject();
    }

    // file.open of a file that cannot be opened: its error, no box, and the failure in the log.
    void openFails(const std::string& name)
    {
        const QJsonObject reply
            = call(QStringLiteral("file.open"), { { QStringLiteral("path"), arg(name) } });
        EXPECT_EQ(reply.value("error").toObject().value("code").toInt(), -32003)
            << QJsonDocument(reply).toJson().toStdString();
        EXPECT_TRUE(home.waitForLog(1, "Could not open the file: " + files.file(name).string(), *program))
            << home.readLog(1) << howItEnded(*program);
        EXPECT_TRUE(boxes(*program).isEmpty()) << boxes(*program).join(' ').toStdString();
    }

    std::unique_ptr<QProcess> program;
    RemoteTest::Client client;
};

TEST_F(RemoteUnopenableFiles, AFailedOpenShowsNoBoxAndAppQuitEndsTheRun)
{
    TestSupport::writeWav(files.file("four.wav"), std::vector<float>(4 * 480, 0.25f), 4, 48000,
        TestSupport::SampleFormat::Pcm16);
    for (const std::string name : { "notes.wav", "cut.wav", "four.wav" }) {
        SCOPED_TRACE(name);
        openFails(name);
    }
    EXPECT_NE(home.readLog(1).find("Tonaspect Video: Files with more than two channels"), std::string::npos)
        << "the store's reason goes to the log";
    const QJsonObject reply = call(QStringLiteral("app.quit"));
    EXPECT_TRUE(reply.value("result").toObject().value("quitting").toBool())
        << QJsonDocument(reply).toJson().toStdString();
    expectNormalEnd(*program);
}

TEST_F(RemoteUnopenableFiles, SigtermEndsTheRunAfterAFailedOpen)
{
    openFails("notes.wav");
    ASSERT_TRUE(terminateAndWait(*program)) << home.readLog(1);
    expectNormalEnd(*program);
}

} // namespace
