#pragma once

#include "Core/Frames/FrameRange.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <cstdint>
#include <memory>
#include <vector>

// The overlay items of one document (rulers, resonance node, frequency
// filter, note sliders, markers), copied to be pasted into another. The
// frequency filter, the sliders and the markers are types of higher layers:
// they reach this record through the FrequencyFilterCopy, SliderSnapshot and
// MarkerCopy interfaces, whose objects the owner passes in.
//
// Threads: main thread only. The record owns its two interface objects.
class OverlayItemsClipboard {
public:
    enum Kind : uint32_t { RulersAndNode = 1u, FrequencyFilter = 2u, Sliders = 4u, Markers = 8u };

    // A copy of a document's frequency filter.
    class FrequencyFilterCopy {
    public:
        virtual ~FrequencyFilterCopy() = default;
        // Removes all filters and the cached curve.
        virtual void clear() = 0;
    };

    // A snapshot of a document's note sliders.
    class SliderSnapshot {
    public:
        virtual ~SliderSnapshot() = default;
        // An empty snapshot of the same type.
        virtual std::unique_ptr<SliderSnapshot> makeEmpty() const = 0;
        // Replaces the snapshot by an empty one of the kind.
        virtual void reset(int kind) = 0;
        virtual bool isPlacedInTime() const = 0;
        virtual int sliderCount() const = 0;
        // The time span [begin, end) of slider i, in seconds.
        virtual float sliderBegin(int i) const = 0;
        virtual float sliderEnd(int i) const = 0;
        // Appends slider i of source with the span [begin, end).
        virtual void addSlider(const SliderSnapshot& source, int i, float begin, float end) = 0;
    };

    // A copy of a document's markers.
    class MarkerCopy {
    public:
        virtual ~MarkerCopy() = default;
        virtual void clear() = 0;
    };

    // What is copied from: a document as one window shows it.
    class Source {
    public:
        virtual ~Source() = default;
        virtual const RulerData& amplitudeRulers() const = 0;
        virtual const Options::ToneGeneratorOptions::Node& resonanceNode() const = 0;
        // Copy-assigns the document's frequency filter to target.
        virtual void copyFrequencyFilter(FrequencyFilterCopy& target) const = 0;
        virtual void takeSliderSnapshot(SliderSnapshot& target) const = 0;
        virtual void copyMarkers(MarkerCopy& target) const = 0;
        // The window's time selection in frames (empty when nothing is selected).
        virtual FrameRange timeSelection() const = 0;
        virtual double secondsPerFrame() const = 0;
    };

    OverlayItemsClipboard(std::unique_ptr<FrequencyFilterCopy> frequencyFilter,
        std::unique_ptr<SliderSnapshot> sliders, std::unique_ptr<MarkerCopy> markers);

    void clear();
    // Replaces the whole record by the kinds of mask taken from source, the
    // frequency rulers from rulerSource's.
    void copyFrom(const Source& source, uint32_t mask, const RulerData& rulerSource);

    uint32_t mask() const { return m_mask; }
    const std::vector<RulerData::Ruler>& frequencyRulers() const { return m_frequencyRulers; }
    const std::vector<RulerData::Ruler>& amplitudeRulers() const { return m_amplitudeRulers; }
    const Options::ToneGeneratorOptions::Node& resonanceNode() const { return m_resonanceNode; }
    const FrequencyFilterCopy& frequencyFilter() const { return *m_frequencyFilter; }
    const SliderSnapshot& sliders() const { return *m_sliders; }
    const MarkerCopy& markers() const { return *m_markers; }

private:
    void copySliders(const Source& source);

    uint32_t m_mask = 0;
    std::vector<RulerData::Ruler> m_frequencyRulers;
    std::vector<RulerData::Ruler> m_amplitudeRulers;
    Options::ToneGeneratorOptions::Node m_resonanceNode;
    std::unique_ptr<FrequencyFilterCopy> m_frequencyFilter;
    std::unique_ptr<SliderSnapshot> m_sliders;
    std::unique_ptr<MarkerCopy> m_markers;
};
