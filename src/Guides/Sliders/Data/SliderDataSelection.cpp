/*
 * Selects sliders, moves the focus mark among sliders and harmonics, and switches between pinned
 * and timeline sliders. The focus is the pair currentSlider and currentHarmonic plus the marked
 * flag of the line they lead to, so the old flag must be cleared before the pair changes. A mode
 * switch exchanges sliders with parkedSliders, which leaves the timeline notes parked while pinned
 * sliders are shown. Code that keeps an index or pointer into sliders has to allow for that
 * exchange.
 */
#include "Guides/Sliders/Data/SliderData.h"

#include <algorithm>

namespace {

// Brings n back into -u .. o: below -u gives o, above o gives -u.
int wrapHarmonic(int n, const SliderLine& slider)
{
    // A step past one end lands on the other end, however far it went: with 2 undertones and 5
    // overtones, -3 gives 5, and both 6 and 9 give -2.
    if (n < -slider.numUndertones)
        return slider.numOvertones;
    if (n > slider.numOvertones)
        return -slider.numUndertones;
    return n;
}

} // namespace

void SliderData::selectAll()
{
    for (SliderLine& s : sliders)
        s.isSelected = true;
    updateSelectionRatios();
    changed = true;
}

void SliderData::deselectAll()
{
    for (SliderLine& s : sliders)
        s.isSelected = false;
    updateSelectionRatios();
}

// Replaces the earlier selection. Pinned sliders ignore the times passed in and derive them from
// the pixels, while timeline sliders use them as given.
void SliderData::selectInRange(int px0, int px1, double t0, double t1)
{
    if (!temporal) {
        // Avoids a division by zero before the view has a length. With length 200 and a mapping
        // over 0..10, pixel 50 is fraction 0.25 and stands for 2.5.
        const double length = viewLength == 0 ? 1.0 : double(viewLength);
        t0 = displayMapping.valueAt(px0 / length);
        t1 = displayMapping.valueAt(px1 / length);
    }
    selectionRangeStart = t0;
    selectionRangeEnd = t1;
    for (size_t i = 0; i < sliders.size(); ++i) {
        SliderLine& s = sliders[i];
        // Pinned entries from numSliders on are not in use and must not stay selected.
        if ((!temporal && static_cast<int>(i) >= numSliders) || t1 < s.begin || t0 > s.end) {
            s.isSelected = false;
            continue;
        }
        // Overlap alone is not enough: the range must cover the whole slider, in units or in
        // pixels. For 2..5, a slider at 3..6 is selected only if the pixel test covers it.
        s.isSelected = (t0 <= s.begin && t1 >= s.end) || (px0 <= s.pixelStart && px1 >= s.pixelEnd);
    }
    updateSelectionRatios();
}

void SliderData::takeTimeSelection(int firstColumn, int lastColumn, double startSeconds, double endSeconds)
{
    selectInRange(firstColumn, lastColumn, startSeconds, endSeconds);
    changed = true;
}

void SliderData::clearHarmonicSelection()
{
    // Stops at the smaller of the two counts, so numSliders may exceed the vector's size without
    // an access past its end.
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i)
        sliders[size_t(i)].clearSelection();
}

// Finds the marked line through the current indices, so it has to run before they change;
// otherwise the old line would stay marked.
void SliderData::clearOldFocusFlag()
{
    if (!inUse(currentSlider))
        return;
    if (Line* line = sliders[size_t(currentSlider)].lineForHarmonic(currentHarmonic))
        line->marked = false;
}

void SliderData::setFocus(const SliderHarmonicRef& ref)
{
    clearOldFocusFlag();
    // Only a pointer into the sliders vector can be turned into an index. Any other slider gives
    // -1, though the harmonic and the line's mark are still taken over.
    const bool inList = ref.slider && ref.slider >= sliders.data() && ref.slider < sliders.data() + sliders.size();
    currentSlider = inList ? static_cast<int32_t>(ref.slider - sliders.data()) : -1;
    currentHarmonic = ref.harmonic;
    if (ref.line)
        ref.line->marked = true;
}

std::pair<Line*, int> SliderData::focusAdjacentSlider(bool forward)
{
    clearOldFocusFlag();
    if (numSliders <= 0)
        return { nullptr, 0 };
    const int n = std::min<int>(numSliders, static_cast<int>(sliders.size()));
    int next;
    // Without a focused slider, forward starts at the first and backward at the last.
    if (currentSlider < 0)
        next = forward ? 0 : n - 1;
    else
        next = currentSlider + (forward ? 1 : -1);
    if (next < 0)
        next = n - 1;
    if (next >= n)
        next = 0;
    SliderLine& slider = sliders[size_t(next)];
    // The fundamental stays the fundamental, and any overtone becomes the new slider's highest. An
    // undertone keeps its number if the new slider has it: -3 on a slider with 2 undertones and 4
    // overtones becomes 4.
    int harmonic = 0;
    if (currentHarmonic > 0)
        harmonic = slider.numOvertones;
    else if (currentHarmonic < 0)
        harmonic = wrapHarmonic(currentHarmonic, slider);
    currentSlider = next;
    currentHarmonic = harmonic;
    Line* line = slider.lineForHarmonic(harmonic);
    if (line)
        line->marked = true;
    return { line, harmonic };
}

std::pair<Line*, int> SliderData::focusAdjacentHarmonic(bool forward)
{
    clearOldFocusFlag();
    if (numSliders <= 0 || !inUse(currentSlider))
        return { nullptr, 0 };
    SliderLine& slider = sliders[size_t(currentSlider)];
    currentHarmonic = wrapHarmonic(currentHarmonic + (forward ? 1 : -1), slider);
    Line* line = slider.lineForHarmonic(currentHarmonic);
    if (line)
        line->marked = true;
    return { line, currentHarmonic };
}

// Brings a focused harmonic that lies outside its slider's counts to the opposite end; one within
// them keeps its number and is marked again.
Line* SliderData::wrapFocusedHarmonic()
{
    if (!inUse(currentSlider))
        return nullptr;
    SliderLine& slider = sliders[size_t(currentSlider)];
    currentHarmonic = wrapHarmonic(currentHarmonic, slider);
    Line* line = slider.lineForHarmonic(currentHarmonic);
    if (line)
        line->marked = true;
    return line;
}

// The result points into the sliders vector, so do not keep it across setNoteSliderMode, which
// replaces the contents.
SliderLine* SliderData::focusedSlider()
{
    return inUse(currentSlider) ? &sliders[size_t(currentSlider)] : nullptr;
}

float SliderData::activeSliderFrequency() const
{
    // Without a focus the first slider stands in, and without that one the result is 0.
    const int index = inUse(currentSlider) ? currentSlider : 0;
    return inUse(index) ? sliders[size_t(index)].frequency : 0.0f;
}

Line* SliderData::focusedLine()
{
    SliderLine* slider = focusedSlider();
    if (!slider)
        return nullptr;
    Line* line = slider->lineForHarmonic(currentHarmonic);
    // The indices outlive clearFocusMark, so the flag decides whether there is still a focused
    // line.
    return line && line->marked ? line : nullptr;
}

// Leaves the indices alone, so the next focus move goes on from the same place.
void SliderData::clearFocusMark()
{
    clearOldFocusFlag();
}

void SliderData::setHovered(SliderLine* slider, uint32_t handle)
{
    hoverSlider = slider;
    hoverHandle = handle;
}

void SliderData::setTopHandleActive(SliderLine& slider, bool on)
{
    // Changes only the bit of value 8; the bottom handle's bit, 16, and the others keep their
    // state.
    slider.handleFlags = on ? slider.handleFlags | 8u : slider.handleFlags & ~8u;
}

void SliderData::setBottomHandleActive(SliderLine& slider, bool on)
{
    slider.handleFlags = on ? slider.handleFlags | 16u : slider.handleFlags & ~16u;
}

void SliderData::setNoteSliderMode(bool timeline)
{
    if (timeline == temporal)
        return;
    finishPitchSort();
    // The pointer may lead into the vector that is about to be swapped or refilled.
    hoverSlider = nullptr;
    temporal = timeline;
    const double width = displayTo - displayFrom;
    const double centre = (displayFrom + displayTo) / 2.0;
    if (timeline) {
        // Timeline entries are built from the pinned ones only when none are parked; otherwise the
        // parked ones return as they were. At a display range of 10..30, extents 0.25 and 0.5
        // become 15 and 20.
        if (parkedSliders.empty()) {
            const int n = std::min<int>(numSliders, static_cast<int>(sliders.size()));
            for (int i = 0; i < n; ++i) {
                SliderLine copy = sliders[size_t(i)];
                copy.begin = static_cast<float>((copy.extentStart - 0.5) * width + centre);
                copy.end = static_cast<float>((copy.extentEnd - 0.5) * width + centre);
                parkedSliders.push_back(std::move(copy));
            }
        }
        std::swap(sliders, parkedSliders);
        setDisplayRange(displayFrom, displayTo, nullptr, false);
    } else {
        // The timeline is parked by this swap, and the pinned sliders that come back are
        // overwritten below by copies of a slice of it.
        std::swap(sliders, parkedSliders);
        const int32_t first = firstBeginNotBelow(parkedSliders, displayFrom);
        // Keeps the slice from ending before it starts, which assign could not take; it is then
        // empty.
        const int32_t end = std::max(first, firstBeginNotBelow(parkedSliders, displayTo));
        sourceRangeStart = first;
        sourceRangeEnd = end;
        sliders.assign(parkedSliders.begin() + first, parkedSliders.begin() + end);
        firstVisible = 0;
        endVisible = static_cast<int32_t>(sliders.size());
        maxSliders = std::max<int32_t>(endVisible, kDefaultMaxSliders);
        updateMatchingLines();
    }
    numSliders = static_cast<int32_t>(sliders.size());
    changed = true;
    for (SliderLine& s : sliders)
        s.linesDirty = true;
}

// Pinned sliders store fractions of the display range, so 0 and 1 give displayFrom and displayTo,
// by the same formula as in setNoteSliderMode.
std::pair<double, double> SliderData::timeRangeOf(const SliderLine& slider) const
{
    if (temporal)
        return { slider.begin, slider.end };
    const double width = displayTo - displayFrom;
    const double centre = (displayFrom + displayTo) / 2.0;
    return { (slider.extentStart - 0.5) * width + centre, (slider.extentEnd - 0.5) * width + centre };
}

double SliderData::endOfNotes() const
{
    // While pinned sliders are shown, the timeline is found in parkedSliders if there is one. The
    // result is the end of the last entry in list order.
    const std::vector<SliderLine>& timeline = !temporal && !parkedSliders.empty() ? parkedSliders : sliders;
    return timeline.empty() ? 0.0 : timeline.back().end;
}
