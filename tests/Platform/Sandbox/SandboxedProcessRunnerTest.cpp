/*
 * Starts a real child process through SandboxedProcessRunner and judges the confinement both by
 * what the child reports and by what is left on the host. The fixture writes a Python script under
 * the downloader's name; its first argument picks a mode, and the test reads what it prints. A
 * random marker ties files, sockets and processes to one test. Where no sandbox is available the
 * fixture's tests are skipped, and checks that need Landlock depend on abiVersion(). The last test
 * looks at ExecAllowList without starting anything.
 */
#include "Core/Log/Logger.h"
#include "Platform/Sandbox/Exec/ExecAllowList.h"
#include "Platform/Sandbox/Exec/Landlock.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A stand-in for the downloader: a Python script that reports what the
// sandbox lets it do, or lingers with a child while ignoring SIGTERM.
const char* const kFake = R"PY(#!/usr/bin/python3
import os, signal, subprocess, sys, time
mode = sys.argv[1]
if mode == "probe":
    try:
        open(sys.argv[2]).read(); print("home:read")
    except OSError:
        print("home:denied")
    try:
        open("/etc/tsv-sandbox-probe", "w").write("x"); print("etc:written")
    except OSError:
        print("etc:denied")
    try:
        subprocess.run(["/bin/sh", "-c", "true"], check=True); print("exec:ran")
    except OSError:
        print("exec:denied")
    try:
        open("written-here.txt", "w").write("x"); print("cwd:written")
    except OSError:
        print("cwd:denied")
elif mode == "linger":
    signal.signal(signal.SIGTERM, signal.SIG_IGN)
    if os.fork() == 0:
        os.setsid()
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
    print("lingering", flush=True)
    time.sleep(120)
elif mode == "write":
    try:
        open(sys.argv[2], "w").write("x"); print("written")
    except OSError:
        print("denied")
elif mode == "sockets":
    import socket
    for name, address in (("runtime", sys.argv[2]), ("temp", sys.argv[3]), ("abstract", "\0" + sys.argv[4])):
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            client.connect(address); print(name + ":connected")
        except OSError:
            print(name + ":refused")
        client.close()
elif mode == "fail":
    sys.stderr.write("broken\n")
    sys.exit(3)
)PY";

QString qpath(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

// Processes whose command line holds the marker, seen from this process.
int processesWithMarker(const QString& marker)
{
    // The arguments in cmdline are separated by zero bytes, which does no harm to a marker passed
    // as one argument. A process that ends between the listing and the open is left out of the
    // count.
    int count = 0;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool numeric = false;
        it.fileName().toInt(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(it.filePath() + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker.toUtf8()))
            ++count;
    }
    return count;
}

class SandboxedProcessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!SandboxedProcessRunner::sandboxAvailable(&why))
            GTEST_SKIP() << why.toStdString();
        tools = SandboxedProcessRunner::canonicalPath(qpath(dir.path())) + "/Downloader";
        QDir().mkpath(tools);
        fake = tools + "/yt-dlp_linux";
        QFile file(fake);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFake);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A new marker for each test, so processes or sockets left by another run cannot be
        // mistaken for this one's.
        marker = "tsv-marker-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    TestSupport::TempDir dir;
    QString tools, fake, marker;
};

TEST_F(SandboxedProcessRunnerTest, ConfinesTheProgram)
{
    // The file has to exist in the real home folder, or the script's read would fail without the
    // sandbox's doing.
    const QString secret = QDir::homePath() + "/.tsv-sandbox-secret-" + marker;
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("secret");
    }
    SandboxedProcessRunner runner;
    ASSERT_TRUE(runner.start(fake, { "probe", secret })) << runner.errorString().toStdString();
    ASSERT_TRUE(runner.waitForFinished(30000));
    const QString out = QString::fromUtf8(runner.readAllStandardOutput());
    const QString err = QString::fromUtf8(runner.readAllStandardError());
    QFile::remove(secret);
    // The script catches a refused access itself, so another exit code means that the script broke
    // down; its error output then tells why.
    EXPECT_EQ(runner.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains("home:denied")) << out.toStdString();
    EXPECT_TRUE(out.contains("etc:denied")) << out.toStdString();
    EXPECT_TRUE(out.contains("cwd:written")) << out.toStdString();
    // The script wrote to a relative path, which shows that it ran in the program's folder by
    // default.
    EXPECT_TRUE(QFile::exists(tools + "/written-here.txt"));
    EXPECT_FALSE(QFile::exists("/etc/tsv-sandbox-probe"));
    if (Landlock::abiVersion() > 0)
        EXPECT_TRUE(out.contains("exec:denied")) << out.toStdString();
    else
        GTEST_SKIP() << "no Landlock in this kernel: the exec allow-list is not enforced";
}

TEST_F(SandboxedProcessRunnerTest, TheSessionsSocketsAreOutOfReach)
{
    // Sockets of the user's session where a program finds them: the runtime folder (the session
    // bus), the temporary folder (the display) and the abstract namespace.
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        GTEST_SKIP() << "no runtime folder";
    QLocalServer inRuntime;
    QLocalServer inTemp;
    QLocalServer abstract;
    abstract.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    const QString runtimePath = runtime + "/" + marker;
    const QString tempPath = QDir::tempPath() + "/" + marker;
    // The servers must be listening before the start, or a refusal would prove nothing. Nobody has
    // to accept: connect() succeeds as soon as the connection is queued.
    ASSERT_TRUE(inRuntime.listen(runtimePath));
    ASSERT_TRUE(inTemp.listen(tempPath));
    ASSERT_TRUE(abstract.listen(marker));
    SandboxedProcessRunner runner;
    // An argument cannot hold a zero byte, so the marker goes over bare and the script puts the
    // byte in front that marks an abstract name.
    ASSERT_TRUE(runner.start(fake, { "sockets", runtimePath, tempPath, marker }));
    ASSERT_TRUE(runner.waitForFinished(30000));
    const QString out = QString::fromUtf8(runner.readAllStandardOutput());
    EXPECT_TRUE(out.contains("runtime:refused")) << out.toStdString();
    EXPECT_TRUE(out.contains("temp:refused")) << out.toStdString();
    // An abstract name has no file that could be hidden; Landlock can cut off such sockets from
    // ABI 6 on.
    if (Landlock::abiVersion() >= 6) {
        EXPECT_TRUE(out.contains("abstract:refused")) << out.toStdString();
    }
}

TEST_F(SandboxedProcessRunnerTest, ProfileIsWrittenOutsideEveryWritableFolderAndLogged)
{
    const QString logPath = qpath(dir.file("test.log"));
    Logger::getInstance()->open(logPath, Logger::Message, true);
    SandboxedProcessRunner runner;
    ASSERT_TRUE(runner.start(fake, { "fail" }));
    ASSERT_TRUE(runner.waitForFinished(30000));
    // Logger is shared by the whole process, so it is switched off again before the file is read.
    Logger::getInstance()->open(QString(), Logger::NoLogging, false);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_TRUE(logText.contains("Generated yt-dlp sandbox profile:"));
    EXPECT_TRUE(logText.contains("(allow process-exec (literal \"" + fake.toUtf8() + "\"))"));
    const QString profile = SandboxedProcessRunner::canonicalPath(runner.profileFileName());
    // The runner must still be alive here: its end removes the profile, as the next test checks.
    ASSERT_TRUE(QFile::exists(profile));
    // A profile in a folder the program may write to could be changed by the program it confines.
    // The added slash keeps a sibling such as /tmpfiles from passing for something inside /tmp.
    EXPECT_FALSE(profile.startsWith(SandboxedProcessRunner::canonicalPath(QDir::tempPath()) + "/"));
    EXPECT_FALSE(profile.startsWith(tools + "/"));
    QFile file(profile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("(allow process-exec (literal \"" + fake.toUtf8() + "\"))"));

    // A failing program reports its own state, not an older error text.
    EXPECT_EQ(runner.exitCode(), 3);
    EXPECT_EQ(runner.readAllStandardError(), "broken\n");
    // QProcess keeps UnknownError for a program that ran and ended by itself, whatever its exit
    // code.
    EXPECT_EQ(runner.error(), QProcess::UnknownError);
}

TEST_F(SandboxedProcessRunnerTest, KillEndsTheWholeGroupAndADestroyedRunnerLeavesNothing)
{
    QString profile;
    {
        SandboxedProcessRunner runner;
        // In this mode the script ignores SIGTERM and its forked child opens a session of its own,
        // so neither a polite request nor a signal to the first process group ends both.
        ASSERT_TRUE(runner.start(fake, { "linger", marker }));
        ASSERT_TRUE(runner.waitForStarted(5000));
        QElapsedTimer wait;
        wait.start();
        // waitForFinished() serves to take in output while it waits. The word is printed after the
        // fork, so once it arrives both processes exist.
        while (!runner.readAllStandardOutput().contains("lingering") && wait.elapsed() < 20000)
            runner.waitForFinished(100);
        ASSERT_GE(processesWithMarker(marker), 2);

        // A second start leaves the running child alone.
        EXPECT_FALSE(runner.start());
        EXPECT_EQ(runner.errorString(), "The sandboxed process is already running");
        EXPECT_EQ(runner.state(), QProcess::Running);
        profile = runner.profileFileName();
    }
    QElapsedTimer settle;
    settle.start();
    // Killed processes take a moment to leave /proc, so the count is polled up to a limit.
    while (processesWithMarker(marker) > 0 && settle.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_EQ(processesWithMarker(marker), 0);
    EXPECT_FALSE(QFile::exists(profile));

    SandboxedProcessRunner runner;
    ASSERT_TRUE(runner.start(fake, { "linger", marker }));
    // No wait before this kill, so it has to work while the sandbox or the script is still
    // starting.
    runner.kill();
    runner.waitForFinished(5000);
    settle.restart();
    while (processesWithMarker(marker) > 0 && settle.elapsed() < 10000)
        QThread::msleep(50);
    EXPECT_EQ(processesWithMarker(marker), 0);
    EXPECT_EQ(runner.state(), QProcess::NotRunning);
    runner.kill(); // idle: nothing happens
}

TEST_F(SandboxedProcessRunnerTest, RefusedStarts)
{
    SandboxedProcessRunner runner;
    EXPECT_FALSE(runner.start());
    EXPECT_EQ(runner.errorString(), "No program specified");
    EXPECT_EQ(runner.error(), QProcess::FailedToStart);

    // /bin/true exists and can run, so the refusal is about which program it is.
    EXPECT_FALSE(runner.start("/bin/true", {}));
    EXPECT_EQ(runner.errorString(), "Sandbox profiles are currently only supported for yt-dlp and the JavaScript runtime");
    EXPECT_EQ(runner.state(), QProcess::NotRunning);
}

TEST_F(SandboxedProcessRunnerTest, RuntimeFromTheProviderMayBeExecuted)
{
    static QString runtimePath;
    // Assigned apart from the declaration: a static initialiser runs once, and a repeated test in
    // the same process would keep the path of a deleted folder.
    runtimePath = tools + "/deno";
    ASSERT_TRUE(QFile::copy(fake, runtimePath));
    SandboxedProcessRunner::setRuntimePathProvider([] { return runtimePath; });
    SandboxedProcessRunner runner;
    const bool started = runner.start(runtimePath, { "fail" });
    // The provider is shared by the whole process; it is taken back before the assertion, which
    // could leave the test early.
    SandboxedProcessRunner::setRuntimePathProvider(nullptr);
    ASSERT_TRUE(started) << runner.errorString().toStdString();
    ASSERT_TRUE(runner.waitForFinished(30000));
    EXPECT_EQ(runner.exitCode(), 3);
}

TEST_F(SandboxedProcessRunnerTest, RuntimeFolderStaysReadOnlyInsideTheTemporaryFolder)
{
    static QString runtimePath;
    // Lies beside the script's folder, so write access to that one does not reach here.
    const QString runtimeFolder = SandboxedProcessRunner::canonicalPath(qpath(dir.path())) + "/Runtime";
    QDir().mkpath(runtimeFolder);
    runtimePath = runtimeFolder + "/deno";
    ASSERT_TRUE(QFile::copy(fake, runtimePath));
    SandboxedProcessRunner::setRuntimePathProvider([] { return runtimePath; });
    SandboxedProcessRunner runner;
    const bool started = runner.start(fake, { "write", runtimeFolder + "/planted" });
    SandboxedProcessRunner::setRuntimePathProvider(nullptr);
    ASSERT_TRUE(started) << runner.errorString().toStdString();
    ASSERT_TRUE(runner.waitForFinished(30000));
    EXPECT_EQ(runner.readAllStandardOutput(), "denied\n");
    EXPECT_FALSE(QFile::exists(runtimeFolder + "/planted"));
}

TEST(ExecAllowList, ScriptBringsItsInterpreterAndLoader)
{
    const QString python = QFileInfo("/usr/bin/python3").canonicalFilePath();
    const QString loader = QFileInfo(ExecAllowList::elfInterpreter(python)).canonicalFilePath();
    ASSERT_FALSE(loader.isEmpty());
    TestSupport::TempDir dir;
    const QString script = qpath(dir.file("tool"));
    TestSupport::writeFile(dir.file("tool"), "#!/usr/bin/env python3\nprint(1)\n");
    // The script's first line leads to env, env to python3, and those programs to the loader that
    // starts them.
    const QStringList list = ExecAllowList::forPrograms({ script });
    EXPECT_EQ(list.first(), QFileInfo(script).canonicalFilePath());
    EXPECT_TRUE(list.contains(QFileInfo("/usr/bin/env").canonicalFilePath()));
    EXPECT_TRUE(list.contains(loader));
    // Programs that share a loader must not list it twice.
    EXPECT_EQ(list.count(loader), 1);
    EXPECT_TRUE(ExecAllowList::elfInterpreter(script).isEmpty());
}

} // namespace
