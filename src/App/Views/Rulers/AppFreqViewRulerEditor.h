#pragma once

// The frequency views' ruler editor over the frequency rulers of the view's document (its slider
// data): each drag becomes one RulerEditCommand in the document's undo history. A bound ruler
// moves the filter of the tone generator's current resonance node that it follows, and its filter
// point shapes that filter's bandwidth, gain and intensity.
// Threads: main thread only. One instance serves every view; it holds the rulers as they were
// when the drag in progress began.

#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/States/FreqViewRulerEditor.h"

#include <QPointer>

class AppFreqViewRulerEditor : public FreqViewRulerEditor {
public:
    static AppFreqViewRulerEditor& instance();

    RulerData* rulers(FrequencyView& view) override;
    void beginEdit(FrequencyView& view) override;
    void endEdit(FrequencyView& view) override;
    void rulerMoved(FrequencyView& view, int boundIndex) override;
    bool toneFilter(FrequencyView& view, int boundIndex, double& bandwidth, double& gain) override;
    void setToneFilter(FrequencyView& view, int boundIndex, double bandwidth, double gain) override;

private:
    // The generator's filter that the bound ruler follows; null when none.
    Options::FilterParam* filterOf(FrequencyView& view, int boundIndex);

    RulerData m_before;
    QPointer<FrequencyView> m_editing;
    bool m_toneFilterMoved = false;
};
