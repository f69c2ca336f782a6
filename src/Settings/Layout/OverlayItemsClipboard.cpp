#include "Settings/Layout/OverlayItemsClipboard.h"

#include <algorithm>
#include <utility>

OverlayItemsClipboard::OverlayItemsClipboard(std::unique_ptr<FrequencyFilterCopy> frequencyFilter,
    std::unique_ptr<SliderSnapshot> sliders, std::unique_ptr<MarkerCopy> markers)
    : m_frequencyFilter(std::move(frequencyFilter))
    , m_sliders(std::move(sliders))
    , m_markers(std::move(markers))
{
    clear();
}

void OverlayItemsClipboard::clear()
{
    m_mask = 0;
    m_frequencyRulers.clear();
    m_amplitudeRulers.clear();
    m_resonanceNode = Options::ToneGeneratorOptions::Node();
    m_frequencyFilter->clear();
    m_sliders->reset(0);
    m_markers->clear();
}

void OverlayItemsClipboard::copyFrom(const Source& source, uint32_t mask, const RulerData& rulerSource)
{
    clear();
    m_mask = mask;
    if (mask & RulersAndNode) {
        m_frequencyRulers = rulerSource.freeRulers;
        m_amplitudeRulers = source.amplitudeRulers().freeRulers;
        m_resonanceNode = source.resonanceNode();
    }
    if (mask & FrequencyFilter)
        source.copyFrequencyFilter(*m_frequencyFilter);
    if (mask & Sliders)
        copySliders(source);
    if (mask & Markers)
        source.copyMarkers(*m_markers);
}

void OverlayItemsClipboard::copySliders(const Source& source)
{
    std::unique_ptr<SliderSnapshot> taken = m_sliders->makeEmpty();
    source.takeSliderSnapshot(*taken);
    const FrameRange selection = source.timeSelection();
    if (selection.isEmpty() || !taken->isPlacedInTime()) {
        m_sliders = std::move(taken);
        return;
    }
    const double secondsPerFrame = source.secondsPerFrame();
    const float selectionBegin = static_cast<float>(selection.start * secondsPerFrame);
    const float selectionEnd = static_cast<float>(selection.end * secondsPerFrame);
    m_sliders->reset(1);
    for (int i = 0; i < taken->sliderCount(); ++i) {
        const float begin = std::max(taken->sliderBegin(i), selectionBegin);
        const float end = std::min(taken->sliderEnd(i), selectionEnd);
        if (begin < end)
            m_sliders->addSlider(*taken, i, begin, end);
    }
}
