#pragma once

// The frequency views' transcription tool over the view's document: the sliders are drawn
// transparent (the option "drawTransparentSliders") and a slider is inserted over the document
// window's time selection as one InsertSliderAtSelectionCommand.
// Threads: main thread only. One stateless instance serves every view.

#include "Views/Frequency/States/FreqViewTranscriber.h"

class AppFreqViewTranscriber : public FreqViewTranscriber {
public:
    static AppFreqViewTranscriber& instance();

    void makeSlidersTransparent(FrequencyView& view) override;
    void insertSliderAtSelection(FrequencyView& view) override;
};
