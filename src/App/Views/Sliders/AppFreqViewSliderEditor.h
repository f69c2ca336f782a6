#pragma once

// The frequency views' slider editor over the SliderData of the view's document: hit tests lay
// the sliders out for the view through the view's drawing context while it has no painter, and
// each drag becomes one SliderCommand in the document's undo history.
// Threads: main thread only. One instance serves every view; it holds the snapshot of the one
// drag in progress.

#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"

#include <QPointer>

class SliderData;
class SliderLine;

class AppFreqViewSliderEditor : public FreqViewSliderEditor {
public:
    static AppFreqViewSliderEditor& instance();

    // The slider data of the view's document; null for views outside a document window.
    static SliderData* sliderData(FrequencyView& view);

    bool hitTest(FrequencyView& view, QPoint p, PointerTarget& target) override;
    int sliderCount(FrequencyView& view) override;
    int activeSlider(FrequencyView& view) override;
    void beginEdit(FrequencyView& view) override;
    void endEdit(FrequencyView& view, int kind) override;
    float harmonicFrequency(FrequencyView& view, int slider, int harmonic) override;
    void setHarmonicFrequency(FrequencyView& view, int slider, int harmonic, bool snap, float f) override;
    std::vector<float> harmonicFrequencies(FrequencyView& view, int slider) override;
    float fundamental(FrequencyView& view, int slider) override;
    float overtoneLimit(FrequencyView& view, int slider) override;
    float undertoneLimit(FrequencyView& view, int slider) override;
    void resetOvertoneLimit(FrequencyView& view, int slider) override;
    void resetUndertoneLimit(FrequencyView& view, int slider) override;
    int sliderAtFraction(FrequencyView& view, float fraction) override;
    std::vector<int> slidersAtFraction(FrequencyView& view, float fraction) override;
    void setOvertoneLimit(FrequencyView& view, int slider, float f) override;
    void setUndertoneLimit(FrequencyView& view, int slider, float f) override;
    void setLimitDragValue(FrequencyView& view, float f) override;
    void setHighlight(FrequencyView& view, int slider, uint32_t bits, bool on) override;
    void setDragMark(FrequencyView& view, int slider, int mark) override;
    float lateralCentre(FrequencyView& view, int slider) override;
    void setLateralCentre(FrequencyView& view, int slider, float fraction) override;
    void dragEdge(FrequencyView& view, float fraction) override;
    void endEdgeDrags(FrequencyView& view) override;
    float spectralPeak(FrequencyView& view, QPoint p, float f) override;
    void relayoutLabels(FrequencyView& view) override;
    void notifyChanged(FrequencyView& view) override;

private:
    SliderLine* slider(FrequencyView& view, int index);

    SliderDataSnapshot m_before;
    QPointer<FrequencyView> m_editing;
};
