// The selected frequencies and tones of the windows.
#include "Engine/Facade/AppEngine.h"

#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneSelectionOwner.h"

void AppEngine::stopSelectedFrequencyPlayback(bool immediate)
{
    forEachSession([](FileSession& session) { session.setPlaySelectedFrequencies(false); }, true);
    if (ToneSelectionOwner* tones = m_implementation->devices().toneSelectionOwner())
        tones->stopAllTones(immediate);
}

void AppEngine::deselectAllTones()
{
    // Stopping every tone empties the selection's channels.
    stopSelectedFrequencyPlayback(false);
}

void AppEngine::refreshToneGenerator()
{
    m_implementation->notifyAppEngineListeners(
        [](AppEngineListener& listener) { listener.onToneGeneratorChanged(0); });
}
