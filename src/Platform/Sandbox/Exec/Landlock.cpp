/*
 * Asks the kernel for its Landlock ABI version without creating a ruleset; a failed call becomes
 * 0.
 */
#include "Platform/Sandbox/Exec/Landlock.h"

#include <linux/landlock.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Landlock {

int abiVersion()
{
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi > 0 ? static_cast<int>(abi) : 0;
}

} // namespace Landlock
