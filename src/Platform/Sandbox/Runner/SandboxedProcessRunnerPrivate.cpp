/*
 * Turns the runner's settings into a bwrap command line and controls the resulting process.
 * launch() checks bwrap and the machine, then generateSandboxProfile() makes the plan, writes its
 * text to the profile file and derives the arguments from the same plan. The order matters,
 * because planning replaces the working folder that the process is then given. Failures on the way
 * leave their text in errorText and end the launch. stopProcessGroup() relies on the session that
 * launch() sets up for the child.
 */
#include "Platform/Sandbox/Runner/SandboxedProcessRunnerPrivate.h"

#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"
#include "Platform/Sandbox/Exec/ExecAllowList.h"
#include "Platform/Sandbox/Exec/Landlock.h"
#include "Platform/Sandbox/Profile/SandboxProfile.h"
#include "Platform/Sandbox/Runner/BubblewrapCommand.h"
#include "Platform/Sandbox/Runner/ExecGuardLocation.h"
#include "Platform/Sandbox/Runner/RuntimePathProvider.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>

#include <csignal>
#include <mutex>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kTermGraceMs = 2000;

// Compares text only, so links must be resolved beforehand. The added slash keeps neighbours
// apart: "/data/ab" is not inside "/data/a".
bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Outside every folder a sandboxed program may write, so that a leftover
// child cannot rewrite the profile of a later run.
QString privateProfileFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("/SandboxProfiles");
    if (!QDir().mkpath(folder))
        return {};
    // Set on every call, so a folder that already existed is also narrowed to its owner.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

void logLandlockOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const int abi = Landlock::abiVersion();
        if (abi == 0)
            logWarningText("Landlock is not available in this kernel; the sandbox does not limit which programs "
                           "the downloader may execute.");
        else
            Logger::logf(Logger::Message, "Sandbox: Landlock ABI %d limits what the downloader may execute.", abi);
    });
}

} // namespace

SandboxedProcessRunnerPrivate::SandboxedProcessRunnerPrivate(SandboxedProcessRunner* owner)
    : q(owner)
    , process(std::make_unique<QProcess>())
{
    // The process's signals are joined directly to the runner's own, so a caller's slot runs while
    // QProcess is still emitting.
    connect(process.get(), &QProcess::finished, q, &SandboxedProcessRunner::finished);
    connect(process.get(), &QProcess::started, q, &SandboxedProcessRunner::started);
    connect(process.get(), &QProcess::readyReadStandardOutput, q, &SandboxedProcessRunner::readyReadStandardOutput);
    connect(process.get(), &QProcess::readyReadStandardError, q, &SandboxedProcessRunner::readyReadStandardError);
}

// Defined here because the header only declares QTemporaryFile, and unique_ptr needs the complete
// type to delete it.
SandboxedProcessRunnerPrivate::~SandboxedProcessRunnerPrivate() = default;

void SandboxedProcessRunnerPrivate::disconnectProcess()
{
    process->disconnect();
}

void SandboxedProcessRunnerPrivate::fail(const QString& text)
{
    errorText = text;
    logErrorQString(text);
}

bool SandboxedProcessRunnerPrivate::openProfileFile()
{
    // The file is created once per runner and reused: a later launch empties it and writes again
    // under the same name.
    if (!profileFile) {
        const QString folder = privateProfileFolder();
        if (folder.isEmpty()) {
            fail(QStringLiteral("Failed to create temporary sandbox profile: no private folder for it"));
            return false;
        }
        profileFile = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/profile-XXXXXX.sb"));
    }
    if ((!profileFile->isOpen() && !profileFile->open()) || !profileFile->resize(0)) {
        fail(QStringLiteral("Failed to create temporary sandbox profile: %1").arg(profileFile->errorString()));
        return false;
    }
    profileFile->seek(0);
    return true;
}

bool SandboxedProcessRunnerPrivate::generateSandboxProfile(QStringList& bwrapArguments)
{
    if (!openProfileFile())
        return false;

    const auto provider = SandboxedProcessRunnerRuntime::provider();
    SandboxProfile::Inputs inputs;
    inputs.program = program;
    inputs.workingDirectory = workingDirectory;
    // Without a provider the runtime path stays empty, which stands for no installed runtime.
    inputs.runtimePath = provider ? provider() : QString();
    inputs.homeFolder = QDir::homePath();
    inputs.tempFolder = QDir::tempPath();

    SandboxPlan plan;
    QString effectiveFolder;
    QString error;
    if (!SandboxProfile::plan(inputs, plan, effectiveFolder, error)) {
        fail(error);
        return false;
    }
    // Kept for launch() and for later starts; a caller reading workingDirectory() sees this value
    // too.
    workingDirectory = effectiveFolder;
    resolvedProgram = plan.resolvedProgram;

    // Resolved first, since a link in the path would defeat the text comparison below.
    const QString profilePath = SandboxProfile::canonicalPath(profileFile->fileName());
    // Any folder the program may write rules the profile's place out. With "/tmp" among the
    // temporary folders, for example, a profile at "/tmp/p/x.sb" ends the launch.
    QStringList writable = QStringList(plan.readWriteFolders) << plan.tempFolders << plan.workingDirectory;
    for (const QString& folder : writable) {
        if (isInside(profilePath, folder)) {
            fail(QStringLiteral("Failed to create temporary sandbox profile: %1 lies in a folder the sandboxed "
                                "program may write")
                     .arg(profilePath));
            return false;
        }
    }

    const QString guard = ExecGuardLocation::path();
    if (guard.isEmpty()) {
        fail(QStringLiteral("The sandbox's exec guard (tsv-exec-guard) was not found"));
        return false;
    }

    const QString text = SandboxProfile::render(plan);
    {
        QTextStream stream(profileFile.get());
        stream.setEncoding(QStringConverter::Utf8);
        stream << text;
        stream.flush();
    }
    // The file is a record for readers: bwrap gets its arguments from the plan and is never given
    // this file's path.
    profileFile->flush();
    logMessageText("Generated yt-dlp sandbox profile:");
    logMessageQString(text);

    // The guard's list names the program itself and the extra executables; what else they need to
    // run is worked out by ExecAllowList.
    const QStringList allowed = ExecAllowList::forPrograms(QStringList { plan.resolvedProgram } << plan.extraExecutables);
    bwrapArguments = BubblewrapCommand::arguments(
        plan, guard, allowed, BubblewrapCommand::hiddenHomeFolders(QDir::homePath()), arguments);
    return true;
}

bool SandboxedProcessRunnerPrivate::launch()
{
    // Refused without touching the running process or its profile. The text is set directly, not
    // through fail(), so nothing is logged.
    if (process->state() != QProcess::NotRunning) {
        errorText = QStringLiteral("The sandboxed process is already running");
        return false;
    }
    errorText.clear();

    const QString bwrap = BubblewrapCommand::program();
    const QFileInfo bwrapInfo(bwrap);
    // Comes before sandboxAvailable(), whose result is kept for the whole process: a bwrap missing
    // at this launch is then not remembered as a lasting failure.
    if (!bwrapInfo.isFile() || !bwrapInfo.isExecutable()) {
        fail(QStringLiteral("bwrap not found or not executable"));
        return false;
    }
    QString why;
    if (!SandboxedProcessRunner::sandboxAvailable(&why)) {
        fail(why);
        return false;
    }
    logLandlockOnce();

    QStringList bwrapArguments;
    if (!generateSandboxProfile(bwrapArguments))
        return false;

    // Must follow generateSandboxProfile(), which fills in the effective folder. This sets bwrap's
    // own folder; the program's is set by the --chdir argument.
    process->setWorkingDirectory(workingDirectory);
    GivenEnvironment::applyTo(*process);
    process->setProgram(bwrap);
    process->setArguments(bwrapArguments);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // A session and process group of its own, so that stopping reaches every
    // process the child started.
    process->setChildProcessModifier([] { ::setsid(); });
    process->start(QIODevice::ReadWrite);
    // Blocks the runner's thread until bwrap has started, for at most 30 seconds.
    const bool ok = process->waitForStarted(kStartTimeoutMs);
    if (!ok) {
        // The error text is taken before stopping, because the wait in stopProcessGroup() can
        // replace it.
        fail(QStringLiteral("bwrap could not be started: %1").arg(process->errorString()));
        stopProcessGroup();
    }
    // True means that bwrap itself started. A failure inside the sandbox shows later, in the exit
    // code and the error output.
    return ok;
}

void SandboxedProcessRunnerPrivate::stopProcessGroup()
{
    if (process->state() == QProcess::NotRunning)
        return;
    // Read before the wait, because QProcess reports 0 once the process has ended.
    const qint64 pid = process->processId();
    if (pid >= 1) {
        ::kill(static_cast<pid_t>(-pid), SIGTERM);
        // Returns early when bwrap ends, and may emit finished() from here. Nothing waits after
        // the SIGKILL, so if the 2000 ms run out, the state can still be Running on return.
        process->waitForFinished(kTermGraceMs);
        // Members of the group may outlive its leader: bwrap's init inside the
        // pid namespace ignores SIGTERM from outside, and when the outer bwrap
        // dies before the inner one has armed --die-with-parent, nothing else
        // ends it. The group's id stays reserved while any member lives.
        ::kill(static_cast<pid_t>(-pid), SIGKILL);
    }
}
