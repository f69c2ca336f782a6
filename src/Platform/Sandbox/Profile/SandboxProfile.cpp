/*
 * Turns the inputs of one run into a SandboxPlan and writes that plan as profile text. plan
 * resolves the paths, collects folders and executables together with matching extra rules, and
 * finally checks the paths for characters the profile syntax cannot hold. render fills the
 * template from the plan and does no checking of its own, so it should only get a plan for which
 * plan returned true.
 */
#include "Platform/Sandbox/Profile/SandboxProfile.h"

#include <QDir>
#include <QFileInfo>

namespace SandboxProfile {

namespace {

// Later rules override earlier ones, so the order of the lines matters.
const char* const kTemplate = R"PROFILE(
(version 1)
(deny default)

;; Process controls
(allow process-exec (literal "%1"))
(allow process-fork)
;; The PyInstaller bootloader of yt-dlp_macos passes SIGTERM on to yt-dlp, its child
(allow signal (target children))

;; System operations - restrict to read-only
(allow sysctl-read)

;; Network access
(allow network-outbound)

;; File system access
(allow file-read*)
(deny file-read* (subpath "/Users"))
(allow file-read* file-write* (subpath "%2"))
(allow file-read-metadata (subpath "/Users"))
%4

;; Allow writing to critical system paths
(allow file-write* (literal "/dev/null"))
(allow file-write* (literal "/dev/tty"))
(allow file-write* (literal "/dev/stdout"))
(allow file-write* (literal "/dev/stderr"))

;; Allow writing to temporary storage
%3

;; Allow IPC operations needed by PyInstaller applications
(allow ipc-posix-sem)
(allow ipc-posix-shm)
(allow ipc-sysv-sem)
(allow ipc-sysv-shm)

;; The only services yt-dlp and the runtime look up: proxy settings (urllib reads the system's from configd),
;; user and host lookups, notifications, logging. Not LaunchServices, which can start programs outside the sandbox,
;; and not cfprefsd, which refused yt-dlp's preference reads anyway (user-preference-read).
(allow mach-lookup
  (global-name "com.apple.SystemConfiguration.configd")
  (global-name "com.apple.system.opendirectoryd.libinfo")
  (global-name "com.apple.system.notification_center")
  (global-name "com.apple.logd"))

;; Debugging - log only deny decisions
(debug deny)
)PROFILE";

// A quote would end the profile string early and a backslash starts an
// escape; a line break would let the rest of a path stand as a rule.
bool unsafeForProfile(const QString& path)
{
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

// Inserts the path without escaping; the check at the end of plan is what keeps quotes and line
// breaks out of the finished profile.
QString rule(const char* form, const QString& path)
{
    return QString::fromLatin1(form).arg(path);
}

} // namespace

const QString& profileTemplate()
{
    static const QString text = QString::fromUtf8(kTemplate);
    return text;
}

QString canonicalPath(const QString& path)
{
    QFileInfo info(path);
    QString result = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist. The absolute path then stands in,
    // with its links unresolved.
    if (result.isEmpty())
        result = info.absoluteFilePath();
    // Trailing slashes would make equal folders compare as different; the size test keeps "/"
    // itself.
    while (result.size() >= 2 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// On failure, error is set but out may be partly filled, so the caller must not use it.
bool plan(const Inputs& inputs, SandboxPlan& out, QString& workingDirectoryOut, QString& error)
{
    out = SandboxPlan {};
    const QFileInfo programInfo(inputs.program);
    // Looks at the name as given, before links are resolved, and only up to its first dot:
    // "YT-DLP_macos.bin" is tested as "yt-dlp_macos".
    const bool isYtDlp = programInfo.fileName().section(QLatin1Char('.'), 0, 0).toLower().contains(QLatin1String("yt-dlp"));

    workingDirectoryOut = inputs.workingDirectory;
    // The caller gets the folder as given or defaulted; the canonical form goes into the plan.
    if (workingDirectoryOut.isEmpty())
        workingDirectoryOut = programInfo.absolutePath();

    out.resolvedProgram = canonicalPath(programInfo.absoluteFilePath());
    // A runtime path that does not exist counts as no runtime, so yt-dlp can still be planned
    // without one.
    const QString runtime = inputs.runtimePath.isEmpty() || !QFileInfo::exists(inputs.runtimePath)
        ? QString()
        : canonicalPath(inputs.runtimePath);
    // Both sides are canonical, so a link to the runtime is recognised as well.
    const bool isRuntime = !runtime.isEmpty() && runtime == out.resolvedProgram;
    if (!isYtDlp && !isRuntime) {
        error = QStringLiteral("Sandbox profiles are currently only supported for yt-dlp and the JavaScript runtime");
        return false;
    }

    out.workingDirectory = canonicalPath(workingDirectoryOut);
    const QString programFolder = canonicalPath(programInfo.absolutePath());
    // The template already opens the working folder through %2. Only a program kept elsewhere,
    // such as /opt/tool/yt-dlp run in /home/u/dl, needs a rule for its own folder.
    if (out.workingDirectory != programFolder) {
        out.readWriteFolders.append(programFolder);
        out.extraRules.append(rule("(allow file-read* file-write* (subpath \"%1\"))", programFolder));
    }
    if (!runtime.isEmpty()) {
        // The main program has its execute rule in the template, through %1.
        if (runtime != out.resolvedProgram) {
            out.extraExecutables.append(runtime);
            out.extraRules.append(rule("(allow process-exec (literal \"%1\"))", runtime));
        }
        // This is the folder of the resolved file, not of a link that points to it.
        const QString runtimeFolder = canonicalPath(QFileInfo(runtime).absolutePath());
        out.readOnlyFolders.append(runtimeFolder);
        out.extraRules.append(rule("(allow file-read* (subpath \"%1\"))", runtimeFolder));
    }
    if (isYtDlp) {
        const QString cache = inputs.homeFolder + QStringLiteral("/.cache/yt-dlp");
        // Created before it is resolved, because canonicalPath can follow links only in a path
        // that exists.
        QDir().mkpath(cache);
        const QString canonicalCache = canonicalPath(cache);
        out.readWriteFolders.append(canonicalCache);
        out.extraRules.append(rule("(allow file-read* file-write* (subpath \"%1\"))", canonicalCache));
    }
    out.tempFolders.append(canonicalPath(inputs.tempFolder));

    // Holds each path that reaches the profile, including those already built into extraRules. A
    // new path field in the plan has to be added here, or it would skip the check.
    QStringList named { out.resolvedProgram, out.workingDirectory };
    named << out.readWriteFolders << out.readOnlyFolders << out.extraExecutables << out.tempFolders;
    for (const QString& path : named) {
        if (unsafeForProfile(path)) {
            error = QStringLiteral("The sandbox cannot name the path '%1': it holds a quote, a backslash or a control character").arg(path);
            return false;
        }
    }
    return true;
}

// Values are matched by number, not by position: %4, the extra rules, stands in the text before
// %3, the temporary folders. The extra rules follow the deny on /Users, so they can reopen a
// folder beneath it.
QString render(const SandboxPlan& plan)
{
    QStringList tempRules;
    for (const QString& folder : plan.tempFolders)
        tempRules.append(rule("(allow file-write* (subpath \"%1\"))", folder));
    // One pass: a value holding "%1".."%4" is not substituted again.
    return profileTemplate().arg(plan.resolvedProgram, plan.workingDirectory,
        tempRules.join(QLatin1Char('\n')), plan.extraRules.join(QLatin1Char('\n')));
}

} // namespace SandboxProfile
