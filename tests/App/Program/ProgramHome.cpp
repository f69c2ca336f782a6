/*
 * Gives runs of the program a throwaway home and the means to watch them from outside. The
 * constructor redirects the home, XDG and temporary folders in one environment, which start()
 * hands to each process; the path methods then say where the runs leave their logs, locks and
 * database. A typical test starts a run, polls its log for a line, ends it with a signal and
 * inspects the files left behind.
 */
#include "ProgramHome.h"

#include "Markers/Database/MarkerDB.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <csignal>

// m_base is read from m_temp, which the class declares before it: members are initialised in the
// order of declaration, so the two must not be swapped.
ProgramHome::ProgramHome()
    : environment(QProcessEnvironment::systemEnvironment())
    , m_base(QString::fromStdString(m_temp.path().string()))
{
    environment.insert(QStringLiteral("HOME"), m_base);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_base + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_base + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_base + QStringLiteral("/config"));
    // The machine-wide settings (the web-link switch) stay inside the home too.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), systemConfigFolder());
    environment.insert(QStringLiteral("TMPDIR"), tempFolder());
    QDir().mkpath(tempFolder());
    // The audio libraries unload plug-ins whose leaks LeakSanitizer can then not
    // attribute (nor suppress); the program's own code is leak-checked in-process.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    // The addition goes behind the caller's own options, split by a colon: "a=1" becomes
    // "a=1:detect_leaks=0", while an empty value becomes just "detect_leaks=0".
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
}

QString ProgramHome::dataFolder() const
{
    return m_base + QStringLiteral("/data/Wendo Software/Tonaspect Video/");
}

QString ProgramHome::tempFolder() const
{
    return m_base + QStringLiteral("/tmp");
}

QString ProgramHome::cacheFolder() const
{
    return m_base + QStringLiteral("/cache/Wendo Software/Tonaspect Video/");
}

QStringList ProgramHome::instanceLocks() const
{
    return QDir(dataFolder() + QStringLiteral("Instances")).entryList({ QStringLiteral("*.lock") }, QDir::Files, QDir::Name);
}

std::vector<int64_t> ProgramHome::openInstanceRows() const
{
    MarkerDB db;
    std::vector<int64_t> ids;
    // When the database does not open, the ids stay empty, which looks the same as having no open
    // rows.
    if (db.openOrCreateFileMarkerDB(QFile::encodeName(file(QStringLiteral("tsyMetaData.db"))).constData(), false))
        db.getOpenAppInstanceIDs(ids);
    return ids;
}

QString ProgramHome::log(int index) const
{
    // The first log has no number in its name; index 2 gives the name ending in "-2.log".
    return dataFolder() + (index == 1 ? QStringLiteral("TonaspectVideo.log") : QStringLiteral("TonaspectVideo-%1.log").arg(index));
}

std::string ProgramHome::readLog(int index) const
{
    QFile file(log(index));
    // A log that is not there yet reads as empty, so polling may begin before the program has made
    // it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

std::unique_ptr<QProcess> ProgramHome::start(const QString& program, const QStringList& args) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    process->start(program, args);
    // A failed start is not reported here; it shows in the state of the returned process. The
    // caller owns that process, and destroying a QProcess kills a program that still runs.
    process->waitForStarted(30000);
    return process;
}

std::unique_ptr<QProcess> ProgramHome::startProgram(const QStringList& args) const
{
    return start(QStringLiteral(TSV_PROGRAM_PATH), args);
}

bool ProgramHome::waitForLog(int index, const std::string& text, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // The whole log is read anew at each look, so a matching line left there by an earlier run
        // counts too.
        if (readLog(index).find(text) != std::string::npos)
            return true;
        QThread::msleep(50);
    }
    return false;
}

bool ProgramHome::waitForLog(int index, const std::string& text, QProcess& program) const
{
    return waitWhileRunning(program, [&] { return readLog(index).find(text) != std::string::npos; });
}

ProgramHome::Result ProgramHome::run(const QStringList& args, int timeoutMs) const
{
    auto process = startProgram(args);
    Result result;
    // A run that exceeds the time is killed and gives the default Result: exit code -1, not
    // crashed, no output.
    if (!process->waitForFinished(timeoutMs)) {
        process->kill();
        process->waitForFinished();
        return result;
    }
    result.crashed = process->exitStatus() == QProcess::CrashExit;
    result.exitCode = process->exitCode();
    result.out = QString::fromUtf8(process->readAllStandardOutput());
    result.err = QString::fromUtf8(process->readAllStandardError());
    return result;
}

// The process must still be running: processId() is 0 otherwise, which kill() takes for the
// caller's own process group. The wait has no time limit.
bool terminateAndWait(QProcess& process)
{
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    return process.waitForFinished(-1);
}

bool waitWhileRunning(QProcess& program, const std::function<bool()>& done)
{
    while (!done()) {
        // The wait for the end is the pause between looks; what came before it is handled after it.
        const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(50);
        QCoreApplication::processEvents();
        // The program may have met the condition between the last look and its end, so one final
        // look decides.
        if (ended)
            return done();
    }
    return true;
}

std::string howItEnded(QProcess& program)
{
    if (program.state() != QProcess::NotRunning)
        return {};
    // Reading standard error consumes it, so a second call would show none of the same text.
    return "\nthe run ended: " + std::string(program.exitStatus() == QProcess::CrashExit ? "crash" : "exit")
        + " code " + std::to_string(program.exitCode()) + ", standard error:\n"
        + program.readAllStandardError().toStdString();
}
