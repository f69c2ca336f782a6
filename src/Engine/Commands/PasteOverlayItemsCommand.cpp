/*
 * Builds the document's overlay state before and after a paste in the constructor; do and undo
 * then install one or the other. The clipboard's mask decides which groups are captured, merged
 * and installed. Rulers, tone node and filter are replaced, while markers, and sliders placed in
 * time, are merged with the document's own. Installing reads only the two stored states, so undo
 * and redo don't need the clipboard record again.
 */
#include "Engine/Commands/PasteOverlayItemsCommand.h"

#include "AudioFiles/Store/StoreTexts.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerRecordsCopy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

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
        // Merging compares time ranges, so unless both sides are placed in time the pasted sliders
        // replace the document's set as a whole.
        if (!m_before.sliders->isPlacedInTime() || !record.sliders().isPlacedInTime())
            m_after.sliders = document.copyOf(record.sliders());
        else
            mergeSliders(record.sliders());
    }
    if (m_flags & OverlayItemsClipboard::Markers) {
        m_before.markers = document.markers();
        mergeMarkers(record.markers());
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
        // Two ranges overlap when the later begin lies before the earlier end. For 1-3 s and 2-4
        // s, 2 < 3 holds and the document's slider gives way; for 1-2 s and 2-3 s, 2 < 2 fails and
        // both stay.
        for (int j = 0; j < pasted.sliderCount() && !overlaps; ++j)
            overlaps = std::max(before.sliderBegin(i), pasted.sliderBegin(j))
                < std::min(before.sliderEnd(i), pasted.sliderEnd(j));
        if (!overlaps)
            m_after.sliders->addSlider(before, i, before.sliderBegin(i), before.sliderEnd(i));
    }
    const double duration = m_document->durationSeconds();
    for (int j = 0; j < pasted.sliderCount(); ++j) {
        float end = pasted.sliderEnd(j);
        // In a document of 10 s, a pasted slider at 9-12 s is cut to 9-10 s and one beginning at
        // 10 s is left out. A duration of 0 sets no limit.
        if (duration > 0) {
            if (pasted.sliderBegin(j) >= duration)
                continue;
            end = std::min(end, static_cast<float>(duration));
        }
        m_after.sliders->addSlider(pasted, j, pasted.sliderBegin(j), end);
    }
    m_document->finalizeSnapshot(*m_after.sliders);
}

void PasteOverlayItemsCommand::mergeMarkers(const OverlayItemsClipboard::MarkerCopy& pasted)
{
    const auto& copy = static_cast<const MarkerRecordsCopy&>(pasted);
    std::vector<FileMarker> markers(m_before.markers.begin(), m_before.markers.end());
    // The file's description stays first; the other markers are kept in marker order.
    const bool described = !markers.empty() && markers.front().color == FileMarker::DescriptionColor;
    const std::ptrdiff_t first = described ? 1 : 0;
    const int64_t fileId = markers.empty() ? 0 : markers.front().fileId;
    int64_t nextId = -1;
    // New ids count down from below the smallest id present, starting at -1 at the highest, so
    // they clash with none: ids 5 and -3 make -4 the first new one.
    for (const FileMarker& marker : markers)
        nextId = std::min(nextId, marker.id - 1);

    // The markers keep their times; the document's end cuts them.
    const double ownSeconds = m_document->secondsPerFrame();
    // Converts frames between sample rates: from 44100 Hz to 22050 Hz the scale is 0.5, and frame
    // 1000 lands on 500. If either rate is unknown, the frame numbers stay as they are.
    const double scale = copy.secondsPerFrame > 0.0 && ownSeconds > 0.0 ? copy.secondsPerFrame / ownSeconds : 1.0;
    const double length = ownSeconds > 0.0 ? std::round(m_document->durationSeconds() / ownSeconds) : 0.0;
    const auto frame = [&](int32_t at) {
        const double scaled = std::round(at * scale);
        return static_cast<int32_t>(std::clamp(scaled, 0.0, length > 0.0 ? length : double(INT32_MAX)));
    };
    for (const FileMarkerRecord& record : copy.records) {
        FileMarker marker(record);
        // A marker starting at or past the end is dropped here; the clamp in frame() would
        // otherwise pull it back onto the last position.
        if (length > 0.0 && std::round(record.range.start * scale) >= length)
            continue;
        marker.setRange(FrameRange(frame(record.range.start), frame(record.range.end)));
        // Compared after the range is converted to this document's frames. Markers already added
        // take part too, so equal ones within the clipboard are also added once.
        if (std::find(markers.begin() + first, markers.end(), marker) != markers.end())
            continue;
        marker.id = nextId--;
        marker.fileId = fileId;
        marker.state = 0;
        markers.push_back(marker);
    }
    // Stable, so among markers that compare as equivalent the document's own stay ahead of the
    // pasted ones.
    std::stable_sort(markers.begin() + first, markers.end());
    m_after.markers.clear();
    for (const FileMarker& marker : markers)
        m_after.markers.push_back(FileMarkerRecord::fromMarker(marker));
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
    // Comes after the assignments above, so the change is delivered and the view updated with the
    // new state in place.
    if (m_flags & 7u) {
        m_document->invalidateSliders();
        m_document->deliverPendingChange();
        m_document->requestViewUpdate(m_windowId);
    }
    if (m_flags & OverlayItemsClipboard::FrequencyFilter)
        m_document->frequencyFilterChanged(m_windowId);
    if (m_flags & OverlayItemsClipboard::Markers)
        m_document->setMarkers(state.markers);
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
