#pragma once

class FrequencyFilterData;
class FrequencyView;

// What the frequency views' filter states need of a document's frequency-filter bands: the list
// itself, the undo frame around each edit and the change notice. The program implements it over
// the document of the view's window and installs it; without one no band is ever hit.
// Threads: main thread only. The installed object is not owned and must outlive its use.
class FreqViewFilterEditor {
public:
    virtual ~FreqViewFilterEditor() = default;

    static FreqViewFilterEditor* current();
    // Null uninstalls.
    static void install(FreqViewFilterEditor* editor);

    // The bands of the view's document; null when it has none.
    virtual FrequencyFilterData* filters(FrequencyView& view) = 0;
    // Undo frame: beginEdit remembers the bands, endEdit records the change since as one command
    // (nothing when they did not change).
    virtual void beginEdit(FrequencyView& view) = 0;
    virtual void endEdit(FrequencyView& view) = 0;
    // Tells the document and the engine that the bands changed.
    virtual void filtersChanged(FrequencyView& view) = 0;
};
