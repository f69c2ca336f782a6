/*
 * Computes the spectrum of the audio that leads up to a cursor frame, from one window or as the
 * mean of several, and hands it to a reader without copying. compute fills the write record under
 * the analyzer's mutex, publish swaps that record with the ready one, and acquireLatest swaps the
 * ready one with the record being read. configure has to come first, as it takes the window and
 * bin sizes from the analyzer, and again whenever those change.
 */
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"

#include "Analysis/Pitch/PitchDataSource.h"
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Rhi/Base/RhiRenderLock.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

CursorSpectrumModel::CursorSpectrumModel(FrequencyAnalyzer& analyzer)
    : m_analyzer(analyzer)
{
}

// Holds the analyzer's mutex throughout, as compute does, so no spectrum is computed with
// half-changed sizes. The second source is left as it was.
void CursorSpectrumModel::configure(const WaveViewModelDataSource* source, int windowsPerSecond, bool smoothing,
    double averageSeconds, double smoothingHz)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_primary = source;
    m_windowLength = m_analyzer.framesPerUpdate();
    m_binCount = m_analyzer.numberOfPoints() / 2;
    const double rate = m_analyzer.sampleRate();
    // An average covers at least one whole window, however short the time asked for.
    m_averageLength = std::max<int32_t>(m_windowLength, static_cast<int32_t>(std::lround(averageSeconds * rate)));
    m_averageStep = std::max(1, m_windowLength / 2);
    // The requested rate can only shorten the half-window step. At 48000 frames per second with a
    // window of 4096, 50 windows per second give a step of 960, while 10 would give 4800 and are
    // held at 2048.
    if (windowsPerSecond >= 1)
        m_averageStep = std::max<int32_t>(
            1, std::min<int32_t>(m_windowLength / 2, static_cast<int32_t>(std::lround(rate / windowsPerSecond))));
    {
        // The record lock is taken inside the analyzer's mutex; code that holds the record lock
        // must not then wait for the analyzer, or the two could deadlock.
        QMutexLocker records(&m_recordLock);
        for (SpectrumRecord& record : m_records) {
            record = SpectrumRecord();
            record.buffer.values.assign(static_cast<std::size_t>(m_binCount), 0.0f);
        }
        // Drops a published spectrum not yet picked up, so the reader sees zeros until the next
        // publish.
        m_fresh = false;
    }
    m_written = false;

    m_smoothingOn = smoothing;
    m_radius = Options::SmoothingRadius { false, m_radius.percentOfPitch, smoothingHz };
    if (smoothing)
        setKernelWidth(smoothingHz);
    ++m_setupCount;
}

// Converts a width in hertz to a Gaussian sigma in bins. With 4096 points at 48000 Hz, 30 Hz is
// 2.56 bins, and three sigmas either side give a length of 2 * 8 + 1 = 17. The length is odd so
// that the kernel has a centre bin. A rate of 0 falls back to the smallest sigma, 0.2.
void CursorSpectrumModel::setKernelWidth(double hz)
{
    const double rate = m_analyzer.sampleRate();
    const double binsPerHz = rate > 0.0 ? m_analyzer.numberOfPoints() / rate : 0.0;
    const double sigma = std::max(0.2, hz * binsPerHz);
    const auto length = static_cast<std::size_t>(2 * std::ceil(3.0 * sigma) + 1) | 1u;
    if (sigma != m_smoothing.sigma() || length != m_smoothing.length())
        m_smoothing.generateGaussianKernel(sigma, length);
}

// A relative radius sets no kernel here, because its width depends on the pitch that compute
// finds. Spectra already computed are not filtered again; the change shows from the next compute.
void CursorSpectrumModel::setSmoothing(bool on, const Options::SmoothingRadius& radius)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_smoothingOn = on;
    m_radius = radius;
    if (on && !radius.relative)
        setKernelWidth(radius.hz);
}

void CursorSpectrumModel::setPitchSource(const PitchDataSource* pitch)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_pitch = pitch;
}

void CursorSpectrumModel::setSources(const WaveViewModelDataSource* primary, const WaveViewModelDataSource* second)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_primary = primary;
    m_second = second;
    // A spectrum computed from the previous sources no longer counts as ready.
    m_written = false;
}

// Fills power for one window from start and returns the largest absolute sample. It uses the
// shared m_samples buffer, so the caller must hold the analyzer's mutex.
float CursorSpectrumModel::windowPower(const WaveViewModelDataSource& source, int32_t start, std::vector<float>& power)
{
    m_samples.resize(static_cast<std::size_t>(m_windowLength));
    source.read(m_samples.data(), start, m_windowLength, true, false);
    power.resize(static_cast<std::size_t>(m_binCount));
    m_analyzer.calculateRMSSpectrum(m_samples.data(), power.data());
    float peak = 0.0f;
    for (float s : m_samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float CursorSpectrumModel::computeInto(
    const WaveViewModelDataSource& source, int32_t first, int32_t end, bool average, std::vector<float>& out)
{
    out.resize(static_cast<std::size_t>(m_binCount));
    float peak = 0.0f;
    if (!average) {
        peak = windowPower(source, end - m_windowLength, out);
    } else {
        m_sum.assign(static_cast<std::size_t>(m_binCount), 0.0f);
        int windows = 0;
        // Only windows that end by end are counted. A stretch of 2000 frames with a window of 1000
        // and a step of 500 gives starts at 0, 500 and 1000 from first, so three windows.
        for (int32_t start = first; start + m_windowLength <= end; start += m_averageStep) {
            peak = std::max(peak, windowPower(source, start, m_power));
            for (std::size_t b = 0; b < m_sum.size(); ++b)
                m_sum[b] += m_power[b];
            ++windows;
        }
        // A stretch too short for one window uses the single window ending at end, which also
        // keeps the division below from dividing by 0.
        if (windows == 0)
            peak = windowPower(source, end - m_windowLength, m_sum), windows = 1;
        for (std::size_t b = 0; b < out.size(); ++b)
            out[b] = m_sum[b] / static_cast<float>(windows);
    }
    // Runs after the averaging, so the mean is of power values rather than of logarithms.
    m_analyzer.finalizeLogPowerSpectrum(out.data(), m_binCount, false);
    return peak;
}

void CursorSpectrumModel::compute(int32_t cursorFrame, int32_t dataEnd, bool average)
{
    QMutexLocker lock(&m_analyzer.mutex());
    SpectrumRecord& record = m_records[static_cast<std::size_t>(m_writeIndex)];
    // Cleared before the early return, so a call that computes nothing leaves nothing marked as
    // ready.
    m_written = false;
    if (!m_primary || m_binCount <= 0 || m_windowLength <= 0)
        return;
    // A single window is pulled back to the data end: with a window of 4096, a cursor at 10000 and
    // data ending at 9000, it covers [4904, 9000).
    const int32_t end = average ? cursorFrame : std::min(cursorFrame, dataEnd);
    const int32_t first = average ? cursorFrame - m_averageLength : end - m_windowLength;
    record.peakAmplitude = computeInto(*m_primary, first, end, average, record.buffer.values);
    if (m_second)
        computeInto(*m_second, first, end, average, record.secondSpectrum);
    else
        record.secondSpectrum.clear();
    record.buffer.firstRange = FrameRange(first, end);
    record.buffer.secondRange = FrameRange(first, end);
    // The fundamental of the window is the document's pitch track in its middle; an average over
    // a stretch of time has none.
    const double pitch = m_pitch ? std::max(0.0, m_pitch->pitchAtFrame(first + (end - first) / 2)) : 0.0;
    record.fundamental = average ? 0.0 : pitch;
    // Relative smoothing still gets the pitch at the middle of an averaged stretch, although the
    // record's fundamental is 0 then.
    finish(record, m_smoothingOn && m_radius.relative ? pitch : 0.0);
    m_written = true;
}

// Derives the extremes from the unsmoothed values and writes the smoothed curve to its own vector,
// leaving the raw spectrum intact.
void CursorSpectrumModel::finish(SpectrumRecord& record, double pitch)
{
    const std::vector<float>& values = record.buffer.values;
    if (!values.empty()) {
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // minmax_element gives the last largest; the first occurrence is wanted.
        const auto firstHigh = std::find(values.begin(), values.end(), *high);
        record.lowestValue = *low;
        record.highestValue = *high;
        record.lowestBin = static_cast<uint32_t>(low - values.begin());
        record.highestBin = static_cast<uint32_t>(firstHigh - values.begin());
    }
    if (m_smoothingOn) {
        // The kernel follows the pitch of this record, so it may be rebuilt on each compute;
        // setKernelWidth skips that when sigma and length are unchanged.
        if (m_radius.relative)
            setKernelWidth(m_radius.hzAt(pitch));
        m_smoothing.filter(values.data(), values.size(), record.smoothedSpectrum);
    }
    else
        record.smoothedSpectrum.clear();
}

bool CursorSpectrumModel::isWriteBufferReady() const
{
    return m_written;
}

// Computes one window into the write record only; the reader sees nothing of it until publish is
// called.
void CursorSpectrumModel::commitSpectrum(int32_t frame, int32_t dataLength, bool)
{
    compute(frame, dataLength, false);
}

// Takes the render update mutex before the record lock and moves the read index on; the reference
// returned by acquireLatest is not needed here.
void CursorSpectrumModel::acquireNewestSpectrum()
{
    QMutexLocker lock(&RhiRenderLock::instance().updateMutex());
    acquireLatest();
}

// Swaps indices only, so a ready record that nobody picked up becomes the next one to be
// overwritten and the reader gets just the newest. compute reads m_writeIndex outside this lock,
// so publish has to run between computes.
void CursorSpectrumModel::publish()
{
    QMutexLocker lock(&m_recordLock);
    std::swap(m_writeIndex, m_readyIndex);
    m_fresh = true;
    m_written = false;
}

// Without a newer spectrum the same record is returned again. The reference outlives the lock: its
// contents hold until a later acquire gives the record back to the writer's side or configure
// resets it.
const SpectrumRecord& CursorSpectrumModel::acquireLatest()
{
    QMutexLocker lock(&m_recordLock);
    if (m_fresh) {
        std::swap(m_readyIndex, m_readIndex);
        m_fresh = false;
    }
    return m_records[static_cast<std::size_t>(m_readIndex)];
}
