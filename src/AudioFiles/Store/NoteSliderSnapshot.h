#pragma once

// A set of sliders being built, as the MIDI import fills it; the slider data's snapshot
// implements it. Main thread only.
class NoteSliderSnapshot {
public:
    virtual ~NoteSliderSnapshot() = default;
    // Empties it; true gives the note-slider kind.
    virtual void reset(bool noteSliderKind) = 0;
    // Times in seconds.
    virtual void addSlider(float frequencyHz, float begin, float end) = 0;
    // Called once after the last slider was added.
    virtual void finalize(bool noteSliderKind) = 0;
};
