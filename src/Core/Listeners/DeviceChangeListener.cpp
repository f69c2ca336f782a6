/*
 * Registers the listener for device changes at construction; the destructor asks for the registry
 * again, so a listener may outlive an uninstalled one.
 */
#include "Core/Listeners/DeviceChangeListener.h"

#include "Core/Listeners/EngineListenerRegistry.h"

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
