#pragma once

#include "Engine/Commands/SliderDataAccess.h"
#include "Guides/Sliders/Model/SliderSnapshotEntry.h"

#include <cstdint>
#include <vector>

// A value copy of a document's sliders for undo, without their lines, rulers, filter or file
// format. Also the working set of the MIDI import. Main thread only.
class SliderDataSnapshot : public SliderSnapshot {
public:
    explicit SliderDataSnapshot(bool temporal = false);

    void clear();
    void addSlider(const SliderSnapshotEntry& entry);
    void sortEntries();
    float lastEnd() const { return entries.empty() ? 0.0f : entries.back().end; }
    // Consecutive sliders, one per time interval, whose fundamental is the lowest sounding note
    // and whose overtones reach the second lowest.
    void mergeOverlappingNotes(bool snapToNotes);

    // SliderSnapshot.
    bool hasNoteSliderFlag() const override { return temporal; }
    bool isEmpty() const override { return entries.empty(); }
    void reset(bool noteSliderMode) override;
    void addSlidersFrom(const SliderSnapshot& other) override;

    uint32_t numSliders = 0;
    bool temporal = false;
    int32_t currentSlider = 0;
    int32_t currentHarmonic = 0;
    float displayFrom = 0.0f;
    float displayTo = 0.0f;
    std::vector<SliderSnapshotEntry> entries;
    std::vector<int32_t> selectedSliders;
};
