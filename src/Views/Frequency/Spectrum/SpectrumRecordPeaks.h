#pragma once

#include "Analysis/Fft/FFTPointsBase.h"
#include "Analysis/Spectrum/FrequencyBinMapping.h"
#include "Settings/Analyzer/AnalyzerSpectrumModel.h"

#include <vector>

class LinLogConverter;
struct SpectrumRecord;

// One computed spectrum as the display modes search it for peaks: the spectrum and the smoothed
// curve of a record over the bins of its transform. With a frequency axis the peak map is the
// display-row table of the bins on that axis: a search takes the strongest bin of the row the
// frequency falls into and, interpolating, the peak nearest to it on the axis; positions are axis
// pixels. Without an axis the search starts from the frequency's own bin, takes the stronger of
// the two peaks beside it, and positions are bins.
// Threads: the caller's; the record and the axis are not owned and must not change while it is
// asked.
class SpectrumRecordPeaks : public AnalyzerSpectrumModel {
public:
    SpectrumRecordPeaks(const SpectrumRecord& record, double sampleRate, const LinLogConverter* axis);

    bool hasValidData() const override;
    std::size_t curveLength(Curve curve) const override { return values(curve).size(); }
    bool bufferHasLevels() const override;
    // The bins map to frequencies whenever there is a spectrum.
    bool hasPeakMap() const override { return hasValidData(); }
    std::size_t peakMapLength() const override { return curveLength(Spectrum); }
    bool findPeak(
        Curve curve, bool interpolate, double& frequency, double& amplitude, double& position) const override;

private:
    const std::vector<float>& values(Curve curve) const;

    const SpectrumRecord& m_record;
    FFTPointsBase m_bins;
    const LinLogConverter* m_axis;
    // The display row of each bin on the axis; empty without an axis.
    FrequencyBinMapping m_rows;
};
