#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

class FreqViewModelLTAS;

// The running sums of the power spectra of a range of grid columns, with the mean pitch and the
// largest sample peak of the range. When the range moves, the columns that left are computed again
// and subtracted, those that entered are computed and added. Owned by its FreqViewModelLTAS and used
// on that object's thread only.
class RunningSpectrumAverage {
public:
    RunningSpectrumAverage(FreqViewModelLTAS* owner, int32_t bins, std::vector<float>* output);

    void setOutput(std::vector<float>* output) { m_output = output; }
    // Empties the sums and every range; the output (when there is one and the flag is set) is zeroed.
    void reset(int32_t bins, bool clearOutput);
    // Marks a change of the summed range to columns (nothing when it is the covered one).
    void setRange(const FrameRange& columns);
    // Forgets the sums, so that every column of columns is added next.
    void rebuild(const FrameRange& columns);
    // Both return false when a column could not be computed (the owner's pass was aborted); the sums
    // are then emptied, so that the next change rebuilds them, and the output keeps its last mean.
    bool removeLeaving();
    bool addEntering(bool normaliseToPeak);
    void finish(bool normaliseToPeak, bool writeOutput);

    uint32_t pending() const { return m_pending; }
    int32_t count() const { return m_count; }
    const FrameRange& covered() const { return m_covered; }
    const std::vector<double>& sums() const { return m_sums; }
    const std::vector<double>& mean() const { return m_mean; }
    double meanPitch() const { return m_meanPitch; }
    float maxPeak() const { return m_maxPeak; }

private:
    // Adds (sign +1) or subtracts (-1) one column's spectrum; false when it could not be computed.
    bool accumulate(int32_t column, double sign, double* pitch, float* peak);
    // After an aborted pass: the sums no longer match any range.
    void forgetSums();

    uint32_t m_pending = 0;
    FreqViewModelLTAS* m_owner;
    int32_t m_bins = 0;
    int32_t m_count = 0;
    std::vector<double> m_sums;
    std::vector<double> m_mean;
    std::vector<float>* m_output;
    std::vector<double> m_columnPitch;
    double m_meanPitch = 0.0;
    std::vector<float> m_columnPeak;
    float m_maxPeak = 0.0f;
    FrameRange m_covered;
    FrameRange m_requested;
    FrameRange m_leavingLeft;
    FrameRange m_leavingRight;
    FrameRange m_enteringLeft;
    FrameRange m_enteringRight;
};
