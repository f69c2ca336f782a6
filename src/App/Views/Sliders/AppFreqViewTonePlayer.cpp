/*
 * Sounds slider harmonics through the engine's tone host and keeps the slider data's focus in step
 * with them. Playing or stepping moves the focus, builds a tone from the focused harmonic and
 * swaps it for the one tone remembered here; stopping removes that tone again. Held tones go
 * straight to the host and are not remembered, their state being the selected mark on the slider's
 * line. The engine is notified after the sliders have been updated.
 */
#include "App/Views/Sliders/AppFreqViewTonePlayer.h"

#include "App/Views/Session/WindowGuideSession.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Views/Frequency/View/FrequencyView.h"


namespace {

constexpr int kChannel = 1;

WindowViewSession* windowSession(FrequencyView& view)
{
    return dynamic_cast<WindowViewSession*>(view.frequencySession());
}

ToneSelectionHost* toneHost(FrequencyView& view)
{
    WindowViewSession* session = windowSession(view);
    return session ? session->guideSession().toneHost() : nullptr;
}

void notifySliders(FrequencyView& view)
{
    if (WindowViewSession* session = windowSession(view))
        session->engine().notifySlidersChanged();
}

}

AppFreqViewTonePlayer& AppFreqViewTonePlayer::instance()
{
    static AppFreqViewTonePlayer player;
    return player;
}

ToneSelection AppFreqViewTonePlayer::toneOf(SliderData& data, int slider, int harmonic)
{
    SliderLine* line = data.sliderAt(slider);
    if (!line)
        return ToneSelection();
    const float centre = (line->extentStart + line->extentEnd) * 0.5f;
    // Slider 2 with harmonic 3 gets id 3003, and its undertone -1 gets 2999. An extent from 0.1 to
    // 0.5 has its centre at 0.3 and goes to side 1, while a centre of exactly 0.5 goes to side 2.
    return ToneSelection(1000 + 1000 * slider + harmonic, centre < 0.5f ? 1 : 2,
        SliderHarmonicRef(slider, line, harmonic).frequency());
}

void AppFreqViewTonePlayer::sound(FrequencyView& view, const ToneSelection& tone)
{
    // Asking for the tone already sounding changes nothing, so it is not cut off and restarted.
    if (tone == m_sounding)
        return;
    // The old tone must go first: m_sounding holds just one, and overwriting it would lose what is
    // needed to remove the old one.
    release(view);
    if (ToneSelectionHost* host = toneHost(view); host && tone.frequency > 0.0f) {
        host->setTone(nullptr, kChannel, tone, true);
        m_sounding = tone;
    }
}

void AppFreqViewTonePlayer::release(FrequencyView& view)
{
    // A positive frequency marks a sounding tone, because sound stores no others.
    if (m_sounding.frequency > 0.0f)
        if (ToneSelectionHost* host = toneHost(view))
            host->removeTone(nullptr, kChannel, m_sounding, true);
    m_sounding.clear();
}

void AppFreqViewTonePlayer::playHarmonic(FrequencyView& view, int slider, int harmonic)
{
    SliderData* data = AppFreqViewSliderEditor::sliderData(view);
    SliderLine* line = data ? data->sliderAt(slider) : nullptr;
    if (!line)
        return;
    data->setFocus(SliderHarmonicRef(slider, line, harmonic, line->lineForHarmonic(harmonic)));
    data->setPlayFocused(true);
    sound(view, toneOf(*data, slider, harmonic));
    notifySliders(view);
}

void AppFreqViewTonePlayer::stopPlaying(FrequencyView& view)
{
    if (SliderData* data = AppFreqViewSliderEditor::sliderData(view)) {
        data->setPlayFocused(false);
        // The counter is static in Line, so this one step reaches the lines of all sliders.
        ++Line::s_playGeneration;
    }
    release(view);
    notifySliders(view);
}

void AppFreqViewTonePlayer::toggleHeldTone(FrequencyView& view, int slider, int harmonic)
{
    SliderData* data = AppFreqViewSliderEditor::sliderData(view);
    SliderLine* slide = data ? data->sliderAt(slider) : nullptr;
    Line* line = slide ? slide->lineForHarmonic(harmonic) : nullptr;
    ToneSelectionHost* host = toneHost(view);
    if (!line || !host)
        return;
    // The slider keeps the list of its selected harmonics, which Play Selected Notes sounds.
    slide->setHarmonicSelected(*line, !line->selected);
    const ToneSelection tone = toneOf(*data, slider, harmonic);
    // Read after the toggle above, so true means the harmonic has just been selected and its tone
    // must start.
    if (line->selected)
        host->setTone(nullptr, kChannel, tone, true);
    else
        host->removeTone(nullptr, kChannel, tone, true);
    notifySliders(view);
}

void AppFreqViewTonePlayer::stepActive(FrequencyView& view, bool across, bool forward)
{
    SliderData* data = AppFreqViewSliderEditor::sliderData(view);
    if (!data)
        return;
    if (across)
        data->focusAdjacentSlider(forward);
    else
        data->focusAdjacentHarmonic(forward);
    // Without a focused slider after the step there is nothing to play, and a tone already
    // sounding is left as it is.
    if (data->currentSlider < 0)
        return;
    sound(view, toneOf(*data, data->currentSlider, data->currentHarmonic));
    notifySliders(view);
}
