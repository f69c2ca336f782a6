#pragma once

// What a slider animation tells the window that shows it: redraw the sliders now.
// Main thread only.
class SliderViewRefresh {
public:
    virtual ~SliderViewRefresh() = default;
    virtual void refreshSliderView() = 0;
};
