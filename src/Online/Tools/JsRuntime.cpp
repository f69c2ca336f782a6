/*
 * Checks the runtime by running it with "--version" in the sandboxed runner and comparing the
 * answer with the latest release. A check that passes stores the file's size and modification
 * time; needsCheck compares the file with these two and so needs neither a process nor a network
 * request. The release is looked up once per run of the program and shared by later checks.
 */
#include "Online/Tools/JsRuntime.h"

#include "Core/Log/Logger.h"
#include "Platform/Sandbox/Runner/SandboxedProcessRunner.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace JsRuntime {

namespace {

constexpr int kVersionLimitMs = 30000;

// The runner is given this function rather than a path, so each call tells whether the runtime is
// there at that moment.
QString installedRuntimeOrEmpty()
{
    return isInstalled() ? executablePath() : QString();
}

ToolInstaller::ToolRelease& release()
{
    static ToolInstaller::ToolRelease value;
    return value;
}

} // namespace

QString executablePath()
{
    return ToolInstaller::toolsFolder() + QLatin1Char('/') + ToolInstaller::executableName(ToolInstaller::denoTool());
}

bool isInstalled()
{
    return QFileInfo::exists(executablePath());
}

QString runtimeSpec()
{
    if (!isInstalled())
        return {};
    return QStringLiteral("deno:%1").arg(QDir::toNativeSeparators(executablePath()));
}

void provideToSandbox()
{
    SandboxedProcessRunner::setRuntimePathProvider(&installedRuntimeOrEmpty);
}

bool needsCheck()
{
    const QFileInfo file(executablePath());
    if (!file.exists())
        return true;
    QSettings settings;
    settings.beginGroup(QStringLiteral("JsRuntime"));
    const qint64 size = settings.value(QStringLiteral("LastKnownFileSize"), 0).toLongLong();
    const QDateTime time = settings.value(QStringLiteral("LastKnownModifiedTime")).toDateTime();
    // Size 0 is the default for a missing entry, so a runtime that has never passed check needs
    // one.
    if (size == 0 || !time.isValid())
        return true;
    if (file.size() != size)
        return true;
    // Any difference counts, an older time as much as a newer one, since a replaced file may carry
    // either.
    return file.lastModified() != time;
}

// An empty result stands for every failure: not installed, not started, no answer in time or a
// nonzero exit code.
QString installedVersion()
{
    if (!isInstalled())
        return {};
    provideToSandbox();
    SandboxedProcessRunner runner;
    if (!runner.start(executablePath(), { QStringLiteral("--version") })) {
        logErrorQString(QStringLiteral("The JavaScript runtime could not be started: ") + runner.errorString());
        return {};
    }
    if (!runner.waitForFinished(kVersionLimitMs)) {
        logErrorText("The JavaScript runtime did not answer within 30 seconds and was stopped.");
        runner.kill();
        // Gives the killed process up to five seconds to end before runner is destroyed.
        runner.waitForFinished(5000);
        return {};
    }
    if (runner.exitCode() != 0) {
        const QString err = QString::fromUtf8(runner.readAllStandardError()).trimmed();
        Logger::logf(Logger::Error, "The JavaScript runtime could not be run (exit code %d): %s", runner.exitCode(),
            err.toUtf8().constData());
        return {};
    }
    return QString::fromUtf8(runner.readAllStandardOutput()).trimmed();
}

const ToolInstaller::ToolRelease& currentRelease()
{
    static bool lookedUp = false;
    if (!lookedUp) {
        // Set before the lookup, so a failed one is not repeated: later calls get whatever it left
        // in release() until the program ends.
        lookedUp = true;
        ToolInstaller::findLatestRelease(ToolInstaller::denoTool(), release(), QString());
    }
    return release();
}

bool check()
{
    if (!isInstalled())
        return false;
    const QString version = installedVersion();
    if (version.isEmpty())
        return false;
    const ToolInstaller::ToolRelease& latest = currentRelease();
    // Without a tag there is nothing to compare with, so a runtime that reports some version
    // passes.
    if (!latest.tag.isEmpty() && !ToolInstaller::isSameVersion(version, latest.tag)) {
        Logger::logf(Logger::Warning, "The installed JavaScript runtime is '%s', the current release is '%s'.",
            version.toUtf8().constData(), latest.tag.toUtf8().constData());
        return false;
    }
    const QFileInfo file(executablePath());
    QSettings settings;
    settings.beginGroup(QStringLiteral("JsRuntime"));
    settings.setValue(QStringLiteral("LastKnownFileSize"), file.size());
    settings.setValue(QStringLiteral("LastKnownModifiedTime"), file.lastModified());
    Logger::logf(Logger::Message, "JavaScript runtime ready: %s", version.toUtf8().constData());
    return true;
}

} // namespace JsRuntime
