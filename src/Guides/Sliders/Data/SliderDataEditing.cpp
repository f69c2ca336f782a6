/*
 * Changes the sliders: their frequencies and limits, their places during a drag, and the list
 * itself. A slider's place is held twice, as begin and end in display units and as extentStart and
 * extentEnd in fractions of the view, so an edit of one pair has to be carried over to the other
 * through displayMapping. Drags work on the sliders where they stand and leave the list order
 * alone. Edits that add, delete or rearrange sliders first finish a running pitch sort, and they
 * normally end in sortAndRefresh, which restores the order, the selection ratios, the display
 * range and the matching lines.
 */
#include "Guides/Sliders/Data/SliderData.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Guides/Sliders/Data/PitchSortAnimation.h"
#include "Guides/Sliders/Geometry/SliderMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// The edge list of the snapping operations, shared so that dragging allocates nothing once it
// has grown.
struct EdgeScratch {
    std::vector<float> edges;
    // Set while a ScratchHold lives. A snapping operation that finds it set gives up without
    // snapping instead of overwriting a list in use.
    bool busy = false;
};

EdgeScratch& edgeScratch()
{
    static EdgeScratch scratch;
    return scratch;
}

// Claims the scratch list for one scope, emptying it on entry and releasing it on every return
// path. The constructor doesn't test busy, so the caller must do that first. Copying is barred
// because the copy's destructor would release the list early.
class ScratchHold {
public:
    explicit ScratchHold(EdgeScratch& scratch)
        : m_scratch(scratch)
    {
        m_scratch.busy = true;
        m_scratch.edges.clear();
    }
    ~ScratchHold() { m_scratch.busy = false; }
    ScratchHold(const ScratchHold&) = delete;
    ScratchHold& operator=(const ScratchHold&) = delete;

private:
    EdgeScratch& m_scratch;
};

// The listed edge nearest to x; of equal distances the lower edge wins.
std::pair<float, float> nearestEdge(const std::vector<float>& edges, float x)
{
    // An empty list, or a NaN x, leaves edge -1 at distance 1000. The strict comparison below
    // keeps the first of equal distances, which is the lower edge only because callers sort the
    // list.
    float best = 1000.0f;
    float edge = -1.0f;
    for (float e : edges) {
        const float d = std::fabs(e - x);
        if (d < best) {
            best = d;
            edge = e;
        }
    }
    return { edge, best };
}

// A finite frequency of at least 1 Hz; NaN and infinities give 1 Hz.
float floored(float f)
{
    return std::isfinite(f) && f >= 1.0f ? f : 1.0f;
}

} // namespace

void SliderData::setFundamental(SliderLine* slider, bool snap, float f)
{
    if (!slider)
        return;
    slider->setFrequency(snap, floored(f));
    updateMatchingLines();
}

// Dragging a harmonic of a selected slider transposes the whole selection when it has two or more
// sliders; otherwise only the referenced slider changes. The group branch needs selectionRatios to
// match selectedSliders entry by entry.
void SliderData::setHarmonicFrequency(SliderHarmonicRef& ref, bool snap, float f)
{
    if (!ref.slider)
        return;
    if (ref.slider->isSelected && selectedSliders.size() >= 2) {
        if (snap)
            f = static_cast<float>(FrequencyConverter::getInstance().getNearestTemperedFrequency(f));
        // The drag's ratio is applied to the first selected fundamental, and the rest follow from
        // the stored ratios, so the intervals hold. Moving a 400 Hz harmonic to 440 gives 1.1; a
        // first fundamental of 200 becomes 220, and a slider with ratio 1.5 becomes 330. base is
        // taken before the loop because the loop overwrites that first fundamental.
        const float ratio = f / ref.frequency();
        const double base = double(ratio) * sliders[size_t(selectedSliders[0])].frequency;
        for (size_t k = 0; k < selectedSliders.size(); ++k) {
            SliderLine& slider = sliders[size_t(selectedSliders[k])];
            // A floor keeps a drag towards 0 Hz from collapsing the group into zero or
            // non-finite fundamentals.
            slider.frequency = floored(static_cast<float>(base * selectionRatios[k]));
            rebuildLines(slider);
            // Set after the rebuild so that the next draw also measures the labels again, which
            // rebuilding the lines here doesn't do.
            slider.linesDirty = true;
        }
    } else {
        ref.setFrequency(snap, floored(f));
        rebuildLines(*ref.slider);
        ref.slider->linesDirty = true;
    }
    updateMatchingLines();
}

// A limit below 1 Hz, or one that isn't finite, is passed on as 1 Hz. The matching lines are
// worked out again because the set of overtones may have changed.
void SliderData::setOvertoneLimit(SliderLine* slider, float f)
{
    if (!slider)
        return;
    slider->setOvertonesUpTo(floored(f));
    updateMatchingLines();
}

void SliderData::setUndertoneLimit(SliderLine* slider, float f)
{
    if (!slider)
        return;
    slider->setUndertonesDownTo(floored(f));
    updateMatchingLines();
}

void SliderData::removeOvertones(SliderLine* slider)
{
    if (!slider)
        return;
    slider->clearOvertones();
    updateMatchingLines();
}

void SliderData::removeUndertones(SliderLine* slider)
{
    if (!slider)
        return;
    slider->clearUndertones();
    updateMatchingLines();
}

void SliderData::moveSlider(SliderHarmonicRef& ref, bool snap, const DeviceContext& dc, float centre)
{
    SliderLine* moved = ref.slider;
    if (!moved)
        return;
    if (moved->isSelected && selectedSliders.size() >= 2) {
        // Distance from the new centre back to the old one, in display units. With a mapping width
        // of 20, a slider at 0.2 to 0.4 dragged to centre 0.5 gives 20 * (0.3 - 0.5) = -4, so
        // begin and end of each selected slider grow by 4. It is computed once, before the loop
        // changes the dragged slider's own extent.
        const float delta = static_cast<float>(
            displayMapping.width * ((moved->extentStart + (moved->extentEnd - moved->extentStart) * 0.5) - centre));
        for (int32_t index : selectedSliders) {
            SliderLine& slider = sliders[size_t(index)];
            slider.begin -= delta;
            slider.end -= delta;
            slider.updateExtent(displayMapping);
        }
        return;
    }
    // A single slider goes the other way round: the extent is placed and snapped first, and only
    // then turned into begin and end, so that the range includes the snap.
    moved->centerExtentAt(centre);
    if (snap)
        snapSliderEdges(*moved, dc);
    moved->extentToRange(displayMapping);
}

// Shifts the slider so that one of its edges meets an edge of another visible slider, keeping its
// width. Returns whether it moved; begin and end are left for the caller to update.
bool SliderData::snapSliderEdges(SliderLine& moved, const DeviceContext& dc)
{
    EdgeScratch& scratch = edgeScratch();
    if (scratch.busy)
        return false;
    ScratchHold hold(scratch);
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    if (std::max(firstVisible, 0) >= end)
        return false;
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        const SliderLine& s = sliders[size_t(i)];
        // The slider's own edges would always be nearest, at distance 0. Selected sliders are left
        // out as targets as well.
        if (&s == &moved || s.isSelected)
            continue;
        scratch.edges.push_back(s.extentStart);
        scratch.edges.push_back(s.extentEnd);
    }
    if (scratch.edges.empty())
        return false;
    std::sort(scratch.edges.begin(), scratch.edges.end());
    const auto [startEdge, startDistance] = nearestEdge(scratch.edges, moved.extentStart);
    const auto [endEdge, endDistance] = nearestEdge(scratch.edges, moved.extentEnd);
    const double length = dc.sliderAxisLength();
    const int startPixels = DeviceContext::toPixel(startDistance * length);
    const int endPixels = DeviceContext::toPixel(endDistance * length);
    const double tolerance = SliderMetrics::hitTolerance;
    const float width = moved.extentEnd - moved.extentStart;
    // The end edge wins only when it is strictly closer in whole pixels; a tie goes to the start
    // edge. A slider 0.2 wide whose end snaps to 0.6 then starts at 0.4.
    if (endPixels < startPixels && endPixels <= tolerance) {
        moved.extentEnd = endEdge;
        moved.extentStart = endEdge - width;
        return true;
    }
    if (startPixels <= tolerance) {
        moved.extentStart = startEdge;
        moved.extentEnd = startEdge + width;
        return true;
    }
    return false;
}

float SliderData::snapToSliderEdge(const DeviceContext& dc, float position)
{
    EdgeScratch& scratch = edgeScratch();
    if (scratch.busy)
        return position;
    ScratchHold hold(scratch);
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        const SliderLine& s = sliders[size_t(i)];
        // Sliders with an edge being dragged are left out, or the position would stick to the very
        // edge it is moving.
        if (s.dragEdge != 0)
            continue;
        scratch.edges.push_back(s.extentStart);
        scratch.edges.push_back(s.extentEnd);
    }
    if (scratch.edges.empty())
        return position;
    std::sort(scratch.edges.begin(), scratch.edges.end());
    const auto [edge, distance] = nearestEdge(scratch.edges, position);
    const int pixels = DeviceContext::toPixel(distance * double(dc.sliderAxisLength()));
    return pixels <= SliderMetrics::hitTolerance ? edge : position;
}

void SliderData::dragEdges(bool snap, const DeviceContext& dc, float position)
{
    // Snapped once, before any edge moves, so all visible sliders receive the same target
    // position.
    if (snap)
        position = snapToSliderEdge(dc, position);
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i)
        sliders[size_t(i)].dragEdgeTo(displayMapping, position);
}

void SliderData::endEdgeDrags()
{
    // Covers the whole list, so a slider that left the visible range during the drag is released
    // too.
    for (SliderLine& s : sliders) {
        s.dragEdge = 0;
        s.handleFlags &= ~32u;
    }
}

void SliderData::applyExtent(SliderLine& slider) const
{
    slider.extentToRange(displayMapping);
}

bool SliderData::insertSlider(int overtones, double from, double to, float f)
{
    // The motion addresses its sliders by list index, so it has to end before the list changes.
    finishPitchSort();
    hoverSlider = nullptr;
    SliderLine slider;
    if (f > 0.0f)
        slider.setFrequency(false, f);
    if (overtones != 0)
        slider.setNumOvertones(overtones);
    if (temporal) {
        slider.begin = static_cast<float>(from);
        slider.end = static_cast<float>(to);
        slider.updateExtent(displayMapping);
    } else {
        // Pinned mode limits the count, so the limit grows to make room. The range is then turned
        // into view fractions and clipped to the view: in a display from 0 to 4, a slider from 1
        // to 2 gets 0.25 to 0.5. A display of zero width puts both edges at 0.5.
        maxSliders += 1;
        const double width = displayTo - displayFrom;
        const double centre = (displayFrom + displayTo) / 2.0;
        const double factor = width == 0.0 ? 0.0 : 1.0 / width;
        slider.extentStart = static_cast<float>(std::max(0.0, (from - centre) * factor + 0.5));
        slider.extentEnd = static_cast<float>(std::min(1.0, (to - centre) * factor + 0.5));
        slider.extentToRange(displayMapping);
    }
    rebuildLines(slider);
    // In pinned mode the list may hold spare sliders behind those in use, and the new one
    // overwrites the first spare: with 3 in use out of 16 it goes to index 3. Without a spare, and
    // in timeline mode, it is appended.
    numSliders += 1;
    if (temporal) {
        sliders.push_back(slider);
    } else if (static_cast<int>(sliders.size()) >= numSliders) {
        sliders[size_t(numSliders - 1)] = slider;
    } else {
        sliders.push_back(slider);
    }
    numSliders = std::min<int32_t>(numSliders, static_cast<int32_t>(sliders.size()));
    firstVisible = 0;
    endVisible = numSliders;
    sortAndRefresh();
    return true;
}

// The pointer must point into the list, or nothing happens. Later sliders move down and the list
// is sorted again, so slider pointers held by the caller no longer name the same sliders
// afterwards.
void SliderData::deleteSlider(SliderLine* slider)
{
    if (!slider || slider < sliders.data() || slider >= sliders.data() + sliders.size())
        return;
    finishPitchSort();
    hoverSlider = nullptr;
    sliders.erase(sliders.begin() + (slider - sliders.data()));
    numSliders = std::max(std::min<int32_t>(numSliders - 1, static_cast<int32_t>(sliders.size())), 0);
    firstVisible = 0;
    endVisible = numSliders;
    sortAndRefresh();
}

void SliderData::deleteSelectedSliders()
{
    if (selectedSliders.empty())
        return;
    finishPitchSort();
    hoverSlider = nullptr;
    const size_t before = sliders.size();
    // Goes by the isSelected flags, not the index list, whose positions would shift with every
    // removal. Both selection lists are then emptied before the refresh, as their indices refer to
    // the old list.
    std::erase_if(sliders, [](const SliderLine& s) { return s.isSelected; });
    const int32_t removed = static_cast<int32_t>(before - sliders.size());
    selectedSliders.clear();
    selectionRatios.clear();
    numSliders = std::max(std::min<int32_t>(numSliders - removed, static_cast<int32_t>(sliders.size())), 0);
    firstVisible = 0;
    endVisible = numSliders;
    sortAndRefresh();
}

void SliderData::spaceSelectedEvenly()
{
    // An empty range would give every slider begin = end, which the next read drops.
    if (selectedSliders.empty() || !(selectionRangeEnd > selectionRangeStart))
        return;
    finishPitchSort();
    // The selection range is split into equal parts without gaps: 0 to 12 with three sliders gives
    // 0 to 4, 4 to 8 and 8 to 12. Each end and the next begin come from the same pos value, so
    // they match exactly.
    const float step = static_cast<float>((selectionRangeEnd - selectionRangeStart) / double(selectedSliders.size()));
    float pos = static_cast<float>(selectionRangeStart);
    for (int32_t index : selectedSliders) {
        SliderLine& slider = sliders[size_t(index)];
        slider.begin = pos;
        pos += step;
        slider.end = pos;
    }
    if (!temporal)
        updateVisibleExtents();
    sortAndRefresh();
}

// Hands the places of the selected sliders out again by lowest frequency, leaving unselected
// sliders untouched. If indices 1, 3 and 4 have lowest frequencies 300, 100 and 200, index 1
// receives the 100 Hz slider, index 3 the 200 Hz one and index 4 the 300 Hz one.
void SliderData::sortSelectedByPitch(SliderViewRefresh* view)
{
    if (selectedSliders.empty())
        return;
    finishPitchSort();
    // A full copy, because the loop overwrites sliders that later turns still have to read.
    const std::vector<SliderLine> old = sliders;
    std::vector<int32_t> byPitch = selectedSliders;
    std::sort(byPitch.begin(), byPitch.end(),
        [&old](int32_t a, int32_t b) { return old[size_t(a)].lowestFrequency() < old[size_t(b)].lowestFrequency(); });

    // Slider k (the k-th lowest) takes place k: the position of the k-th selected slider. The
    // list stays ordered by begin, so place k keeps its index.
    std::vector<PitchSortAnimation::Move> moves;
    for (size_t k = 0; k < byPitch.size(); ++k) {
        const SliderLine& place = old[size_t(selectedSliders[k])];
        const SliderLine& mover = old[size_t(byPitch[k])];
        SliderLine& target = sliders[size_t(selectedSliders[k])];
        target = mover;
        target.begin = place.begin;
        target.end = place.end;
        target.extentStart = place.extentStart;
        target.extentEnd = place.extentEnd;
        moves.push_back({ selectedSliders[k], place.extentStart, place.extentEnd, place.extentStart - mover.extentStart });
        // begin and end already hold the new place, but the extent stays at the old one so that
        // the glide starts where the slider was seen. A move from 0.1 to 0.6 is recorded with a
        // shift of 0.5.
        if (view) {
            target.extentStart = mover.extentStart;
            target.extentEnd = mover.extentEnd;
        }
    }
    hoverSlider = nullptr;
    if (view) {
        // The fundamentals have changed places in the list, so the ratios used by group drags must
        // follow.
        updateSelectionRatios();
        m_pitchSort = std::make_unique<PitchSortAnimation>(*this, *view, std::move(moves));
        return;
    }
    sortAndRefresh();
}

void SliderData::finishPitchSort()
{
    if (m_pitchSort)
        m_pitchSort->finish();
}

bool SliderData::pitchSortRunning() const
{
    // finishPitchSort leaves the animation object in place, so its mere existence doesn't mean
    // that it is still running.
    return m_pitchSort && !m_pitchSort->isDone();
}

// A null slider stands for the whole selection.
void SliderData::invertSeries(SliderLine* slider)
{
    if (slider) {
        slider->invertSeries();
    } else {
        for (int32_t index : selectedSliders)
            sliders[size_t(index)].invertSeries();
    }
    sortAndRefresh();
}

// Switches to pinned mode and lays out one slider per frequency in equal widths across the view:
// four frequencies give steps of 0.25. Frequencies beyond the sixteenth are ignored.
void SliderData::setPinnedFrequencies(const std::vector<float>& frequencies)
{
    finishPitchSort();
    if (temporal)
        setNoteSliderMode(false);
    const int n = std::min<int>(static_cast<int>(frequencies.size()), kDefaultMaxSliders);
    setNumSliders(n, false);
    firstVisible = 0;
    endVisible = std::min<int>(n, numSliders);
    const float step = n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
    float x = 0.0f;
    for (int i = 0; i < endVisible; ++i) {
        SliderLine& slider = sliders[size_t(i)];
        slider.setFrequency(false, floored(frequencies[size_t(i)]));
        slider.extentStart = x;
        x += step;
        slider.extentEnd = x;
    }
    sortAndRefresh();
}

// Makes the count follow the list, for callers that have added or removed sliders directly.
// fitListToCount works the other way and drops or appends sliders until the list matches the
// count.
void SliderData::resyncCount()
{
    hoverSlider = nullptr;
    numSliders = static_cast<int32_t>(sliders.size());
    firstVisible = 0;
    endVisible = numSliders;
    sortAndRefresh();
}

void SliderData::fitListToCount()
{
    // Cleared because resizing may move the sliders in memory or remove the one pointed to.
    hoverSlider = nullptr;
    sliders.resize(size_t(std::max(numSliders, 0)));
}

void SliderData::lockLabelFormat(SliderLine* slider)
{
    if (!slider)
        return;
    slider->setLabelOverrides(options.labelsOn, options.showNoteName, options.showFrequency, options.hideMiddleLabels,
        true, options.drawOnlyUndertoneOctaves);
}

// Brings everything derived from the list up to date after an edit. Sorting comes first, since the
// later steps address sliders by position. The present display range is applied again without
// force, and the dirty marks make the next draw rebuild lines and measure labels.
void SliderData::sortAndRefresh()
{
    sortSliders();
    updateSelectionRatios();
    setDisplayRange(displayFrom, displayTo, nullptr, false);
    changed = true;
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].linesDirty = true;
    updateMatchingLines();
}

// Ordering -----------------------------------------------------------------------------------

void SliderData::sortSliders()
{
    if (sliders.empty())
        return;
    // After sorting, the pointer would name whichever slider landed in that slot.
    hoverSlider = nullptr;
    // Sliders with equal begin may change places, as std::sort isn't stable. begin must not be
    // NaN, because the comparison would then no longer be a valid ordering.
    std::sort(sliders.begin(), sliders.end(), [](const SliderLine& a, const SliderLine& b) { return a.begin < b.begin; });
}

// Picks a partner for slider i, or -1 when there is none. Of two sliders it is the other one. With
// five, i = 3 and previousFirst give 2; i = 0 gives currentSlider if that is another valid index,
// and otherwise 1.
int SliderData::neighbourIndex(int i, bool previousFirst) const
{
    const int n = numSliders;
    if (n < 2 || i >= n || i < 0)
        return -1;
    if (n == 2)
        return 1 - i;
    if (previousFirst && i > 0)
        return i - 1;
    if (currentSlider >= 0 && currentSlider != i && currentSlider < n)
        return currentSlider;
    return i > 0 ? i - 1 : 1;
}

std::pair<SliderLine*, int> SliderData::neighbourSlider(const SliderLine* slider, bool previousFirst)
{
    if (!slider || slider < sliders.data() || slider >= sliders.data() + sliders.size())
        return { nullptr, -1 };
    const int index = neighbourIndex(static_cast<int>(slider - sliders.data()), previousFirst);
    return { index >= 0 ? &sliders[size_t(index)] : nullptr, index };
}

void SliderData::clearMatching()
{
    // Includes sliders beyond the count in use, so none keeps an old mark when the count grows
    // again.
    for (SliderLine& s : sliders)
        s.clearMatching();
}

void SliderData::collectMatchingLines(std::vector<Line*>& out)
{
    out.clear();
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].collectMatchingLines(out);
}
