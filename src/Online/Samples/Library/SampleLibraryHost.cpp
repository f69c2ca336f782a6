#include "Online/Samples/Library/SampleLibraryHost.h"

namespace {

SampleLibraryHost* g_host = nullptr;

} // namespace

void SampleLibraryHost::install(SampleLibraryHost* host)
{
    g_host = host;
}

SampleLibraryHost* SampleLibraryHost::installed()
{
    return g_host;
}
