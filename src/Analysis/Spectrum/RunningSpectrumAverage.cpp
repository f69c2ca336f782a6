/*
 * Keeps per-bin sums of column spectra, so that a small move of the averaged range needs only the
 * columns that left or entered. setRange plans the change, removeLeaving subtracts, then
 * addEntering adds, marks the range as covered and has finish turn the sums into the mean, the
 * mean pitch and the peak. The calls must come in that order. A column that cannot be computed
 * empties the sums, as a half-applied change would match no range.
 */
#include "Analysis/Spectrum/RunningSpectrumAverage.h"

#include "Analysis/Spectrum/FreqViewModelLTAS.h"

#include <algorithm>

namespace {

FrameRange ascending(const FrameRange& range)
{
    return { std::min(range.start, range.end), std::max(range.start, range.end) };
}

bool overlap(const FrameRange& a, const FrameRange& b)
{
    // Ranges are half-open, so ranges that only touch do not overlap: [0, 10) and [10, 20) compare
    // 10 < 10.
    return std::max(a.start, b.start) < std::min(a.end, b.end);
}

int32_t lengthOf(const FrameRange& range)
{
    // A negative length would become a huge count once cast to std::size_t.
    return std::max(range.length(), 0);
}

} // namespace

RunningSpectrumAverage::RunningSpectrumAverage(
    FreqViewModelLTAS* owner, int32_t bins, std::vector<float>* output)
    : m_owner(owner)
    , m_output(output)
{
    reset(bins, true);
}

void RunningSpectrumAverage::reset(int32_t bins, bool clearOutput)
{
    m_bins = std::max(bins, 0);
    m_count = 0;
    m_sums.assign(static_cast<std::size_t>(m_bins), 0.0);
    m_mean.assign(static_cast<std::size_t>(m_bins), 0.0);
    if (m_output && clearOutput)
        m_output->assign(static_cast<std::size_t>(m_bins), 0.0f);
    m_pending = 0;
    m_covered = m_requested = m_leavingLeft = m_leavingRight = m_enteringLeft = m_enteringRight
        = FrameRange();
    m_columnPitch.clear();
    m_columnPeak.clear();
    m_meanPitch = 0.0;
    m_maxPeak = 0.0f;
}

void RunningSpectrumAverage::setRange(const FrameRange& columns)
{
    if (columns == m_covered)
        return;
    m_requested = ascending(columns);
    ++m_pending;
    FrameRange common;
    m_requested.subtract(m_covered, common, m_leavingLeft, m_leavingRight, true);
    const int32_t leaving = lengthOf(m_leavingLeft) + lengthOf(m_leavingRight);
    // The sums are updated in place only if the ranges overlap and fewer columns leave than the
    // new range holds. Going from [0, 100) to [60, 90) drops 60 + 10 columns for a range of 30, so
    // it is rebuilt.
    if (overlap(m_covered, m_requested) && m_leavingLeft.start >= 0 && m_leavingRight.start >= 0
        && leaving < m_requested.length()) {
        m_covered.subtract(m_requested, common, m_enteringLeft, m_enteringRight, true);
        const auto dropBack = static_cast<std::ptrdiff_t>(lengthOf(m_leavingRight));
        const auto dropFront = static_cast<std::ptrdiff_t>(lengthOf(m_leavingLeft));
        // The per-column vectors are shifted to line up with m_requested; the counts assume one
        // entry per covered column. From [0, 100) to [10, 110), ten entries go from the front and
        // ten zeros join the back, which addEntering fills in.
        m_columnPitch.erase(m_columnPitch.end() - dropBack, m_columnPitch.end());
        m_columnPeak.erase(m_columnPeak.end() - dropBack, m_columnPeak.end());
        m_columnPitch.erase(m_columnPitch.begin(), m_columnPitch.begin() + dropFront);
        m_columnPeak.erase(m_columnPeak.begin(), m_columnPeak.begin() + dropFront);
        m_columnPitch.insert(m_columnPitch.begin(), static_cast<std::size_t>(lengthOf(m_enteringLeft)), 0.0);
        m_columnPeak.insert(m_columnPeak.begin(), static_cast<std::size_t>(lengthOf(m_enteringLeft)), 0.0f);
        m_columnPitch.insert(m_columnPitch.end(), static_cast<std::size_t>(lengthOf(m_enteringRight)), 0.0);
        m_columnPeak.insert(m_columnPeak.end(), static_cast<std::size_t>(lengthOf(m_enteringRight)), 0.0f);
        return;
    }
    rebuild(columns);
}

void RunningSpectrumAverage::rebuild(const FrameRange& columns)
{
    reset(m_bins, true);
    m_pending = 1;
    // The whole range counts as entering on the left, and reset has emptied the leaving parts, so
    // removeLeaving finds nothing to subtract.
    m_requested = m_enteringLeft = ascending(columns);
    m_columnPitch.assign(static_cast<std::size_t>(lengthOf(m_requested)), 0.0);
    m_columnPeak.assign(static_cast<std::size_t>(lengthOf(m_requested)), 0.0f);
}

bool RunningSpectrumAverage::accumulate(int32_t column, double sign, double* pitch, float* peak)
{
    // The slice is fetched before any sum changes, so a failed column leaves sums and count as
    // they were.
    const float* spectrum = m_owner->getSpectrumSlice(column, pitch, peak);
    if (!spectrum)
        return false;
    for (int32_t i = 0; i < m_bins; ++i) {
        // Rounding alone may leave a sum a hair below zero once its columns are gone.
        m_sums[i] = std::max(m_sums[i] + sign * static_cast<double>(spectrum[i]), 0.0);
    }
    m_count += sign > 0.0 ? 1 : -1;
    return true;
}

void RunningSpectrumAverage::forgetSums()
{
    // This also clears m_pending, so an addEntering called after a failed removeLeaving returns
    // true at once without adding anything.
    reset(m_bins, false);
}

bool RunningSpectrumAverage::removeLeaving()
{
    // Runs once per planned change: the leaving ranges stay set afterwards, and a second call
    // would subtract the same columns again.
    for (const FrameRange& part : { m_leavingLeft, m_leavingRight }) {
        for (int32_t c = part.start; c < part.end; ++c) {
            if (!accumulate(c, -1.0, nullptr, nullptr)) {
                forgetSums();
                return false;
            }
        }
    }
    return true;
}

bool RunningSpectrumAverage::addEntering(bool normaliseToPeak)
{
    if (m_pending == 0)
        return true;
    --m_pending;
    for (const FrameRange& part : { m_enteringLeft, m_enteringRight }) {
        for (int32_t c = part.start; c < part.end; ++c) {
            const auto index = static_cast<std::size_t>(c - m_requested.start);
            if (!accumulate(c, 1.0, &m_columnPitch[index], &m_columnPeak[index])) {
                forgetSums();
                return false;
            }
        }
    }
    // Set only after every entering column is in, so that m_covered never names a range the sums
    // lack.
    m_covered = m_requested;
    finish(normaliseToPeak, true);
    return true;
}

void RunningSpectrumAverage::finish(bool normaliseToPeak, bool writeOutput)
{
    m_meanPitch = 0.0;
    if (m_count == 0) {
        std::fill(m_mean.begin(), m_mean.end(), 0.0);
        if (m_output)
            std::fill(m_output->begin(), m_output->end(), 0.0f);
        return;
    }
    const double inverse = 1.0 / m_count;
    for (int32_t i = 0; i < m_bins; ++i)
        m_mean[i] = m_sums[i] * inverse;
    // The owner works on m_mean, which leaves m_sums as plain sums that later columns can still be
    // added to or taken from.
    m_owner->finalizeLogPowerSpectrum(m_mean.data(), m_bins);
    if (normaliseToPeak && !m_mean.empty()) {
        const double top = *std::max_element(m_mean.begin(), m_mean.end());
        // Shifts the largest value to 0: with a top of -20, a bin at -50 becomes -30. A top of
        // -150 or less is left unshifted.
        if (top > -150.0)
            for (double& v : m_mean)
                v -= top;
    }
    if (writeOutput && m_output) {
        m_output->resize(static_cast<std::size_t>(m_bins));
        std::transform(
            m_mean.begin(), m_mean.end(), m_output->begin(), [](double v) { return static_cast<float>(v); });
    }
    double pitchSum = 0.0;
    int voiced = 0;
    for (double p : m_columnPitch) {
        // Columns without a positive pitch are left out of the mean: 100, 0 and 200 give 150, not
        // 100.
        if (p > 0.0) {
            pitchSum += p;
            ++voiced;
        }
    }
    m_meanPitch = voiced > 0 ? pitchSum / voiced : 0.0;
    m_maxPeak = m_columnPeak.empty() ? 0.0f : *std::max_element(m_columnPeak.begin(), m_columnPeak.end());
}
