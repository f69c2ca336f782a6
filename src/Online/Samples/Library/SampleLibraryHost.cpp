/*
 * Holds the one host pointer that the library's functions fetch at each use, so a later install()
 * replaces it for them.
 */
#include "Online/Samples/Library/SampleLibraryHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

SampleLibraryHost* g_host = nullptr;
const InstallationPoint installationPoint("SampleLibraryHost", [] { return g_host != nullptr; });

} // namespace

void SampleLibraryHost::install(SampleLibraryHost* host)
{
    g_host = host;
}

SampleLibraryHost* SampleLibraryHost::installed()
{
    return g_host;
}
