/*
 * Holds the pitch per slice, a floored copy of it and the step in cents between neighbours, and
 * passes the track on to a vibrato analysis. New values go into pitch first; an update then floors
 * them and derives the steps from the floored copy. Where ranges were computed apart,
 * fixBoundaries fills in the step across each seam.
 */
#include "Analysis/Pitch/PitchTrack.h"

#include "Analysis/Pitch/VibratoAnalysis.h"

#include <algorithm>
#include <cmath>

void PitchTrack::resize(int32_t count, bool reset)
{
    if (reset) {
        pitch.clear();
        clampedPitch.clear();
        jumpCents.clear();
    }
    // A negative count becomes 0 here, before the cast to an unsigned size would turn it into a
    // huge number.
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    pitch.resize(n, 0.0f);
    jumpCents.resize(n, 0.0f);
}

void PitchTrack::clearRange(std::vector<float>& values, const FrameRange& range)
{
    const auto size = static_cast<int64_t>(values.size());
    // A range that reaches past either end is skipped as a whole, whereas updateRange cuts its
    // range to the track.
    if (range.isEmpty() || range.start < 0 || range.start >= size || range.end > size)
        return;
    std::fill(values.begin() + range.start, values.begin() + range.end, 0.0f);
}

void PitchTrack::updateSpan(int32_t first, int32_t end)
{
    // The floor must be applied before the steps are taken, since a pitch of 0 would put a zero
    // into the division below. A NaN fails the comparison and becomes the minimum too.
    for (int32_t j = first; j < end; ++j)
        clampedPitch[j] = pitch[j] >= kMinimumPitch ? pitch[j] : kMinimumPitch;
    // Starts one slice in because clampedPitch[first - 1] lies outside the span and may be out of
    // date. A move from 220 to 440 gives ln 2 * 1731.23 = 1200 cents.
    for (int32_t j = first + 1; j < end; ++j)
        jumpCents[j] = std::fabs(std::log(clampedPitch[j] / clampedPitch[j - 1]) * static_cast<float>(kCentsPerLog));
}

void PitchTrack::updateFrom(int32_t first)
{
    const int32_t n = size();
    clampedPitch.resize(pitch.size(), 0.0f);
    jumpCents.resize(pitch.size(), 0.0f);
    const int32_t s = std::max(first, 0);
    if (s >= n)
        return;
    updateSpan(s, n);
}

void PitchTrack::updateRange(const FrameRange& range)
{
    clampedPitch.resize(pitch.size(), 0.0f);
    jumpCents.resize(pitch.size(), 0.0f);
    const FrameRange r = range.intersection(FrameRange(0, size()));
    if (r.length() < 2)
        return;
    updateSpan(r.start, r.end);
}

void PitchTrack::fixBoundaries(const std::vector<FrameRange>& ranges)
{
    const auto length = static_cast<int32_t>(std::min(jumpCents.size(), pitch.size()));
    for (const FrameRange& range : ranges) {
        const int32_t s = range.start;
        // Slice 0 has no predecessor to step from.
        if (s < 1 || s >= length)
            continue;
        // Works from the raw pitch with the same floor of 0.1, so it needs no up-to-date
        // clampedPitch on either side of the seam.
        const double ratio = std::max(static_cast<double>(pitch[s]), 0.1) / std::max(static_cast<double>(pitch[s - 1]), 0.1);
        jumpCents[s] = static_cast<float>(std::fabs(std::log(ratio) * kCentsPerLog));
    }
}

float PitchTrack::jumpBetween(float a, float b)
{
    return std::fabs(1200.0f * std::log2(std::max(a, kMinimumPitch) / std::max(b, kMinimumPitch)));
}

void PitchTrack::analyzeVibrato(
    VibratoAnalysis& analysis, const Options::VibratoDisplaySettings& settings, double rate) const
{
    analysis.setUp(settings, true, rate);
    analysis.analyze(*this, size());
}

void PitchTrack::analyzeVibratoRange(VibratoAnalysis& analysis, const Options::VibratoDisplaySettings& settings,
    int32_t first, int32_t end, double rate) const
{
    analysis.setUp(settings, false, rate);
    // analyzeFrom takes the end before the first slice, the reverse of this method's own
    // parameters.
    analysis.analyzeFrom(*this, end, first);
}
