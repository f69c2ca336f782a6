#pragma once

// The frequency views' filter editor over the frequency-filter bands of the view's document (its
// slider data): each drag or button press becomes one FilterEditCommand in the document's undo
// history, and every change is announced to the engine's listeners.
// Threads: main thread only. One instance serves every view; it holds the bands as they were
// when the edit in progress began.

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Views/Frequency/States/FreqViewFilterEditor.h"

#include <QPointer>

class AppFreqViewFilterEditor : public FreqViewFilterEditor {
public:
    static AppFreqViewFilterEditor& instance();

    FrequencyFilterData* filters(FrequencyView& view) override;
    void beginEdit(FrequencyView& view) override;
    void endEdit(FrequencyView& view) override;
    void filtersChanged(FrequencyView& view) override;

private:
    FrequencyFilterData m_before { true };
    QPointer<FrequencyView> m_editing;
};
