/*
 * Ties registration to the listener's lifetime; one constructed while no registry is installed is
 * not added later by this code.
 */
#include "Core/InputLevelListener.h"

#include "Core/EngineListenerRegistry.h"

InputLevelListener::InputLevelListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->addInputLevelListener(this);
}

InputLevelListener::~InputLevelListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->removeInputLevelListener(this);
}
