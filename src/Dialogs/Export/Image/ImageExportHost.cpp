/*
 * Keeps the one installed host in an unowned pointer that install replaces and installed returns,
 * null when none.
 */
#include "Dialogs/Export/Image/ImageExportHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
ImageExportHost* s_host = nullptr;
const InstallationPoint installationPoint("ImageExportHost", [] { return s_host != nullptr; });
}

void ImageExportHost::install(ImageExportHost* host) { s_host = host; }

ImageExportHost* ImageExportHost::installed() { return s_host; }
