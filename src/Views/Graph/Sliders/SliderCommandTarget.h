#pragma once

#include <functional>

class FrequencyFilterData;
class NoteSliderPart;
class RulerData;
class SessionHandle;

// What the slider, filter and ruler commands of a document window change in a document's note
// sliders. The note-slider layer implements it and the program installs it; without one the
// commands do nothing and their actions stay as they are.
// Threads: main thread only. The installed object is not owned and must outlive its use.
class SliderCommandTarget {
public:
    enum class Flag {
        ShowSliders,
        // Pinned sliders: they stay in place across the view instead of following the time line.
        FixedOnScreen,
        ShowNoteName,
        ShowFrequency,
        InclusiveFilters,
    };
    enum class FilterChange { DeleteAll, EnableAll, DisableAll };
    // Undoable edits of the sliders of a window's document.
    enum class Edit {
        // A slider over the time selection; nothing for an empty selection.
        InsertAtSelection,
        DeleteSelected,
        // The selected sliders share the selected span in equal parts.
        SpaceEvenly,
        // The selected sliders trade places so that their pitch rises with time.
        SortAscending,
        // Each selected slider swaps its overtone and undertone series.
        LowestUndertoneAsFundamental,
    };

    virtual ~SliderCommandTarget() = default;

    static SliderCommandTarget* current();
    // Null uninstalls.
    static void install(SliderCommandTarget* target);

    virtual bool flag(NoteSliderPart& sliders, Flag which) = 0;
    virtual void setFlag(NoteSliderPart& sliders, Flag which, bool on) = 0;
    virtual int sliderCount(NoteSliderPart& sliders) = 0;
    virtual int filterCount(NoteSliderPart& sliders) = 0;
    virtual void changeFilters(NoteSliderPart& sliders, FilterChange change) = 0;
    // The free rulers of the frequency axis; rulers bound to filters stay.
    virtual void deleteAllRulers(NoteSliderPart& sliders) = 0;
    // One step in the document's undo history; false when the sliders did not change.
    virtual bool edit(SessionHandle& window, Edit which) = 0;
    // Runs change (which may create the document's sliders) and records what it did to them as
    // one undoable MIDI import; false, with nothing recorded, when the sliders stayed as they were.
    virtual bool recordMidiImport(SessionHandle& window, const std::function<void()>& change) = 0;

    // The document's frequency filters, and its frequency (amplitude false) or amplitude rulers;
    // null for sliders of another kind. Callers mark the document modified and tell the views.
    virtual FrequencyFilterData* filters(NoteSliderPart& /*sliders*/) { return nullptr; }
    virtual RulerData* rulers(NoteSliderPart& /*sliders*/, bool /*amplitude*/) { return nullptr; }
    // No harmonic of a slider stays selected or marked as sounding.
    virtual void deselectTones(NoteSliderPart& /*sliders*/) { }
    // The labels are drawn again, as after a change of the note names.
    virtual void invalidateLabels(NoteSliderPart& /*sliders*/) { }

    // One slider by its index (a view's context slider). The time the slider spans, in seconds;
    // false when there is no such slider.
    virtual bool sliderTimeRange(
        NoteSliderPart& /*sliders*/, int /*slider*/, double& /*start*/, double& /*end*/)
    {
        return false;
    }
    // Deletes the slider, or gives its fundamental a new frequency (Hz), as one step in the
    // document's undo history; false when nothing changed.
    virtual bool deleteSlider(SessionHandle& /*window*/, int /*slider*/) { return false; }
    virtual bool setSliderFrequency(SessionHandle& /*window*/, int /*slider*/, float /*frequency*/)
    {
        return false;
    }
    // Whether the slider keeps a label format of its own: -1 when there is no such slider.
    virtual int labelFormatLocked(NoteSliderPart& /*sliders*/, int /*slider*/) { return -1; }
    // Locking gives the slider the document's present label format as its own.
    virtual void setLabelFormatLocked(NoteSliderPart& /*sliders*/, int /*slider*/, bool /*locked*/) { }
};
