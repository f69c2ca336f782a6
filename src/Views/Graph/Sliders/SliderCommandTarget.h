#pragma once

#include <functional>

class NoteSliderPart;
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
};
