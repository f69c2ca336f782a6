#pragma once

// The bubblewrap command line that enforces a sandbox plan: a read-only view
// of the whole file system with empty home folders, the plan's folders bound
// back (writable or read-only), a private process-id space that ends with
// its parent, and the exec guard that limits what may be executed.
//
// Threads: stateless; any thread.

#include "Platform/Sandbox/Profile/SandboxPlan.h"

#include <QString>
#include <QStringList>

namespace BubblewrapCommand {

// "/usr/bin/bwrap".
QString program();

// The home folders hidden from the program: "/home", "/root" and the
// user's own home folder, those that exist, without "/" itself.
QStringList hiddenHomeFolders(const QString& homeFolder);

// Arguments of bwrap for the plan; execAllowList are the files the exec
// guard lets the program execute.
QStringList arguments(const SandboxPlan& plan, const QString& guardPath, const QStringList& execAllowList,
    const QStringList& homeFolders, const QStringList& programArguments);

} // namespace BubblewrapCommand
