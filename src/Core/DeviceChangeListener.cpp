/*
 * A listener for device changes joins the installed registry when constructed and leaves it when
 * destroyed; without a registry, both steps are skipped.
 */
#include "Core/DeviceChangeListener.h"

#include "Core/EngineListenerRegistry.h"

DeviceChangeListener::DeviceChangeListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->addDeviceChangeListener(this);
}

DeviceChangeListener::~DeviceChangeListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->removeDeviceChangeListener(this);
}
