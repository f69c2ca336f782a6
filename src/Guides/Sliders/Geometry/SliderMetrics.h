#pragma once

#include "Core/Ui/CDPI.h"

// Process-wide pixel sizes of the note sliders, scaled by the user-interface scale factor, and with
// them the grab sizes of the frequency filter bands (NoteSliderMetrics). Computed on first use and
// again after each screen measurement: instance() is installed with CDPI::setScaledSizes, and its
// updateMetrics lets the sliders update theirs (SliderLine::updateMetrics). Threads: main thread
// only.
class SliderMetrics : public CDPI::ScaledSizes {
public:
    static SliderMetrics& instance();

    // Computes the sizes from CDPI::uiScaleFactor unless they exist.
    static void ensure();
    // The sizes at a scale factor.
    static void compute(double uiScaleFactor);
    void updateMetrics() override;

    static inline bool computed = false;
    // Edges and lines count as hit within this many pixels (also the rulers' and filters').
    static inline double hitTolerance = 3.5;
    // Odd size of the handle images.
    static inline int handleAtlasSize = 15;
    // Gap of the top and bottom handles beyond the outermost lines, plus half a label height.
    static inline int handleGap = 15;
    // Distance of the sizer handle below the lowest line.
    static inline int sizerOffset = 38;
    // Inset of the labels from the slider's edges.
    static inline int labelInset = 8;

private:
    SliderMetrics() = default;
};

// Nearest integer, halves away from zero.
int roundHalfAway(double value);
