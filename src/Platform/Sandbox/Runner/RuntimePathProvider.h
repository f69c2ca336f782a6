#pragma once

// The provider of the installed JavaScript runtime's path, shared by all
// runners. Installed by the online services, which own the tools folder.
//
// Threads: any; the provider is stored atomically and must itself be safe
// to call from any thread.

#include <QString>

namespace SandboxedProcessRunnerRuntime {

using Provider = QString (*)();
Provider provider();
void setProvider(Provider provider);

} // namespace SandboxedProcessRunnerRuntime
