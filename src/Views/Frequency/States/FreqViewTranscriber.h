#pragma once

class FrequencyView;

// What the frequency views' transcription tool needs of the view's document: its note sliders
// drawn transparent while the tool is in use, and a slider inserted over the time selection. The
// program implements it and installs it; without one the tool only selects.
// Threads: main thread only. The installed object is not owned and must outlive its use.
class FreqViewTranscriber {
public:
    virtual ~FreqViewTranscriber() = default;

    static FreqViewTranscriber* current();
    // Null uninstalls.
    static void install(FreqViewTranscriber* transcriber);

    // Makes the document's sliders transparent when they are not.
    virtual void makeSlidersTransparent(FrequencyView& view) = 0;
    // Inserts a slider over the view's time selection as one undoable edit; nothing when the
    // selection is empty.
    virtual void insertSliderAtSelection(FrequencyView& view) = 0;
};
