#include "TestSupport/ProcessSetup.h"

#include <dlfcn.h>

#include <filesystem>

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
