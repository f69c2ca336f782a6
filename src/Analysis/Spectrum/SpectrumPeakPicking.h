#pragma once

#include "Analysis/Spectrum/SpectrumView.h"

#include <cstdint>
#include <utility>
#include <vector>

class FrequencyBinMapping;
class LinLogConverter;

// Stateless peak searches over a magnitude spectrum (one value per bin). Callers pass spectra they
// own for the duration of the call, from any thread.

// (frequency in Hz, value).
using SpectrumPeak = std::pair<float, float>;

// Parabolic interpolation around bin when 1 <= bin < numBins - 2; otherwise the bin as it is.
SpectrumPeak interpolatePeak(const float* data, const FFTPointsBase& resolution, int32_t bin);

// Appends the peaks above threshold between bins from and to, in bin order, whose interpolated
// frequency lies in [minHz, maxHz]; stops at maxCount peaks when maxCount >= 1.
void collectPeaks(const float* data, const FFTPointsBase& resolution, int32_t from, int32_t to,
    std::vector<SpectrumPeak>& peaks, int32_t maxCount, float threshold, float minHz, float maxHz);

// All peaks as collectPeaks finds them, strongest first, cut to maxCount when maxCount >= 1.
void findStrongestPeaks(const float* data, const FFTPointsBase& resolution, int32_t from, int32_t to,
    int32_t maxCount, std::vector<SpectrumPeak>& peaks, float threshold, float minHz, float maxHz);

// The local maxima to the left and right of bin (both bin itself when it is a peak); false when
// the bin's value is not finite.
bool nearestPeaks(const SpectrumView& view, int32_t bin, int32_t& left, int32_t& right);

// The nearer of the two neighbouring peaks (on the axis when the view has one, else the stronger).
bool snapToNearestPeak(const SpectrumView& view, int32_t bin, int32_t& peakBin, double& frequency);
bool snapToNearestPeakInterpolated(const SpectrumView& view, int32_t bin, int32_t& peakBin, double& frequency,
    float& peakFrequency, float& peakValue);

// The strongest bin of the display row that frequency falls into. rowShift is -1 on a descending
// row table, else 0.
int32_t strongestBinInRow(const SpectrumView& view, const FrequencyBinMapping& mapping, double frequency,
    double& row, float& maxValue, int32_t& rowShift);

// The hover read-out: frequency becomes that of the strongest bin of its row, or of the peak next
// to it when interpolating; returns the read-out's position on the axis (or its row).
double snapHoverToPeak(const SpectrumView& view, const FrequencyBinMapping& mapping, double& frequency,
    bool interpolate, float& value);

// The axis position of a frequency, mirrored on an inverted axis; not rounded.
double axisPosition(const LinLogConverter& axis, double frequency);
