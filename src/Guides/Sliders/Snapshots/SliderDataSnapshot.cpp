/*
 * Holds slider entries as plain values and can flatten overlapping notes into a row of consecutive
 * sliders. Entries come in one by one or from another snapshot, and the count field is brought up
 * to date with the list whenever it changes. The merge sorts the entries itself, sweeps over the
 * intervals between their begin and end times, and replaces the list when the sweep is done.
 */
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include "Analysis/Display/FrequencyConverter.h"

#include <algorithm>
#include <cmath>

SliderDataSnapshot::SliderDataSnapshot(bool mode)
    : temporal(mode)
{
}

void SliderDataSnapshot::clear()
{
    numSliders = 0;
    temporal = false;
    currentSlider = 0;
    currentHarmonic = 0;
    displayFrom = 0.0f;
    displayTo = 0.0f;
    entries.clear();
    selectedSliders.clear();
}

void SliderDataSnapshot::addSlider(const SliderSnapshotEntry& entry)
{
    entries.push_back(entry);
    numSliders = static_cast<uint32_t>(entries.size());
}

void SliderDataSnapshot::sortEntries()
{
    std::sort(entries.begin(), entries.end(),
        [](const SliderSnapshotEntry& a, const SliderSnapshotEntry& b) { return a.begin < b.begin; });
}

void SliderDataSnapshot::reset(bool noteSliderMode)
{
    clear();
    temporal = noteSliderMode;
}

// Appends to what is already there. A snapshot of another concrete type fails the cast and adds
// nothing.
void SliderDataSnapshot::addSlidersFrom(const SliderSnapshot& other)
{
    if (const auto* snapshot = dynamic_cast<const SliderDataSnapshot*>(&other)) {
        for (const SliderSnapshotEntry& entry : snapshot->entries)
            addSlider(entry);
    }
}

// Notes of 220 Hz over 0–2 and 660 Hz over 1–3 give the bounds 0, 1, 2, 3 and three sliders: 220
// Hz alone, 220 Hz with 2 overtones (660 / 220 = 3), then 660 Hz alone. The new entries carry no
// selected harmonics or label overrides.
void SliderDataSnapshot::mergeOverlappingNotes(bool snapToNotes)
{
    constexpr double kSlack = 0.001;
    sortEntries();
    std::vector<float> bounds;
    bounds.reserve(entries.size() * 2);
    for (const SliderSnapshotEntry& entry : entries) {
        bounds.push_back(entry.begin);
        bounds.push_back(entry.end);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());

    std::vector<SliderSnapshotEntry> result;
    std::vector<float> sounding;
    // Entries that have begun by the current interval; sorted by begin, so a sweep suffices.
    std::vector<const SliderSnapshotEntry*> begun;
    size_t next = 0;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        const double t0 = bounds[i];
        const double t1 = bounds[i + 1];
        // Nearly equal bounds leave slivers between them, which would become sliders too short to
        // matter.
        if (t1 - t0 < kSlack)
            continue;
        // The pointers stay valid because the entries are neither resized nor reordered until the
        // result replaces them after the loop.
        while (next < entries.size() && entries[next].begin < t1 - kSlack)
            begun.push_back(&entries[next++]);
        std::erase_if(begun, [t0](const SliderSnapshotEntry* entry) { return !(entry->end > t0 + kSlack); });
        sounding.clear();
        for (const SliderSnapshotEntry* entry : begun)
            sounding.push_back(entry->frequency);
        if (sounding.empty())
            continue;
        std::sort(sounding.begin(), sounding.end());
        double f0 = sounding[0];
        int overtones = 0;
        if (sounding.size() >= 2) {
            const double f1 = sounding[1];
            const double ratio = std::round(f1 / f0);
            // A frequency of 0 makes the ratio infinite or NaN, which must not be cast to int; it
            // counts as 1. The cap of 1000 also keeps the overtone count within the entry's 16
            // bits.
            const int n = std::isfinite(ratio) ? static_cast<int>(std::clamp(ratio, 1.0, 1000.0)) : 1;
            overtones = n - 1;
            // The upper note is the one snapped, and the fundamental follows as its n-th part:
            // with n = 3 and a nearest tempered frequency of 660 Hz, f0 becomes 220 Hz.
            if (snapToNotes && n >= 2)
                f0 = FrequencyConverter::getInstance().getNearestTemperedFrequency(f1) / n;
        }
        if (!result.empty()) {
            SliderSnapshotEntry& last = result.back();
            // Less than one cent apart counts as the same note. The frequencies are tested first
            // because the logarithm needs a positive ratio.
            const bool sameNote = last.frequency > 0.0f && f0 > 0.0
                && std::fabs(1200.0 * std::log2(f0 / last.frequency)) < 1.0;
            // A slider that goes on unchanged across a bound is lengthened, so a bound set by a
            // third, higher note does not split it.
            if (sameNote && last.numOvertones == overtones && std::fabs(last.end - t0) <= kSlack) {
                last.end = static_cast<float>(t1);
                continue;
            }
        }
        SliderSnapshotEntry entry;
        entry.frequency = static_cast<float>(f0);
        entry.begin = static_cast<float>(t0);
        entry.end = static_cast<float>(t1);
        entry.numOvertones = static_cast<int16_t>(overtones);
        result.push_back(entry);
    }
    entries = std::move(result);
    numSliders = static_cast<uint32_t>(entries.size());
}
