#pragma once

#include "Analysis/Spectrum/RunningSpectrumAverage.h"
#include "Analysis/Pitch/SliceCalculatorCenterAligned.h"
#include "Analysis/Pitch/SliceFrameCalculator.h"
#include "Core/Frames/FrameRange.h"

#include <atomic>
#include <cstdint>
#include <vector>

class DirectPitchFinder;
class FileSegmentBoundaries;
class FrequencyAnalyzer;
class PitchDataSource;
class WaveViewModelDataSource;
struct PitchRecord;

// Spectrum columns of one audio stream on a fixed grid (column c at frame c * hop), and their
// average over a moving column range, updated incrementally: the long-term average spectrum of a
// selection or of the stretch before a cursor, with the mean pitch of its voiced columns and its
// largest sample peak.
//
// Threads: driven by one thread at a time, the owner's analysis thread, which holds the analyzer's
// Analyzer mutex around each request; isReady() may be read from any thread. Nothing passed in is
// owned: the data source, analyzer, pitch sources, boundaries, abort hook and output vector must
// outlive their use here.
class FreqViewModelLTAS {
public:
    // Asked before every column whether the work is to stop (true: stop).
    class AbortHook {
    public:
        virtual ~AbortHook() = default;
        virtual bool shouldAbort() = 0;
    };

    explicit FreqViewModelLTAS(AbortHook* abortHook = nullptr);
    ~FreqViewModelLTAS();
    FreqViewModelLTAS(const FreqViewModelLTAS&) = delete;
    FreqViewModelLTAS& operator=(const FreqViewModelLTAS&) = delete;

    // The analyzer's window should be `window` frames: it computes each column. The hop becomes
    // window / 2 (at least 1).
    void init(WaveViewModelDataSource* source, FrequencyAnalyzer* analyzer, PitchDataSource* pitchTrack,
        int32_t window, bool normaliseToPeak, bool endAligned, bool analyzerDecibels);
    void setSegmentBoundaries(const FileSegmentBoundaries* cuts) { m_cuts = cuts; }
    void setPitchAnalyzer(DirectPitchFinder* pitchAnalyzer) { m_pitchAnalyzer = pitchAnalyzer; }
    // Returns false when unchanged; otherwise empties the average.
    bool setFramesPerSlice(int32_t hop);
    // The destination of every spectrum and of the average; resized to the number of bins.
    void setResultIntensity(std::vector<float>& output);
    // Empties the average; the next request rebuilds it from nothing.
    void clear();

    // The power spectrum of one grid column in the output, or null when the abort hook stops the
    // work or there is no output.
    const float* getSpectrumSlice(int32_t column, double* pitch, float* peak);
    // The dB spectrum of the one window that ends at position (at most the data length).
    void commitSingleSpectrum(int32_t position, int32_t dataLength, PitchRecord* pitch);
    // The average over the grid columns of frames; without incremental the sums are rebuilt.
    void commitChanges(const FrameRange& frames, int32_t dataLength, bool incremental);
    void commitLTAS(int32_t end, int32_t dataLength, int32_t span);
    // Power to dB in place through the analyzer, when the analyzer-decibels flag is set.
    void finalizeLogPowerSpectrum(double* spectrum, int32_t length) const;

    bool isReady() const { return m_ready.load(std::memory_order_acquire); }
    double value() const { return m_value; }
    float peak() const { return m_peak; }
    const FrameRange& sampleSpan() const { return m_sampleSpan; }
    int32_t window() const { return m_window; }
    int32_t hop() const { return m_hop; }
    int32_t bins() const { return m_bins; }
    const RunningSpectrumAverage& average() const { return m_average; }

private:
    void setReady(bool ready) { m_ready.store(ready, std::memory_order_release); }
    // Reads the window starting at start into m_samples, silences it beyond a cut and returns its
    // largest absolute sample.
    float readWindow(int32_t start);
    FrameRange columnsOf(const FrameRange& frames, int32_t dataLength, bool openEnd) const;
    FrameRange framesOf(const FrameRange& columns) const;

    WaveViewModelDataSource* m_source = nullptr;
    const FileSegmentBoundaries* m_cuts = nullptr;
    FrequencyAnalyzer* m_analyzer = nullptr;
    PitchDataSource* m_pitchTrack = nullptr;
    DirectPitchFinder* m_pitchAnalyzer = nullptr;
    double m_value = 0.0;
    float m_peak = 0.0f;
    AbortHook* m_abortHook;
    std::atomic<bool> m_ready { false };
    int32_t m_window = 0;
    int32_t m_hop = 0;
    int32_t m_bins = 0;
    bool m_normaliseToPeak = false;
    bool m_analyzerDecibels = true;
    bool m_endAligned = true;
    SliceFrameCalculator m_endAlignedGrid;
    SliceCalculatorCenterAligned m_centredGrid;
    FrameRange m_sampleSpan;
    // The data length the sums were computed with: windows that reached past it read silence.
    int32_t m_summedDataLength = 0;
    std::vector<float> m_samples;
    std::vector<float>* m_output = nullptr;
    RunningSpectrumAverage m_average;
};
