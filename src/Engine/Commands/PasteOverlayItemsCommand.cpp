#include "Engine/Commands/PasteOverlayItemsCommand.h"

#include "AudioFiles/Store/StoreTexts.h"

#include <algorithm>

namespace FileManagerCommands {

namespace {
constexpr int kNameId = 23;
} // namespace

PasteOverlayItemsCommand::PasteOverlayItemsCommand(
    OverlayPasteTarget& document, int windowId, const OverlayItemsClipboard& record)
    : m_document(&document)
    , m_windowId(windowId)
    , m_flags(record.mask())
{
    if (m_flags & OverlayItemsClipboard::RulersAndNode) {
        m_before.rulersA = document.rulerData(0).freeRulers;
        m_before.rulersB = document.rulerData(1).freeRulers;
        m_after.rulersA = record.frequencyRulers();
        m_after.rulersB = record.amplitudeRulers();
        m_before.toneNode = document.toneNode();
        m_after.toneNode = record.resonanceNode();
    }
    if (m_flags & OverlayItemsClipboard::FrequencyFilter) {
        m_before.filter = document.copyFrequencyFilter();
        m_after.filter = document.copyOf(record.frequencyFilter());
    }
    if (m_flags & OverlayItemsClipboard::Sliders) {
        m_before.sliders = document.takeSliderSnapshot();
        if (!m_before.sliders->isPlacedInTime() || !record.sliders().isPlacedInTime())
            m_after.sliders = document.copyOf(record.sliders());
        else
            mergeSliders(record.sliders());
    }
}

PasteOverlayItemsCommand::~PasteOverlayItemsCommand() = default;

void PasteOverlayItemsCommand::mergeSliders(const OverlayPasteTarget::Snapshot& pasted)
{
    const OverlayPasteTarget::Snapshot& before = *m_before.sliders;
    m_after.sliders = before.makeEmpty();
    m_after.sliders->reset(1);
    for (int i = 0; i < before.sliderCount(); ++i) {
        bool overlaps = false;
        for (int j = 0; j < pasted.sliderCount() && !overlaps; ++j)
            overlaps = std::max(before.sliderBegin(i), pasted.sliderBegin(j))
                < std::min(before.sliderEnd(i), pasted.sliderEnd(j));
        if (!overlaps)
            m_after.sliders->addSlider(before, i, before.sliderBegin(i), before.sliderEnd(i));
    }
    const double duration = m_document->durationSeconds();
    for (int j = 0; j < pasted.sliderCount(); ++j) {
        float end = pasted.sliderEnd(j);
        if (duration > 0) {
            if (pasted.sliderBegin(j) >= duration)
                continue;
            end = std::min(end, static_cast<float>(duration));
        }
        m_after.sliders->addSlider(pasted, j, pasted.sliderBegin(j), end);
    }
    m_document->finalizeSnapshot(*m_after.sliders);
}

void PasteOverlayItemsCommand::install(const State& state)
{
    if (m_flags & OverlayItemsClipboard::RulersAndNode) {
        m_document->rulerData(0).setFreeRulers(state.rulersA);
        m_document->rulerData(1).setFreeRulers(state.rulersB);
        m_document->toneNode() = state.toneNode;
    }
    if ((m_flags & OverlayItemsClipboard::FrequencyFilter) && state.filter)
        m_document->setFrequencyFilter(*state.filter);
    if ((m_flags & OverlayItemsClipboard::Sliders) && state.sliders)
        m_document->restoreSliderSnapshot(*state.sliders);
    if (m_flags & 7u) {
        m_document->invalidateSliders();
        m_document->deliverPendingChange();
        m_document->requestViewUpdate(m_windowId);
    }
    if (m_flags & OverlayItemsClipboard::FrequencyFilter)
        m_document->frequencyFilterChanged(m_windowId);
}

void PasteOverlayItemsCommand::doCommand()
{
    install(m_after);
}

void PasteOverlayItemsCommand::undo()
{
    install(m_before);
}

std::string PasteOverlayItemsCommand::name() const
{
    return StoreTexts::text(kNameId).toStdString();
}

} // namespace FileManagerCommands
