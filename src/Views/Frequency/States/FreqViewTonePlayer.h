#pragma once

class FrequencyView;

// What the frequency views' input states need to sound the harmonics of a document's note
// sliders on tone channel 1: the tone under the pointer while the button is held, the held tones
// toggled with Control, and the active harmonic stepped with the arrow keys. The program
// implements it over the document's slider data and the engine's tone selection and installs it;
// without one nothing sounds. Sliders are numbered by their index, harmonics as the slider hit
// test gives them (a target's subKind).
// Threads: main thread only. The installed object is not owned and must outlive its use.
class FreqViewTonePlayer {
public:
    virtual ~FreqViewTonePlayer() = default;

    static FreqViewTonePlayer* current();
    // Null uninstalls.
    static void install(FreqViewTonePlayer* player);

    // The harmonic becomes the active one with its sounding mark, and its tone sounds in place of
    // the one that sounded before.
    virtual void playHarmonic(FrequencyView& view, int slider, int harmonic) = 0;
    // The sounding tone is released and the sounding mark cleared.
    virtual void stopPlaying(FrequencyView& view) = 0;
    // The harmonic's held flag toggles; its tone sounds while it is held.
    virtual void toggleHeldTone(FrequencyView& view, int slider, int harmonic) = 0;
    // The next or previous slider (across) or harmonic of the active slider becomes the active
    // one, with wrap-around, and its tone sounds (the view releases it after two seconds).
    virtual void stepActive(FrequencyView& view, bool across, bool forward) = 0;
};
