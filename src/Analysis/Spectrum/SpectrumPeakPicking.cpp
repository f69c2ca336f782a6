/*
 * Finds local maxima in a spectrum and refines them to positions between bins. For peak lists,
 * findStrongestPeaks lets collectPeaks gather all candidates, then sorts and cuts them. For the
 * hover read-out, snapHoverToPeak takes the strongest bin of the display row under the frequency
 * and, when interpolating, moves on to a neighbouring peak. Both paths refine through
 * interpolatePeak, and nothing is kept between calls.
 */
#include "Analysis/Spectrum/SpectrumPeakPicking.h"

#include "Analysis/Spectrum/FrequencyBinMapping.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <functional>

SpectrumPeak interpolatePeak(const float* data, const FFTPointsBase& resolution, int32_t bin)
{
    if (bin < 1 || bin >= resolution.numBins - 2)
        return { static_cast<float>(bin * resolution.binWidth), data[bin] };
    const double a = data[bin - 1];
    const double b = data[bin];
    const double c = data[bin + 1];
    // d is the curvature of the parabola through the three values. For 1, 4, 3 it is -4: the top
    // lies 0.25 bins to the right and is 4.125 high.
    const double d = a - 2.0 * b + c;
    double position = bin;
    double value = b;
    // Three values on a straight line have no vertex; the bin itself then stands.
    if (d != 0.0) {
        position = bin + (a - c) / (2.0 * d);
        value = b - (a - c) * (a - c) / (8.0 * d);
    }
    return { static_cast<float>(position * resolution.binWidth), static_cast<float>(value) };
}

// The search looks one bin ahead, so data[to] is read and to must be a valid index.
void collectPeaks(const float* data, const FFTPointsBase& resolution, int32_t from, int32_t to,
    std::vector<SpectrumPeak>& peaks, int32_t maxCount, float threshold, float minHz, float maxHz)
{
    int32_t i = from;
    while (i < to) {
        while (i < to && data[i] <= threshold)
            ++i;
        if (i >= to)
            return;
        // Equal values count as rising, so a plateau is reported at its last bin: 1, 3, 3, 2 peaks
        // at the second 3.
        while (i < to && data[i + 1] >= data[i])
            ++i;
        const SpectrumPeak peak = interpolatePeak(data, resolution, i);
        if (peak.first >= minHz && peak.first <= maxHz)
            peaks.push_back(peak);
        // Entries that the vector held before the call count towards the limit.
        if (maxCount >= 1 && static_cast<int32_t>(peaks.size()) >= maxCount)
            return;
        while (i < to && data[i + 1] <= data[i] && data[i + 1] > threshold)
            ++i;
        // The descent stops above the threshold when the next bin is at or below it. Without this
        // step the same peak would be found again without end.
        ++i;
    }
}

void findStrongestPeaks(const float* data, const FFTPointsBase& resolution, int32_t from, int32_t to,
    int32_t maxCount, std::vector<SpectrumPeak>& peaks, float threshold, float minHz, float maxHz)
{
    peaks.clear();
    // No limit is passed here: stopping early would keep the lowest peaks in frequency, not the
    // strongest.
    collectPeaks(data, resolution, from, to, peaks, 0, threshold, minHz, maxHz);
    std::sort(peaks.begin(), peaks.end(),
        [](const SpectrumPeak& x, const SpectrumPeak& y) { return x.second > y.second; });
    if (maxCount >= 1 && static_cast<int32_t>(peaks.size()) > maxCount)
        peaks.resize(static_cast<std::size_t>(maxCount));
}

bool nearestPeaks(const SpectrumView& view, int32_t bin, int32_t& left, int32_t& right)
{
    const float* d = view.data;
    const int32_t last = view.count - 1;
    if (bin < 0 || bin > last)
        return false;
    const float v = d[bin];
    if (!std::isfinite(v))
        return false;
    int32_t lo = bin;
    while (lo > 0 && d[lo - 1] == v)
        --lo;
    int32_t hi = bin;
    while (hi < last && d[hi + 1] == v)
        ++hi;
    // A flat top counts as one peak if both sides are strictly lower. A top that touches either
    // end of the data does not.
    if (lo > 0 && hi < last && d[lo - 1] < v && d[hi + 1] < v) {
        left = right = bin;
        return true;
    }
    // Leftwards, go down to the valley first, then up the next slope. In 1, 5, 2, 3, 4, 9, 1 from
    // bin 4 this gives left 1, and the mirrored walk gives right 5. A walk that meets no rise ends
    // on the edge bin.
    int32_t j = bin;
    if (j > 0) {
        if (d[j - 1] <= v) {
            while (j > 0 && d[j - 1] <= d[j])
                --j;
        }
        while (j > 0 && d[j - 1] >= d[j])
            --j;
    }
    left = j;
    j = bin;
    while (j < last && d[j + 1] <= d[j])
        ++j;
    if (j < last) {
        while (j < last && d[j + 1] >= d[j])
            ++j;
    }
    right = j;
    return true;
}

double axisPosition(const LinLogConverter& axis, double frequency)
{
    const double pixel = axis.frequencyToPixel(frequency);
    // With first pixel 0 and end pixel 100, pixel 30 becomes 69.
    return axis.isInverted() ? axis.firstPixel() + (axis.endPixel() - 1.0 - pixel) : pixel;
}

bool snapToNearestPeak(const SpectrumView& view, int32_t bin, int32_t& peakBin, double& frequency)
{
    int32_t left = 0;
    int32_t right = 0;
    if (!nearestPeaks(view, bin, left, right))
        return false;
    const double hzPerBin = view.resolution->binWidth;
    if (left == right) {
        peakBin = left;
    } else if (view.axis) {
        // Distances are compared in pixels, since the peak nearer in Hz need not be nearer on a
        // partly logarithmic axis. A tie goes to the right.
        const double here = axisPosition(*view.axis, bin * hzPerBin);
        const double toLeft = std::abs(axisPosition(*view.axis, left * hzPerBin) - here);
        const double toRight = std::abs(axisPosition(*view.axis, right * hzPerBin) - here);
        peakBin = toLeft < toRight ? left : right;
    } else {
        peakBin = view.data[left] > view.data[right] ? left : right;
    }
    frequency = peakBin * hzPerBin;
    return true;
}

bool snapToNearestPeakInterpolated(const SpectrumView& view, int32_t bin, int32_t& peakBin, double& frequency,
    float& peakFrequency, float& peakValue)
{
    if (!snapToNearestPeak(view, bin, peakBin, frequency))
        return false;
    const SpectrumPeak peak = interpolatePeak(view.data, *view.resolution, peakBin);
    peakFrequency = peak.first;
    peakValue = peak.second;
    return true;
}

int32_t strongestBinInRow(const SpectrumView& view, const FrequencyBinMapping& mapping, double frequency,
    double& row, float& maxValue, int32_t& rowShift)
{
    const std::vector<int32_t>& rows = mapping.binRows();
    const int32_t bins = std::min<int32_t>(view.resolution->numBins, static_cast<int32_t>(rows.size()));
    // With no bins, row, maxValue and rowShift keep the caller's values.
    if (bins < 1)
        return 0;
    // Rounds to the nearest bin: 47 Hz at 0.1 points per Hz gives 5. The cap is applied before the
    // cast, so a huge frequency cannot overflow the integer.
    const double scaled = std::floor(std::max(frequency * view.resolution->pointsPerHz, 0.0) + 0.5);
    const auto k = static_cast<int32_t>(std::min<double>(bins - 1, scaled));
    const int32_t r = rows[static_cast<std::size_t>(k)];
    row = r;
    const auto begin = rows.begin();
    const auto end = rows.begin() + bins;
    std::pair<std::vector<int32_t>::const_iterator, std::vector<int32_t>::const_iterator> range;
    // The binary search needs the comparison that matches the table's sort order.
    if (mapping.isDescending()) {
        rowShift = -1;
        range = std::equal_range(begin, end, r, std::greater<int32_t>());
    } else {
        rowShift = 0;
        range = std::equal_range(begin, end, r);
    }
    const auto lo = static_cast<int32_t>(range.first - begin);
    const auto hi = static_cast<int32_t>(range.second - begin);
    if (hi <= lo)
        return lo;
    float value = 0.0f;
    std::size_t index = 0;
    Accelerate::maxvi(view.data + lo, static_cast<std::size_t>(hi - lo), value, index);
    maxValue = value;
    return lo + static_cast<int32_t>(index);
}

double snapHoverToPeak(const SpectrumView& view, const FrequencyBinMapping& mapping, double& frequency,
    bool interpolate, float& value)
{
    double row = 0.0;
    int32_t shift = 0;
    const int32_t bin = strongestBinInRow(view, mapping, frequency, row, value, shift);
    int32_t peakBin = 0;
    double peakFrequency = 0.0;
    float interpolatedFrequency = 0.0f;
    float interpolatedValue = 0.0f;
    // If no peak can be found, the strongest bin is used, and value already holds its level.
    if (interpolate
        && snapToNearestPeakInterpolated(
            view, bin, peakBin, peakFrequency, interpolatedFrequency, interpolatedValue)) {
        frequency = interpolatedFrequency;
        value = interpolatedValue;
    } else {
        frequency = bin * view.resolution->binWidth;
    }
    if (view.axis)
        return axisPosition(*view.axis, frequency);
    return std::max(row, 0.0) + shift;
}
