#pragma once

// The kernel's Landlock security module, which the exec guard uses to limit
// which files a sandboxed program may execute.
//
// Threads: stateless; any thread.

namespace Landlock {

// The highest Landlock ABI the running kernel supports; 0 when it has none
// (not built in, or disabled at boot).
int abiVersion();

} // namespace Landlock
