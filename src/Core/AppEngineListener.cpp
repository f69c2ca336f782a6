/*
 * A listener enters itself in the installed registry on construction and leaves it on destruction;
 * without a registry, neither step happens.
 */
#include "Core/AppEngineListener.h"

#include "Core/EngineListenerRegistry.h"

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
