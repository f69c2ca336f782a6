#pragma once

// The note sliders' grab sizes that the band hit test and the band controls layout use. The note
// sliders set both whenever the screen metrics are measured; the values here are those of scale 1.
// Threads: written and read on the main thread.
struct NoteSliderMetrics {
    // Pixels from a handle within which the mouse grabs it.
    static inline double sliderGrabDistance = 3.5;
    // Odd pixel size of a handle: the grab width of band edges and the default control size.
    static inline int sliderHandleSize = 15;
};
