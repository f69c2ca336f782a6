#pragma once

#include "Views/Graph/Sliders/SliderCommandTarget.h"

// The document windows' slider, filter and ruler commands over SliderData; sliders of another
// kind answer false and 0 and change nothing. Slider edits enter the document's undo history as
// SliderCommand steps over the window (DocumentSliderEditWindow).
// Threads: main thread only. One instance for the program.
class SliderDataCommandTarget : public SliderCommandTarget {
public:
    static SliderDataCommandTarget& instance();

    bool flag(NoteSliderPart& sliders, Flag which) override;
    void setFlag(NoteSliderPart& sliders, Flag which, bool on) override;
    int sliderCount(NoteSliderPart& sliders) override;
    int filterCount(NoteSliderPart& sliders) override;
    void changeFilters(NoteSliderPart& sliders, FilterChange change) override;
    void deleteAllRulers(NoteSliderPart& sliders) override;
    bool edit(SessionHandle& window, Edit which) override;
    bool recordMidiImport(SessionHandle& window, const std::function<void()>& change) override;
    FrequencyFilterData* filters(NoteSliderPart& sliders) override;
    RulerData* rulers(NoteSliderPart& sliders, bool amplitude) override;
    void deselectTones(NoteSliderPart& sliders) override;
    void invalidateLabels(NoteSliderPart& sliders) override;
    bool sliderTimeRange(NoteSliderPart& sliders, int slider, double& start, double& end) override;
    bool deleteSlider(SessionHandle& window, int slider) override;
    bool setSliderFrequency(SessionHandle& window, int slider, float frequency) override;
    int labelFormatLocked(NoteSliderPart& sliders, int slider) override;
    void setLabelFormatLocked(NoteSliderPart& sliders, int slider, bool locked) override;
};
