/*
 * Registers in the base constructor, before the derived part exists, so the registry must not call
 * recordingStatusChanged from within the add.
 */
#include "Core/Listeners/RecordingStatusListener.h"

#include "Core/Listeners/EngineListenerRegistry.h"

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
