// The selected frequencies and tones of the windows.
#include "Engine/Facade/AppEngine.h"

#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"

void AppEngine::startSelectedFrequencyPlayback()
{
    forEachSession([](FileSession& session) { session.setPlaySelectedFrequencies(false); }, true);
    ToneSelectionOwner* tones = m_implementation->devices().toneSelectionOwner();
    if (tones)
        tones->stopAllTones(false);
    forEachSession([](FileSession& session) { session.setPlaySelectedFrequencies(true); }, true);
    if (!tones)
        return;
    FileSession* active = getActiveSession();
    // The sliders sound on channel 1, the keys on channel 0.
    const bool sliderTones = !active || active->attachToneSelection(*tones);
    m_implementation->toneGenerator().setRecorderSource(
        sliderTones ? ToneGeneratorControl::Channel1Source : ToneGeneratorControl::Channel0Source);
    tones->playSelection();
    notifySlidersChanged();
}

void AppEngine::stopSelectedFrequencyPlayback(bool immediate)
{
    forEachSession([](FileSession& session) { session.setPlaySelectedFrequencies(false); }, true);
    if (ToneSelectionOwner* tones = m_implementation->devices().toneSelectionOwner())
        tones->stopAllTones(immediate);
}

void AppEngine::deselectAllTones()
{
    // Stopping every tone empties the sounding channels; the selection goes too.
    stopSelectedFrequencyPlayback(false);
    if (ToneSelectionOwner* tones = m_implementation->devices().toneSelectionOwner())
        tones->resetSelection();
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
