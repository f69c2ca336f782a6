/*
 * Holds the one host that sliders created without their own pick up in their constructors, so
 * install has to come first.
 */
#include "Widgets/Sliders/VolumeSliderHost.h"

#include "Core/Installation/InstallationPoint.h"

namespace {
VolumeSliderHost* installedHost = nullptr;
const InstallationPoint installationPoint("VolumeSliderHost", [] { return installedHost != nullptr; });
}

void VolumeSliderHost::install(VolumeSliderHost* host)
{
    installedHost = host;
}

VolumeSliderHost* VolumeSliderHost::installed()
{
    return installedHost;
}
