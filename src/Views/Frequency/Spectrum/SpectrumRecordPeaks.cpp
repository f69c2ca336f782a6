/*
 * Answers peak searches over one record's spectrum or smoothed curve. The constructor builds the
 * bin table and, given an axis, the row table; findPeak then searches by display row when there
 * are rows and by bin otherwise.
 */
#include "Views/Frequency/Spectrum/SpectrumRecordPeaks.h"

#include "Analysis/Spectrum/SpectrumPeakPicking.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Views/Frequency/Spectrum/SpectrumRecord.h"

#include <cmath>

SpectrumRecordPeaks::SpectrumRecordPeaks(
    const SpectrumRecord& record, double sampleRate, const LinLogConverter* axis)
    : m_record(record)
    , m_axis(axis)
{
    // A record holds one value per bin, half the transform's points.
    const auto bins = static_cast<int32_t>(record.spectrum().size());
    m_bins.initializeFrequencyTable(sampleRate, 2 * bins);
    if (m_axis) {
        const auto rows = static_cast<int32_t>(std::lround(m_axis->endPixel() - m_axis->firstPixel()));
        m_rows.setUp(bins, rows, m_bins.binWidth, *m_axis);
    }
}

const std::vector<float>& SpectrumRecordPeaks::values(Curve curve) const
{
    return curve == SmoothedSpectrum ? m_record.smoothedSpectrum : m_record.spectrum();
}

bool SpectrumRecordPeaks::hasValidData() const
{
    return !m_record.spectrum().empty() && m_bins.binWidth > 0.0;
}

bool SpectrumRecordPeaks::bufferHasLevels() const
{
    return m_record.lowestValue != m_record.highestValue && !m_record.buffer.firstRange.isEmpty();
}

bool SpectrumRecordPeaks::findPeak(
    Curve curve, bool interpolate, double& frequency, double& amplitude, double& position) const
{
    const std::vector<float>& data = values(curve);
    // The tables fit the spectrum's size, so a smoothed curve of another length, such as an empty
    // one, is refused. The negated comparison also refuses a NaN frequency.
    if (!hasValidData() || data.size() != m_record.spectrum().size() || !(frequency > 0.0))
        return false;
    // Rounds to the nearest bin and checks the range while still a double, so a huge frequency
    // never reaches the cast to int32_t.
    const double scaled = std::floor(frequency * m_bins.pointsPerHz + 0.5);
    if (scaled >= static_cast<double>(data.size()))
        return false;
    const SpectrumView view { data.data(), static_cast<int32_t>(data.size()), &m_bins, m_axis };
    if (m_axis && m_rows.displayRowCount() > 0) {
        float value = 0.0f;
        position = snapHoverToPeak(view, m_rows, frequency, interpolate, value);
        amplitude = value;
        return true;
    }
    // The bin search writes to locals, so a failure leaves the caller's frequency, amplitude and
    // position as they were.
    int32_t peakBin = 0;
    double binFrequency = 0.0;
    float peakFrequency = 0.0f;
    float peakValue = 0.0f;
    if (interpolate) {
        if (!snapToNearestPeakInterpolated(
                view, static_cast<int32_t>(scaled), peakBin, binFrequency, peakFrequency, peakValue))
            return false;
        frequency = peakFrequency;
        amplitude = peakValue;
    } else {
        if (!snapToNearestPeak(view, static_cast<int32_t>(scaled), peakBin, binFrequency))
            return false;
        frequency = binFrequency;
        amplitude = data[static_cast<std::size_t>(peakBin)];
    }
    // An axis without rows also gets here, which is why the pixel is worked out from the frequency
    // found.
    position = m_axis ? axisPosition(*m_axis, frequency) : peakBin;
    return true;
}
