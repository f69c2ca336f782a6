#pragma once

#include "Audio/Midi/ToneSelection.h"

#include <cstdint>

class Line;
class SliderLine;

// One harmonic of one slider; also the result of the slider hit tests (kind and distance).
// Slider and line are not owned; the line dies when the slider rebuilds its lines.
struct SliderHarmonicRef {
    SliderHarmonicRef() = default;
    // Looks the line up when none is given.
    SliderHarmonicRef(int32_t index, SliderLine* slider, int32_t harmonic, Line* line = nullptr);

    // The highest line of a slider (the fundamental without overtones).
    static SliderHarmonicRef topOvertone(int32_t index, SliderLine* slider);

    // 0 without a slider.
    float frequency() const;
    // Makes the harmonic sound at g (at least 1 Hz, note-snapped when asked).
    void setFrequency(bool snap, float g);
    void setSelected(bool on);
    void toggleSelected();
    bool isSelected() const;
    // A cleared tone (id -1) without slider or line.
    ToneSelection toneSelection() const;

    int32_t sliderIndex = 0;
    SliderLine* slider = nullptr;
    Line* line = nullptr;
    int32_t harmonic = 0;
    int32_t kind = 0;
    int32_t distance = 0;
};

// The tone of no tone: id -1, no frequency, no side.
ToneSelection clearedTone();
