/*
 * Holds one process-wide function pointer, null until it is set, so callers test it before
 * calling.
 */
#include "Platform/Sandbox/Runner/RuntimePathProvider.h"

#include <atomic>

namespace SandboxedProcessRunnerRuntime {

namespace {
std::atomic<Provider> s_provider { nullptr };
}

Provider provider()
{
    return s_provider.load();
}

void setProvider(Provider provider)
{
    s_provider.store(provider);
}

} // namespace SandboxedProcessRunnerRuntime
