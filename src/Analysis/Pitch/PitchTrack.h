#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

class VibratoAnalysis;
namespace Options {
class VibratoDisplaySettings;
}

// The pitch track of a document as parallel arrays, one entry per analysis slice. The derived
// arrays (clamped pitch and the step in cents from the previous slice) are brought up to date by
// the update operations after new pitch values arrive.
// Threads: no lock of its own. A pitch worker owns its track; the pitch cache guards its track
// with its own lock.
class PitchTrack {
public:
    // 1200 / ln 2: a natural logarithm in cents.
    static constexpr double kCentsPerLog = 1731.2340490667561;
    static constexpr float kMinimumPitch = 0.1f;

    // With reset all arrays are emptied first; pitch and jumpCents then hold count entries (new
    // ones 0). clampedPitch is sized by the next update.
    void resize(int32_t count, bool reset);
    // Zeroes [start, end) when the range is not empty and lies inside the array.
    static void clearRange(std::vector<float>& values, const FrameRange& range);
    // clampedPitch and jumpCents from slice first to the end; jumpCents[first] is left alone.
    void updateFrom(int32_t first);
    // The same over a range cut to the track; a range of fewer than two slices changes nothing.
    void updateRange(const FrameRange& range);
    // jumpCents at the first slice of each range, where parts computed apart meet.
    void fixBoundaries(const std::vector<FrameRange>& ranges);
    static float jumpBetween(float a, float b);

    // Sets the analysis up afresh and analyses the whole track at rate slices per second.
    void analyzeVibrato(VibratoAnalysis& analysis, const Options::VibratoDisplaySettings& settings,
        double rate) const;
    // Continues the analysis over [first, end) without starting afresh.
    void analyzeVibratoRange(VibratoAnalysis& analysis, const Options::VibratoDisplaySettings& settings,
        int32_t first, int32_t end, double rate) const;

    int32_t size() const { return static_cast<int32_t>(pitch.size()); }

    std::vector<float> pitch;
    std::vector<float> clampedPitch;
    std::vector<float> jumpCents;

private:
    // clampedPitch over [first, end) and jumpCents over (first, end).
    void updateSpan(int32_t first, int32_t end);
};
