/*
 * Registers each listener on construction and removes it on destruction, looking up the registry
 * afresh and skipping the call when none is installed.
 */
#include "Core/Listeners/AppEngineListener.h"

#include "Core/Listeners/EngineListenerRegistry.h"

AppEngineListener::AppEngineListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->addAppEngineListener(this);
}

AppEngineListener::~AppEngineListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->removeAppEngineListener(this);
}
