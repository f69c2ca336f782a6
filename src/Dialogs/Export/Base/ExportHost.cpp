/*
 * Holds the one process-wide host pointer that install() replaces and installed() returns, null
 * until something is installed.
 */
#include "Dialogs/Export/Base/ExportHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ExportHost* s_host = nullptr;
const InstallationPoint installationPoint("ExportHost", [] { return s_host != nullptr; });
}

void ExportHost::install(ExportHost* host) { s_host = host; }

ExportHost* ExportHost::installed() { return s_host; }
