// The tone generator and the windows: the selected frequencies and tones, the vowel chart's tone
// and resonances, and the rulers that follow the resonances.
#include "Engine/Facade/AppEngine.h"

#include "Core/Listeners/AppEngineListener.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"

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

void AppEngine::selectAllSliders()
{
    if (FileSession* active = getActiveSession())
        active->selectAllSliders();
    updateViews();
    notifySlidersChanged();
}

float AppEngine::getSelectedSliderFrequency() const
{
    const FileSession* active = getActiveSession();
    return active ? active->activeSliderFrequency() : 0.0f;
}

double AppEngine::getToneFundamental() const
{
    return m_implementation->toneGenerator().vowelFundamental();
}

void AppEngine::setVowelResonances(const AppEngineListener* sender, double f1, double f2)
{
    Options::ToneGeneratorOptions& settings = m_implementation->toneGenerator().settings();
    // A vowel is its first two resonances: a node with fewer gets them.
    if (settings.defaultNode.filters.size() < 2)
        settings.defaultNode.filters.resize(2);
    settings.setFormants(f1, f2);
    // A vowel shows at least its two resonances as rulers.
    Options::AnalyzerDisplayType& display = getOptions().analyzerDisplayType();
    if (display.resonanceLoadType <= 1)
        display.resonanceLoadType = 2;
    requestUpdate(2, false);
    applyToneGeneratorOptions(sender, false, 0);
}

void AppEngine::applyToneGeneratorOptions(const AppEngineListener* sender, bool sort, int value)
{
    if (sort) {
        // The first two resonances keep their places while no resonance curve is shown.
        const bool all = getOptions().analyzerDisplayType().getResonanceCurve();
        m_implementation->toneGenerator().settings().currentNode().sortFilters(!all);
    }
    reapplyToneGenerator(sender, value);
}

void AppEngine::toneGeneratorOptionsChanged(const AppEngineListener* sender)
{
    applyToneGeneratorOptions(sender, false, 1);
}

void AppEngine::updateToneGeneratorPlayer(bool fromOptions, bool nodeOnly)
{
    m_implementation->toneGenerator().update(fromOptions, nodeOnly);
}

void AppEngine::reapplyToneGenerator(const AppEngineListener* sender, int value)
{
    m_implementation->applyResonances();
    updateToneGeneratorPlayer(false, true);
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

void AppEngine::setSharedRulers(bool on)
{
    Options::KalventGraphOptions& options = getOptions();
    if (options.syncRulersAcrossWindows == on)
        return;
    RulerData& shared = getDefaultRulerData();
    FileSession* active = getActiveSession();
    RulerData* own = active ? active->frequencyRulers() : nullptr;
    // The rulers the user sees in the active window are the ones that are shared from now on.
    if (on && own && own != &shared)
        shared = *own;
    // Every document keeps a copy, so that it shows the same rulers once they are its own again.
    forEachSession(
        [&shared](FileSession& session) {
            RulerData* rulers = session.frequencyRulers();
            if (rulers && rulers != &shared)
                *rulers = shared;
        },
        true);
    options.setSyncRulersAcrossWindows(on);
    m_implementation->applyResonances();
    updateToneGeneratorPlayer(false, true);
    m_implementation->notifyAppEngineListeners(
        [](AppEngineListener& listener) { listener.onToneGeneratorChanged(0); });
    updateViews();
}
