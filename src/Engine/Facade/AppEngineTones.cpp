// The selected frequencies and tones of the windows.
#include "Engine/Facade/AppEngine.h"

#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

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

void AppEngine::reapplyToneGenerator(const AppEngineListener* sender, int value)
{
    m_implementation->applyResonances();
    m_implementation->notifyAppEngineListeners([sender, value](AppEngineListener& listener) {
        if (&listener != sender)
            listener.onToneGeneratorChanged(value);
    });
}

void AppEngine::refreshToneGenerator()
{
    reapplyToneGenerator(nullptr, 0);
}

void AppEngine::setResonanceCurve(bool on)
{
    Options::AnalyzerDisplayType& display = getOptions().analyzerDisplayType();
    if (display.getResonanceCurve() == on)
        return;
    // Also sets how many of the resonances are shown as rulers.
    display.setResonanceCurve(on);
    requestUpdate(3, false);
    refreshToneGenerator();
}
