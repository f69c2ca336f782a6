#pragma once

class FrequencyView;
class RulerData;

// What the frequency views' ruler states need of a document's frequency rulers: the list, the
// undo frame around a drag and the tone generator's filters that bound rulers follow (their
// frequency, and from a ruler's filter point their bandwidth, gain and intensity). The program
// implements it and installs it; without one no ruler is ever hit.
// Threads: main thread only. The installed object is not owned and must outlive its use.
class FreqViewRulerEditor {
public:
    virtual ~FreqViewRulerEditor() = default;

    static FreqViewRulerEditor* current();
    // Null uninstalls.
    static void install(FreqViewRulerEditor* editor);

    // The frequency rulers of the view's document; null when it has none.
    virtual RulerData* rulers(FrequencyView& view) = 0;
    // Undo frame: beginEdit remembers the rulers, endEdit records the change since as one command
    // (nothing when they did not change) and applies the tone generator's options.
    virtual void beginEdit(FrequencyView& view) = 0;
    virtual void endEdit(FrequencyView& view) = 0;
    // The filter of the tone generator's current resonance node that the ruler at index of the
    // bound list follows takes the ruler's frequency, and the generator's nodes are refreshed.
    virtual void rulerMoved(FrequencyView& view, int boundIndex) = 0;
    // The bandwidth (Hz) and gain (factor) of the tone generator's filter that the bound ruler
    // follows; false when it follows none.
    virtual bool toneFilter(FrequencyView& view, int boundIndex, double& bandwidth, double& gain) = 0;
    // That filter takes the bandwidth, the gain, the ruler's frequency and its level as intensity,
    // and is the generator's edited filter until endEdit; the generator's nodes are refreshed.
    virtual void setToneFilter(FrequencyView& view, int boundIndex, double bandwidth, double gain) = 0;
};
