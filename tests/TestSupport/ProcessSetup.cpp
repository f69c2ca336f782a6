#include "TestSupport/ProcessSetup.h"

#include <dlfcn.h>
#include <sched.h>

#include <cstdarg>
#include <filesystem>

#if defined(__SANITIZE_THREAD__)
// Qt starts child processes with clone(CLONE_VM | CLONE_VFORK), a vfork whose child shares the
// parent's memory. ThreadSanitizer's clone interceptor does its fork bookkeeping in that child,
// and so in the parent's own state: from the first child process on, the parent's locks and
// releases no longer order anything for the sanitizer, and it reports races that are none. In
// test programs built with it, children are started as forks with their own memory instead.
extern "C" int __interceptor_clone(int (*fn)(void*), void* stack, int flags, void* arg, void* parentTid,
    void* tls, void* childTid);

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...) noexcept
{
    va_list rest;
    va_start(rest, arg);
    void* parentTid = va_arg(rest, void*);
    void* tls = va_arg(rest, void*);
    void* childTid = va_arg(rest, void*);
    va_end(rest);
    if ((flags & CLONE_VFORK) != 0)
        flags &= ~CLONE_VM;
    return __interceptor_clone(fn, stack, flags, arg, parentTid, tls, childTid);
}
#endif

namespace TestSupport {

void prepareTestProcess()
{
    // Every ALSA plug-in (PortAudio's enumeration opens them all) with what
    // they pull in, and Mesa's software DRI drivers. A module absent here is
    // simply not pinned.
    std::error_code ec;
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu/alsa-lib", "/usr/lib/x86_64-linux-gnu/dri"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const auto name = entry.path().filename().string();
            const bool dri = name.ends_with("_dri.so");
            if (entry.path().extension() == ".so" && (!dri || name.find("swrast") != std::string::npos))
                dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        }
    }
    dlopen("libX11-xcb.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

} // namespace TestSupport
