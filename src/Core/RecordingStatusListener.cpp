/*
 * Ties registration to the object's lifetime: the constructor adds it to the installed registry,
 * the destructor removes it, and without a registry both do nothing.
 */
#include "Core/RecordingStatusListener.h"

#include "Core/EngineListenerRegistry.h"

RecordingStatusListener::RecordingStatusListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->addRecordingStatusListener(this);
}

RecordingStatusListener::~RecordingStatusListener()
{
    if (EngineListenerRegistry* registry = EngineListenerRegistry::installed())
        registry->removeRecordingStatusListener(this);
}
