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

class WindowViewSession;

class AppFreqViewRulerEditor : public FreqViewRulerEditor {
public:
    static AppFreqViewRulerEditor& instance();

    // The tone generator's filter that bound ruler boundIndex of rulers follows takes the ruler's
    // frequency; whether there was one. The frequency scale's drags use it too.
    static bool moveToneFilter(WindowViewSession& session, const RulerData& rulers, int boundIndex);
    // A drag that moved tone filters ended: the generator re-applies its filters.
    static void finishToneFilterMove(WindowViewSession& session);

    RulerData* rulers(FrequencyView& view) override;
    void beginEdit(FrequencyView& view) override;
    void endEdit(FrequencyView& view) override;
    void rulerMoved(FrequencyView& view, int boundIndex) override;
    bool toneFilter(FrequencyView& view, int boundIndex, double& bandwidth, double& gain) override;
    void setToneFilter(FrequencyView& view, int boundIndex, double bandwidth, double gain) override;

private:
    // The generator's filter that the bound ruler follows; null when none.
    static Options::FilterParam* filterOf(
        WindowViewSession* session, const RulerData* rulers, int boundIndex);
    Options::FilterParam* filterOf(FrequencyView& view, int boundIndex);

    RulerData m_before;
    QPointer<FrequencyView> m_editing;
    bool m_toneFilterMoved = false;
};
