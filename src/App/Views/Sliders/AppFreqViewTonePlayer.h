#pragma once

// The frequency views' tone player over the note sliders of the view's document and the engine's
// tone selection: the sounding harmonic is the slider data's active one (with its sounding mark
// and the focus-playing flag) and its tone sounds on channel 1 of the tone host; a stepped
// harmonic sounds until the view's tone-release timer stops it.
// Threads: main thread only. One instance serves every view; it remembers the one tone it sounds.

#include "Audio/Midi/ToneSelection.h"
#include "Views/Frequency/States/FreqViewTonePlayer.h"

class SliderData;

class AppFreqViewTonePlayer : public FreqViewTonePlayer {
public:
    static AppFreqViewTonePlayer& instance();

    void playHarmonic(FrequencyView& view, int slider, int harmonic) override;
    void stopPlaying(FrequencyView& view) override;
    void toggleHeldTone(FrequencyView& view, int slider, int harmonic) override;
    void stepActive(FrequencyView& view, bool across, bool forward) override;

    // The tone of a slider's harmonic: id 1000 + 1000 x slider + harmonic, the slider's side.
    static ToneSelection toneOf(SliderData& data, int slider, int harmonic);

private:
    void sound(FrequencyView& view, const ToneSelection& tone);
    void release(FrequencyView& view);

    ToneSelection m_sounding;
};
