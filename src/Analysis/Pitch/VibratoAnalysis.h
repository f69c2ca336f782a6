#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <optional>
#include <vector>

class PitchTrack;
namespace Options {
class VibratoDisplaySettings;
}

// The vibrato of a pitch track: a sliding mean pitch, the deviation of the pitch from it, and the
// vibrato cycles with their rate (Hz) and extent (cents), split into segments where the mean pitch
// jumps. A full analysis reruns over the whole track; while recording it continues slice by slice.
// Threads: main thread only (the pitch cache drives it); no lock.
class VibratoAnalysis {
public:
    // Pitch steps of this many cents or more break the sliding mean.
    static constexpr double kJumpLimitCents = 800.0;

    // Without settings (or with a rate of 0) the parameters stay 0 until setUp.
    explicit VibratoAnalysis(const Options::VibratoDisplaySettings* settings = nullptr, double rate = 0.0);

    // Unless force is set, does nothing when the rate and the four detection settings are unchanged;
    // otherwise takes them and resets, keeping the window length.
    void setUp(const Options::VibratoDisplaySettings& settings, bool force, double rate);
    void reset();
    // Drops the incremental context and the sliding window; the mean values before n count as done.
    void resize(int32_t n);
    // Zeroes the mean curve over slices lying inside it.
    void clearMean(const FrameRange& slices);
    // Full analysis of the first count slices.
    void analyze(const PitchTrack& track, int32_t count);
    // Incremental analysis up to count slices, continuing from start (0 starts afresh).
    void analyzeFrom(const PitchTrack& track, int32_t count, int32_t start);

    // Mean pitch per slice, 0 where no mean exists.
    const std::vector<float>& meanPitch() const { return m_mean; }
    // Pitch minus mean per slice.
    const std::vector<float>& deviation() const { return m_deviation; }
    // Accepted mean crossings, in slices.
    const std::vector<double>& crossings() const { return m_crossings; }
    // Cycles: position (slices), rate (Hz), extent (cents); rate and extent 0 mark a break.
    const std::vector<double>& cyclePositions() const { return m_cyclePositions; }
    const std::vector<double>& cycleRates() const { return m_cycleRates; }
    const std::vector<double>& cycleExtents() const { return m_cycleExtents; }
    int32_t windowLength() const { return m_window; }
    int32_t count() const { return m_count; }

private:
    // Where the walk over a track stands.
    struct Context {
        int32_t lastProcessed = -1;
        int32_t crossingCount = 0;
        int32_t deviationIndex = 0;
        int state = 0; // 0 none, 1 below the mean, 2 above
        int32_t extremePitchSlice = 0;
        double extremePitch = 0.0;
        int32_t next = 0;
    };

    void takeParameters(const Options::VibratoDisplaySettings& settings, double rate);
    void resetCycleMemory();
    void startAfresh(int32_t count);
    void emptyRing();
    // Sliding mean over slices [start, count) of the track.
    void feedMean(const PitchTrack& track, int32_t start, int32_t count);
    // Steps 2 to 4 of an analysis: mean from start, deviation, state machine.
    void run(const PitchTrack& track, int32_t start);
    void step(const PitchTrack& track, int32_t i);
    void evaluateCrossing(const PitchTrack& track, int32_t i);
    void appendBreak(double position);

    double m_meanInterval = 0.0;
    double m_peakThreshold = 0.0;
    double m_minimumPeriod = 0.0;
    double m_maxRate = 0.0;
    double m_maxMeanStep = 0.0;
    double m_rate = 0.0;
    int32_t m_count = 0;

    // Sliding mean.
    int32_t m_window = 1;
    int32_t m_filled = 0;
    int32_t m_writeIndex = 0;
    double m_sum = 0.0;
    std::vector<double> m_ring = std::vector<double>(1, 0.0);
    int32_t m_delay = 0;
    std::vector<float> m_mean;
    int32_t m_meanNext = 0;

    std::vector<float> m_deviation;
    double m_c1 = 0.0;
    double m_c2 = 0.0;
    // Extreme pitch of the half closed at the last accepted crossing, 0 for none.
    double m_lastValue = 0.0;
    std::vector<double> m_crossings;
    std::vector<double> m_cyclePositions;
    std::vector<double> m_cycleRates;
    std::vector<double> m_cycleExtents;
    std::optional<Context> m_context;
};
