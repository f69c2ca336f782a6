#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

class FrequencyView;
struct PointerTarget;

// What the frequency views' slider states need of a document's note sliders: the hit test, the
// values they drag and the undo frame around each drag. The note-slider layer implements it over
// the document of the view's window and the program installs it; without one no slider is ever
// hit. Sliders are numbered by their index in the document's list; a target's index is its slider
// and its subKind the harmonic.
// Threads: main thread only. The installed object is not owned and must outlive its use.
class FreqViewSliderEditor {
public:
    // Highlight bits of a slider while one of its handles is dragged.
    static constexpr uint32_t kOvertoneHighlight = 8;
    static constexpr uint32_t kUndertoneHighlight = 16;
    static constexpr uint32_t kDragHighlight = 32;
    static constexpr int kDragMark = 3;

    virtual ~FreqViewSliderEditor() = default;

    static FreqViewSliderEditor* current();
    // Null uninstalls.
    static void install(FreqViewSliderEditor* editor);

    // Fills target with the slider part under p (kinds 2 to 8); false, leaving it, when none.
    virtual bool hitTest(FrequencyView& view, QPoint p, PointerTarget& target) = 0;
    virtual int sliderCount(FrequencyView& view) = 0;
    // The active slider; -1 when none.
    virtual int activeSlider(FrequencyView& view) = 0;

    // Undo frame: beginEdit takes the snapshot, endEdit records the change since as one command
    // of the given kind (3 frequency, 4 move, 5 resize, 7 overtones, 8 undertones).
    virtual void beginEdit(FrequencyView& view) = 0;
    virtual void endEdit(FrequencyView& view, int kind) = 0;

    virtual float harmonicFrequency(FrequencyView& view, int slider, int harmonic) = 0;
    // Sets the harmonic's frequency (snapped to the nearest note when asked); a slider of a linked
    // group moves its group in proportion.
    virtual void setHarmonicFrequency(FrequencyView& view, int slider, int harmonic, bool snap, float f) = 0;
    // The frequencies of every harmonic the slider draws.
    virtual std::vector<float> harmonicFrequencies(FrequencyView& view, int slider) = 0;
    virtual float fundamental(FrequencyView& view, int slider) = 0;
    virtual float overtoneLimit(FrequencyView& view, int slider) = 0;
    virtual float undertoneLimit(FrequencyView& view, int slider) = 0;
    // Back to no overtones or undertones: the limit at the fundamental.
    virtual void resetOvertoneLimit(FrequencyView& view, int slider) = 0;
    virtual void resetUndertoneLimit(FrequencyView& view, int slider) = 0;
    // The slider whose lateral span holds the fraction across the view; -1 when none.
    virtual int sliderAtFraction(FrequencyView& view, float fraction) = 0;
    // Every visible slider whose lateral span holds the fraction, in list order; by default the
    // one sliderAtFraction finds.
    virtual std::vector<int> slidersAtFraction(FrequencyView& view, float fraction);
    // Both keep the limit at least 1 Hz.
    virtual void setOvertoneLimit(FrequencyView& view, int slider, float f) = 0;
    virtual void setUndertoneLimit(FrequencyView& view, int slider, float f) = 0;
    // The value shown beside a dragged limit handle; 0 hides it.
    virtual void setLimitDragValue(FrequencyView& view, float f) = 0;
    virtual void setHighlight(FrequencyView& view, int slider, uint32_t bits, bool on) = 0;
    virtual void setDragMark(FrequencyView& view, int slider, int mark) = 0;

    // Lateral placement as a fraction of the view across the frequency axis.
    virtual float lateralCentre(FrequencyView& view, int slider) = 0;
    virtual void setLateralCentre(FrequencyView& view, int slider, float fraction) = 0;
    // The active slider's grabbed edge goes to fraction; endEdgeDrags clears the edge highlights.
    virtual void dragEdge(FrequencyView& view, float fraction) = 0;
    virtual void endEdgeDrags(FrequencyView& view) = 0;

    // The spectral peak nearest to f at the column of p; f itself, or below 1 Hz, when there is none.
    virtual float spectralPeak(FrequencyView& view, QPoint p, float f) = 0;
    // Lays the labels out again when the slider drawing keeps them.
    virtual void relayoutLabels(FrequencyView& view) = 0;
    // Tells the engine that the sliders changed.
    virtual void notifyChanged(FrequencyView& view) = 0;
};
