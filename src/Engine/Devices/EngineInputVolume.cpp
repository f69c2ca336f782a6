/*
 * Finds the mixer control afresh on every call instead of caching it, so a changed engine or a
 * control that has closed is noticed at the next read or write.
 */
#include "Engine/Devices/EngineInputVolume.h"

#include "Audio/Devices/PortMixerVolumeControl.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"

#include <algorithm>

namespace EngineInputVolume {
namespace {

PortMixerVolumeControl* installedControl = nullptr;

} // namespace

PortMixerVolumeControl* openControl()
{
    PortMixerVolumeControl* control = installedControl;
    // An installed control takes precedence even while it is closed: the engine's is then not
    // tried, and the result is null.
    if (!control) {
        AppEngine* engine = AppEngine::current();
        AppEngineImplementation* implementation = engine ? engine->implementation() : nullptr;
        control = implementation ? implementation->inputVolumeControl() : nullptr;
    }
    return control && control->isOpen() ? control : nullptr;
}

bool settable()
{
    return openControl() != nullptr;
}

int percent()
{
    const PortMixerVolumeControl* control = openControl();
    // A reading outside the scale is cut to it, so 130 becomes 100.
    return control ? std::clamp(control->getVolume(), 0, 100) : 0;
}

void set(int percent)
{
    if (PortMixerVolumeControl* control = openControl())
        control->setVolume(std::clamp(percent, 0, 100));
}

void installControl(PortMixerVolumeControl* control)
{
    installedControl = control;
}

} // namespace EngineInputVolume
