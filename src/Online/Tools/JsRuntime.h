#pragma once

// The JavaScript runtime (deno) that the media downloader uses: where it
// lives in the tools folder, whether it is there, its version against the
// current published release, and the remembered check (settings group
// "JsRuntime": "LastKnownFileSize", "LastKnownModifiedTime") that lets later
// runs skip the check while the file stays the same.
//
// Threads: needsCheck, installedVersion, currentRelease and check on the
// main thread only (the release is cached without a lock);
// executablePath, isInstalled and runtimeSpec keep no state and serve any
// thread.

#include "Online/Tools/ToolInstaller.h"

#include <QString>

namespace JsRuntime {

QString executablePath();
bool isInstalled();
// "deno:<native path>", or empty when the runtime is not installed.
QString runtimeSpec();
bool needsCheck();
QString installedVersion();
const ToolInstaller::ToolRelease& currentRelease();
bool check();

// Tells the sandboxed runner where the runtime is; idempotent.
void provideToSandbox();

} // namespace JsRuntime
