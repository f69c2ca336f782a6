#pragma once

#include <cstdint>
#include <optional>

// One harmonic of a note slider: its tempered note (0 = C0) and the deviation from it in cents.
struct SliderHarmonicNote {
    int32_t noteIndex = 0;
    float cents = 0.0f;
};

// Read access to a document's note sliders in their stored order, as the MIDI export needs it;
// the slider data implements it. Main thread only.
class NoteSliderLines {
public:
    virtual ~NoteSliderLines() = default;
    virtual int lineCount() const = 0;
    // Time span in seconds.
    virtual float lineBegin(int line) const = 0;
    virtual float lineEnd(int line) const = 0;
    // 0 the fundamental, positive an overtone, negative an undertone.
    virtual int32_t selectedHarmonic(int line) const = 0;
    // Nothing when the slider does not have that harmonic.
    virtual std::optional<SliderHarmonicNote> harmonic(int line, int32_t harmonicNumber) const = 0;
    // The number of the slider's highest overtone (0 without overtones).
    virtual int32_t overtoneCount(int line) const
    {
        (void)line;
        return 0;
    }
};
