/*
 * Gives callers a QProcess-like interface and passes the work to a private object that holds the
 * settings, the process and the profile file. The setters only store values; start() leads to
 * launch(), which plans the sandbox and starts bwrap. Error text stored by a launch takes
 * precedence over the process's own error. Stopping addresses the child's whole process group.
 */
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include "Core/Files/GivenEnvironment.h"
#include "Core/Threads/HangWatchdogAllowance.h"
#include "Platform/Sandbox/Profile/SandboxProfile.h"
#include "Platform/Sandbox/Runner/BubblewrapCommand.h"
#include "Platform/Sandbox/Runner/RuntimePathProvider.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunnerPrivate.h"

#include <QTemporaryFile>

#include <csignal>
#include <mutex>

SandboxedProcessRunner::SandboxedProcessRunner(QObject* parent)
    : QObject(parent)
    , d(new SandboxedProcessRunnerPrivate(this))
{
}

SandboxedProcessRunner::~SandboxedProcessRunner()
{
    // The signals are cut first: stopping the group waits for the process, and finished() would
    // otherwise reach listeners of a runner under destruction.
    d->disconnectProcess();
    d->stopProcessGroup();
    // The private object has no QObject parent, so it must be deleted here.
    delete d;
}

void SandboxedProcessRunner::setProgram(const QString& program)
{
    d->program = program;
}

void SandboxedProcessRunner::setArguments(const QStringList& arguments)
{
    d->arguments = arguments;
}

void SandboxedProcessRunner::setWorkingDirectory(const QString& folder)
{
    d->workingDirectory = folder;
}

QString SandboxedProcessRunner::workingDirectory() const
{
    // Once a launch has worked out its plan, this is the effective folder, which replaces the one
    // that was set.
    return d->workingDirectory;
}

bool SandboxedProcessRunner::start()
{
    if (d->program.isEmpty()) {
        d->errorText = QStringLiteral("No program specified");
        return false;
    }
    return d->launch();
}

bool SandboxedProcessRunner::start(const QString& program, const QStringList& arguments)
{
    d->program = program;
    d->arguments = arguments;
    return start();
}

bool SandboxedProcessRunner::waitForStarted(int msecs)
{
    return d->process->waitForStarted(msecs);
}

bool SandboxedProcessRunner::waitForFinished(int msecs)
{
    HangWatchdogAllowance allowance;
    return d->process->waitForFinished(msecs);
}

QProcess::ProcessState SandboxedProcessRunner::state() const
{
    return d->process->state();
}

QByteArray SandboxedProcessRunner::readAllStandardOutput()
{
    return d->process->readAllStandardOutput();
}

QByteArray SandboxedProcessRunner::readAllStandardError()
{
    return d->process->readAllStandardError();
}

int SandboxedProcessRunner::exitCode() const
{
    return d->process->exitCode();
}

QString SandboxedProcessRunner::errorString() const
{
    return d->errorText.isEmpty() ? d->process->errorString() : d->errorText;
}

QProcess::ProcessError SandboxedProcessRunner::error() const
{
    // Stored text counts as FailedToStart, even when it only says that a process is already
    // running.
    return d->errorText.isEmpty() ? d->process->error() : QProcess::FailedToStart;
}

void SandboxedProcessRunner::terminate()
{
    const qint64 pid = d->process->processId();
    // A negative id addresses a process group; launch() makes the child its leader, so the group's
    // id is the child's pid. Without a process the pid is 0, and kill(0) would signal the caller's
    // own group.
    if (pid >= 1)
        ::kill(static_cast<pid_t>(-pid), SIGTERM);
}

void SandboxedProcessRunner::kill()
{
    d->stopProcessGroup();
}

QString SandboxedProcessRunner::profileFileName() const
{
    return d->profileFile ? d->profileFile->fileName() : QString();
}

QString SandboxedProcessRunner::canonicalPath(const QString& path)
{
    return SandboxProfile::canonicalPath(path);
}

void SandboxedProcessRunner::setRuntimePathProvider(RuntimePathProvider provider)
{
    SandboxedProcessRunnerRuntime::setProvider(provider);
}

bool SandboxedProcessRunner::sandboxAvailable(QString* reason)
{
    static std::once_flag once;
    static QString failure;
    // The outcome is kept until the process ends, so a failure is not tried again. The first
    // caller may wait 10 s for the start, 10 s for the end and 2 s after the kill.
    std::call_once(once, [] {
        QProcess probe;
        GivenEnvironment::applyTo(probe);
        probe.start(BubblewrapCommand::program(),
            { QStringLiteral("--ro-bind"), QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("--unshare-pid"),
                QStringLiteral("--die-with-parent"), QStringLiteral("/bin/true") });
        if (!probe.waitForStarted(10000)) {
            failure = QStringLiteral("bwrap not found or not executable");
            return;
        }
        if (!probe.waitForFinished(10000)) {
            probe.kill();
            probe.waitForFinished(2000);
            failure = QStringLiteral("bwrap could not build a sandbox within 10 seconds");
            return;
        }
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            failure = QStringLiteral("bwrap cannot create the sandbox's namespaces on this machine: %1")
                          .arg(QString::fromUtf8(probe.readAllStandardError()).trimmed());
    });
    // On success this empties the caller's text.
    if (reason)
        *reason = failure;
    return failure.isEmpty();
}
