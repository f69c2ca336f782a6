/*
 * Puts the listener on the installed registry's input level list; one constructed while no
 * registry is installed is not added later by this class.
 */
#include "Core/Listeners/InputLevelListener.h"

#include "Core/Listeners/EngineListenerRegistry.h"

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
