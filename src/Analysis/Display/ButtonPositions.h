#pragma once

#include "Analysis/Display/LinLogConverter.h"

#include <array>

// The layout across a frequency view of a band's controls and its strength slider, and the
// mapping between a strength and the slider's pixels.
// Threads: main thread; recomputed by the view that owns it when it lays out.
class ButtonPositions {
public:
    // The value of strength s on the slider axis is 1 + kStrengthScale x s.
    static constexpr double kStrengthScale = 16.3493515729;
    static constexpr double kStrengthOneValue = 17.3493515729;

    ButtonPositions();

    // size across the view, orientation (0: frequency along x), control size (0: the note
    // sliders' handle size).
    void init(int sizeAcross, int orientation, int controlSize);
    double getStrengthScreenPos(double strength) const;
    double getStrengthValue(double pixel) const;

    bool hasSlider() const { return sliderEnd > sliderStart; }

    // d[2k], d[2k + 1] for k = 1..6 are the spans of the controls.
    std::array<double, 14> d {};
    int sliderStart = 0;
    int sliderEnd = 0;
    double strengthOnePixel = 0.0;
    LinLogConverter sliderAxis;
};
