#include "Platform/Sandbox/Runner/BubblewrapCommand.h"

#include <QFileInfo>

namespace BubblewrapCommand {

namespace {

bool isInside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool isInsideAny(const QString& path, const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (isInside(path, folder))
            return true;
    }
    return false;
}

} // namespace

QString program()
{
    return QStringLiteral("/usr/bin/bwrap");
}

QStringList hiddenHomeFolders(const QString& homeFolder)
{
    QStringList folders;
    for (const QString& candidate : { QStringLiteral("/home"), QStringLiteral("/root"), homeFolder }) {
        const QString canonical = QFileInfo(candidate).canonicalFilePath();
        if (canonical.isEmpty() || canonical == QLatin1String("/") || folders.contains(canonical))
            continue;
        if (QFileInfo(canonical).isDir())
            folders.append(canonical);
    }
    return folders;
}

QStringList arguments(const SandboxPlan& plan, const QString& guardPath, const QStringList& execAllowList,
    const QStringList& homeFolders, const QStringList& programArguments)
{
    QStringList args { QStringLiteral("--ro-bind"), QStringLiteral("/"), QStringLiteral("/"),
        QStringLiteral("--dev"), QStringLiteral("/dev"), QStringLiteral("--proc"), QStringLiteral("/proc") };
    for (const QString& home : homeFolders)
        args << QStringLiteral("--tmpfs") << home;
    // The user's runtime folder holds the session's sockets (the session bus among them): a
    // read-only mount would not stop a connect, so it is hidden.
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        args << QStringLiteral("--tmpfs") << runtime;

    // Later mounts cover earlier ones: the folders come back over the empty
    // homes, the temporary folders first (a later mount of one would hide
    // what was mounted inside it), then the read-only folders, then the
    // writable ones, which win where a folder is named twice. A temporary
    // folder is an empty one of the sandbox's own: the host's holds the
    // sockets of other programs (the display's among them).
    for (const QString& folder : plan.tempFolders)
        args << QStringLiteral("--tmpfs") << folder;
    for (const QString& folder : plan.readOnlyFolders)
        args << QStringLiteral("--ro-bind") << folder << folder;
    args << QStringLiteral("--bind") << plan.workingDirectory << plan.workingDirectory;
    for (const QString& folder : plan.readWriteFolders)
        args << QStringLiteral("--bind") << folder << folder;
    const QStringList visible = QStringList(plan.readWriteFolders) << plan.workingDirectory << plan.readOnlyFolders;
    for (const QString& file : execAllowList) {
        if (isInsideAny(file, homeFolders) && !isInsideAny(file, visible))
            args << QStringLiteral("--ro-bind") << file << file;
    }
    // The programs the run may start stay read-only even inside a writable folder (the runtime
    // lives in the tools folder, the working folder of every run).
    for (const QString& file : plan.extraExecutables) {
        if (QFileInfo(file).isFile())
            args << QStringLiteral("--ro-bind") << file << file;
    }
    args << QStringLiteral("--ro-bind") << guardPath << guardPath;

    args << QStringLiteral("--unshare-pid") << QStringLiteral("--die-with-parent")
         << QStringLiteral("--chdir") << plan.workingDirectory << QStringLiteral("--") << guardPath;
    for (const QString& file : execAllowList)
        args << QStringLiteral("--allow") << file;
    args << QStringLiteral("--") << plan.resolvedProgram << programArguments;
    return args;
}

} // namespace BubblewrapCommand
