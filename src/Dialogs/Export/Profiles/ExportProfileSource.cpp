/*
 * Keeps the one installed source as a plain pointer, so whoever installs an object must keep it
 * alive until it is replaced or uninstalled.
 */
#include "Dialogs/Export/Profiles/ExportProfileSource.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ExportProfileSource* s_source = nullptr;
const InstallationPoint installationPoint("ExportProfileSource", [] { return s_source != nullptr; });
}

void ExportProfileSource::install(ExportProfileSource* source) { s_source = source; }

ExportProfileSource* ExportProfileSource::installed() { return s_source; }
