// The crash reporter in a process of its own: the probe arms it with itself as
// the program to start and then crashes.
#include "Program/ProgramHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <csignal>

#include <gtest/gtest.h>

namespace {

// Looks every 50 ms for up to 30 s, since the relaunched process runs on its own and may write
// after the probe has ended. An empty file counts as not there yet, because it may have been
// created but not filled. On timeout the result is an empty string, which fails the caller's
// comparison.
std::string waitForFile(const QString& path)
{
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() > 0)
            return file.readAll().toStdString();
        QThread::msleep(50);
    }
    return {};
}

// Runs the probe once for each signal and checks three results: the report, the arguments of the
// relaunched program and the way the probe died.
TEST(CrashReporter, CrashWritesTheReportRelaunchesAndDiesOfTheSignal)
{
    struct Case {
        const char* how;
        const char* signalLine;
    } cases[] = { { "segv", "signal: 11\n" }, { "abort", "signal: 6\n" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new home for each case, so the files of the first crash cannot satisfy the checks of
        // the second.
        ProgramHome home;
        const QString base = home.dataFolder();
        const QString pending = base + QStringLiteral("pending.crash");
        const QString relaunched = base + QStringLiteral("relaunched.txt");
        // Names the file in which the relaunched probe leaves its arguments, one on each line.
        home.environment.insert(QStringLiteral("TSV_PROBE_OUT"), relaunched);
        // The sanitizers would report the crash themselves and exit with their own code.
        home.environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0:detect_leaks=0"));
        home.environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("handle_segv=0:handle_abort=0"));
        QDir().mkpath(base);
        auto probe = home.start(QStringLiteral(TSV_PROBE_PATH),
            { QStringLiteral("crash"), pending, QStringLiteral("/var/log/x.log"), QString::fromLatin1(c.how) });
        ASSERT_TRUE(probe->waitForFinished(30000));
        // QProcess gives CrashExit when a signal ended the process, so the handler must still let
        // the signal kill it after writing the report.
        EXPECT_EQ(probe->exitStatus(), QProcess::CrashExit) << "a crash never ends with a normal exit";
        const std::string report = waitForFile(pending);
        EXPECT_NE(report.find(c.signalLine), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:"), std::string::npos);
        // The whole text is compared: the log path given to the probe has to come back right after
        // --crashLog.
        EXPECT_EQ(waitForFile(relaunched), "--crash\n--crashLog\n/var/log/x.log\n");
        // The report must not be readable by the group or by others.
        EXPECT_EQ(QFile::permissions(pending) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions {});
    }
}

} // namespace

namespace {

// The pid of the process whose command line holds every one of the texts.
qint64 findProcess(const QStringList& texts)
{
    // Folders in /proc with a number as their name are processes. The rest are skipped by the
    // failed conversion.
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process can end between the listing and this open, so a failure only moves on to the
        // next one.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // The arguments in cmdline are separated by zero bytes. Whole arguments are compared, so
        // --crash is not found in a process that has only --crashLog.
        const QStringList args = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0));
        if (std::all_of(texts.begin(), texts.end(), [&](const QString& text) { return args.contains(text); }))
            return pid;
    }
    return 0;
}

TEST(CrashReporter, ProgramCrashIsReportedByTheInstanceItStarts)
{
    ProgramHome home;
    home.environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0:detect_leaks=0"));
    auto program = home.startProgram();
    // Waits until the program is fully up, so the signal hits a running program and there is a log
    // for the next instance to continue.
    ASSERT_TRUE(home.waitForLog(1, "completed initialization"));
    ::kill(static_cast<pid_t>(program->processId()), SIGSEGV);
    ASSERT_TRUE(program->waitForFinished(30000));
    EXPECT_EQ(program->exitStatus(), QProcess::CrashExit);

    // The relaunched instance continues the crashed one's log and saves the report.
    ASSERT_TRUE(home.waitForLog(1, "crash report saved as"));
    // The log path belongs to this test's home, which tells the relaunched instance from other
    // processes started with the same switches.
    const qint64 relaunched = findProcess({ QStringLiteral("--crash"), QStringLiteral("--crashLog"), home.log(1) });
    // Has to stop the test on 0: kill() with pid 0 would signal the test's own process group. The
    // instance is killed here because the test did not start it and has no QProcess to end it
    // with.
    ASSERT_GT(relaunched, 0);
    ::kill(static_cast<pid_t>(relaunched), SIGKILL);

    const std::string log = home.readLog(1);
    EXPECT_NE(log.find("completed initialization"), std::string::npos) << "the log was continued, not restarted";
    const QString folder = home.cacheFolder() + QStringLiteral("CrashReports");
    // The wildcard covers the time of the crash, which the test cannot know. Name and version are
    // fixed.
    const QStringList reports = QDir(folder).entryList({ QStringLiteral("tqx*__Tonaspect Video__6.0.2.10487.plcrash") });
    ASSERT_EQ(reports.size(), 1);
    const std::string report = TestSupport::readFile((folder + QLatin1Char('/') + reports.front()).toStdString());
    EXPECT_NE(report.find("signal: 11\n"), std::string::npos) << report;
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ExeOther),
        QFileDevice::Permissions {});
    // Once saved under its final name, the pending report must be gone from the folder.
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/pending.crash")));
}

} // namespace
