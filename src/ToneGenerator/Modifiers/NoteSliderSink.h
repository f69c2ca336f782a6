#pragma once

// Where the notes of a pitch step curve go as note sliders (a document's
// slider snapshot implements it). Main thread only.
class NoteSliderSink {
public:
    virtual ~NoteSliderSink() = default;
    // Empties the set; the sliders that follow are bound to time ranges.
    virtual void resetForNotes() = 0;
    // One slider: its frequency (Hz) from start to end (seconds).
    virtual void addSlider(float frequency, float startSeconds, float endSeconds) = 0;
};
