#include "Widgets/Sliders/VolumeSliderHost.h"

namespace {
VolumeSliderHost* installedHost = nullptr;
}

void VolumeSliderHost::install(VolumeSliderHost* host)
{
    installedHost = host;
}

VolumeSliderHost* VolumeSliderHost::installed()
{
    return installedHost;
}
