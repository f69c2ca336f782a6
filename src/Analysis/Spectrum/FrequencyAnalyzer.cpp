/*
 * Each block takes the same path: applyWindow writes the windowed samples to the head of a
 * zero-padded transform input, the converter's FFT turns that into power, and the natural log of
 * the power is scaled and shifted into dB or colour-map levels. One offset, logAddFactor, ties all
 * the dB outputs to full scale, so initialize must settle it before setColorMapRange or any dB
 * call. Until the converter has an FFT, the computing methods return without touching their
 * output. The transform input and the converter's spectrum buffer are shared scratch, overwritten
 * by later calls.
 */
#include "Analysis/Spectrum/FrequencyAnalyzer.h"

#include "Analysis/Spectrum/PeakAnalyzer.h"
#include "Analysis/Spectrum/PowerFloor.h"
#include "Core/Log/Logger.h"
#include "Core/Math/Sinusoid.h"
#include "Platform/Accelerate/VectorOps.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a natural log of power into dB: a power of 100 has ln 4.605, and 4.605 * 4.3429 = 20 dB.
constexpr float kDbPerNeperF = 4.3429446f; // 10 / ln 10
constexpr double kDbPerNeper = 10.0 / 2.302585092994046;

} // namespace

FrequencyAnalyzer::FrequencyAnalyzer() = default;

FrequencyAnalyzer::~FrequencyAnalyzer() = default;

void FrequencyAnalyzer::transform(const float* input, float* output, const TransformArgs& args)
{
    // The returned number of points is dropped here; a caller that needs it has to take it from
    // args' tables.
    calculateScaledCompressedPowerSpectrum(input, output, args);
}

// Folds two steps, ln power to dB and dB to level, into one scale and offset. With top 0 and range
// 100 the centre is -50, so -50 dB gives 0.5 and 0 dB gives 1. The current logAddFactor is baked
// into the offset, so a later change of the factor needs a new call. A range of 0 gives scale 0
// and the constant level 0.5 instead of a division by zero.
void FrequencyAnalyzer::setColorMapRange(double topDb, double rangeDb)
{
    const double bottom = topDb - rangeDb;
    const double span = topDb - bottom;
    const double centre = (topDb + bottom) / 2.0;
    const double inverse = span != 0.0 ? 1.0 / span : 0.0;
    m_converter.colorMapScale = inverse * kDbPerNeper;
    m_converter.colorMapOffset = 0.5 + inverse * (m_converter.logAddFactor - centre);
}

void FrequencyAnalyzer::initialize(
    double sampleRate, int32_t points, int32_t frames, int32_t windowFunction, double logAddFactor)
{
    m_sampleRate = sampleRate;
    m_numberOfPoints = std::max(points, 0);
    // The window never exceeds the transform: 4096 frames with 2048 points become 2048.
    m_framesPerUpdate = std::max(std::min(m_numberOfPoints, frames), 0);
    m_windowSizeRule.resetForAnalyzer();
    initializeFrequencyTable(sampleRate, m_numberOfPoints);

    m_windowFunction = windowFunction;
    calculateWindowFunctionOptimized(windowFunction, m_framesPerUpdate, m_window);
    // Only the first m_framesPerUpdate entries are rewritten per block, so the zeros set here
    // serve as the padding of every later transform.
    m_transformInput.assign(static_cast<std::size_t>(m_numberOfPoints + 2), 0.0f);

    m_converter.init(m_numberOfPoints, sampleRate);
    double factor = logAddFactor;
    // Zero means "not known yet": first the fit is tried, then the measurement. The measurement
    // must come last because it uses the window and the converter's FFT prepared above.
    if (factor == 0.0)
        factor = calculateLogAddFactor(windowFunction, m_numberOfPoints, m_framesPerUpdate);
    if (factor == 0.0)
        factor = getPeakIntensity();
    m_converter.logAddFactor = factor;
    m_converter.powerSpectrumBuffer.setLogAddFactor(static_cast<float>(factor));

    Logger::logf(Logger::Debug, "Initializing FrequencyAnalyzer to %.1f Hz, %i Points, %i Frames/Buffer",
        sampleRate, points, frames);
}

double FrequencyAnalyzer::getPeakIntensity() const
{
    const int32_t n = m_numberOfPoints;
    const int32_t length = m_framesPerUpdate;
    if (!m_converter.fft || n < 2 || length < 1 || m_sampleRate <= 0.0)
        return 0.0;
    // Per thread, so that set-ups on different threads share nothing; they keep their storage.
    thread_local std::vector<float> signal;
    thread_local std::vector<float> power;
    // Rounds to the nearest bin and then derives the tone from it, so the tone lies exactly on a
    // bin and its peak is not lowered by falling between two. At 44100 Hz and 4096 points, 440 Hz
    // is bin 40.87, so bin 41 and a tone of 441.43 Hz are used.
    const int32_t bin
        = std::min(static_cast<int32_t>(std::max(440.0 * n / m_sampleRate, 0.0) + 0.5), n / 2 - 1);
    const double frequency = bin * m_sampleRate / n;
    signal.assign(static_cast<std::size_t>(n), 0.0f);
    // Fills just the window's length; the rest stays zero, matching the padding of a real block.
    fillSinusoid(signal.data(), length, m_sampleRate, static_cast<float>(frequency), 1.0f, 0.0f);
    Accelerate::vmul(signal.data(), m_window.data(), signal.data(), static_cast<std::size_t>(length));
    power.resize(static_cast<std::size_t>(n / 2));
    m_converter.fft->powerSpectrum(signal.data(), power.data());
    float peak = 0.0f;
    std::size_t index = 0;
    Accelerate::maxvi(power.data(), power.size(), peak, index);
    const double magnitude = std::sqrt(static_cast<double>(peak));
    // The offset cancels the measured peak: a magnitude of 100 gives -40 dB. A silent result gives
    // 0 rather than an infinite value.
    return magnitude > 0.0 ? 20.0 * std::log10(1.0 / magnitude) : 0.0;
}

void FrequencyAnalyzer::applyWindow(const float* input)
{
    Accelerate::vmul(
        input, m_window.data(), m_transformInput.data(), static_cast<std::size_t>(m_framesPerUpdate));
}

void FrequencyAnalyzer::calculatePowerSpectrum(const float* input, float* output)
{
    calculatePowerSpectrum(input, output, TransformArgs());
}

void FrequencyAnalyzer::calculatePowerSpectrum(const float* input, float* output, const TransformArgs& args)
{
    if (!m_converter.fft)
        return;
    applyWindow(input);
    m_converter.fft->powerSpectrum(m_transformInput.data(), output);
    // Peaks are searched while output still holds linear power; the steps below overwrite it in
    // place with dB.
    if (args.peakAnalyzer && args.peaks) {
        const FrameRange& frames = args.frameRange;
        // Working in double keeps the difference of two large frame numbers from overflowing. The
        // range 1000 to 3048 has its centre at 2024.
        const auto centre = static_cast<int32_t>(
            std::lround(frames.start + (static_cast<double>(frames.end) - frames.start) / 2.0));
        args.peakAnalyzer->findPeaks(output, numBins, centre, args.peaks);
    }
    const auto bins = static_cast<std::size_t>(numBins);
    // The log of an empty bin would be minus infinity; raising it first keeps every dB value
    // finite.
    PowerFloor::raise(output, bins);
    Accelerate::vvlog(output, output, bins);
    const auto factor = static_cast<float>(m_converter.logAddFactor);
    for (std::size_t i = 0; i < bins; ++i)
        output[i] = output[i] * kDbPerNeperF + factor;
}

void FrequencyAnalyzer::calculateRMSSpectrum(const float* input, float* output)
{
    if (!m_converter.fft)
        return;
    applyWindow(input);
    m_converter.fft->powerSpectrum(m_transformInput.data(), output);
    PowerFloor::raise(output, static_cast<std::size_t>(numBins));
}

// Expects linear power, for instance averaged output of calculateRMSSpectrum; values already in dB
// would be logged a second time. A negative count is treated as zero.
void FrequencyAnalyzer::finalizeLogPowerSpectrum(double* values, int32_t count) const
{
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    PowerFloor::raise(values, n);
    Accelerate::vvlog(values, values, n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = values[i] * kDbPerNeper + m_converter.logAddFactor;
}

void FrequencyAnalyzer::finalizeLogPowerSpectrum(float* values, int32_t count, bool toLevels) const
{
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    PowerFloor::raise(values, n);
    Accelerate::vvlog(values, values, n);
    // Both targets are linear in ln power, so one multiply and one add serve either; only the
    // constants differ.
    const auto scale = static_cast<float>(toLevels ? m_converter.colorMapScale : kDbPerNeperF);
    const auto offset = static_cast<float>(toLevels ? m_converter.colorMapOffset : m_converter.logAddFactor);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = values[i] * scale + offset;
}

const PowerSpectrumBuffer& FrequencyAnalyzer::powerSpectrumBuffer() const
{
    return m_converter.powerSpectrumBuffer;
}

// The result stays in the converter's spectrum buffer, which calculateRawSpectrum also overwrites,
// so it has to be read before such a call.
void FrequencyAnalyzer::writePowerSpectrumToBuffer(const float* input)
{
    if (!m_converter.fft)
        return;
    applyWindow(input);
    m_converter.fft->powerSpectrum(m_transformInput.data(), m_converter.spectrumBuffer.data());
    PowerFloor::raise(m_converter.spectrumBuffer.data(), static_cast<std::size_t>(numBins));
}

void FrequencyAnalyzer::clearBuffers()
{
    const auto n = std::min(m_converter.spectrumBuffer.size(), static_cast<std::size_t>(m_numberOfPoints));
    std::fill_n(m_converter.spectrumBuffer.begin(), n, 0.0f);
    std::fill(m_transformInput.begin(), m_transformInput.end(), 0.0f);
}

int32_t FrequencyAnalyzer::calculateScaledCompressedPowerSpectrum(
    const float* input, float* output, const TransformArgs& args)
{
    if (!m_converter.fft)
        return 0;
    applyWindow(input);
    const int32_t length = m_framesPerUpdate;
    // Silences the samples outside the kept range after windowing, so the caller's block is
    // untouched. With 2048 samples and a range of 500 to 1500, samples 0 to 499 and 1500 to 2047
    // become zero. A range of 0 to 0 means no restriction, and a negative start or end leaves that
    // side open.
    const FrameRange& keep = args.rangeToKeep;
    if (keep.start != 0 || keep.end != 0) {
        float* samples = m_transformInput.data();
        if (keep.start >= 0)
            std::fill(samples, samples + std::min(keep.start, length), 0.0f);
        if (keep.end >= 0 && keep.end < length)
            std::fill(samples + keep.end, samples + length, 0.0f);
    }
    return m_converter.calculateScaledCompressedLogPowerSpectrum(m_transformInput.data(), output, args);
}

// Reads N samples straight from input, not framesPerUpdate(), and bypasses the transform input.
// The output needs room for N values, or N/2 with magnitudes.
void FrequencyAnalyzer::calculateRawSpectrum(const float* input, float* output, bool magnitudes)
{
    if (!m_converter.fft)
        return;
    float* spectrum = m_converter.spectrumBuffer.data();
    m_converter.fft->forward(input, spectrum);
    const int32_t n = m_numberOfPoints;
    if (!magnitudes) {
        std::copy(spectrum, spectrum + n, output);
        return;
    }
    for (int32_t k = 0; k < n / 2; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        output[k] = std::sqrt(re * re + im * im);
    }
}

void FrequencyAnalyzer::initializeAnalyzer(
    double sampleRate, const Options::AnalyzerData& settings, bool highDefinition)
{
    const int32_t points = highDefinition ? settings.numPointsPerHDTransform : settings.numPointsPerTransform;
    // The window size is computed from the rate cut to whole Hz, while the set-up below keeps the
    // exact rate.
    const int32_t frames
        = settings.getWindowSize(static_cast<double>(static_cast<int32_t>(sampleRate)), highDefinition);
    initialize(sampleRate, points, frames, settings.windowFunction2, 0.0);
    // Must follow initialize, which resets the rule.
    if (settings.linkWindowSizes)
        m_windowSizeRule = static_cast<const Options::WindowSizeCalculator&>(settings);
    else
        m_windowSizeRule = settings.spectrumWindow;
}

void FrequencyAnalyzer::initializeCopy(const FrequencyAnalyzer& other)
{
    if (other.m_sampleRate == m_sampleRate && other.m_framesPerUpdate == m_framesPerUpdate
        && other.m_numberOfPoints == m_numberOfPoints && other.numBins == numBins
        && other.m_windowFunction == m_windowFunction && other.binWidth == binWidth
        && other.logAddFactor() == logAddFactor() && other.m_windowSizeRule.sameWindow(m_windowSizeRule))
        return;
    // Passing other's factor, when it is not zero, skips both fit and measurement, so the two
    // analyzers give identical dB values. The colour map and the window rule are copied afterwards
    // because initialize resets the rule and does not set the map's range.
    initialize(other.binWidth * other.m_numberOfPoints, other.m_numberOfPoints, other.m_framesPerUpdate,
        other.m_windowFunction, other.logAddFactor());
    m_converter.colorMapScale = other.m_converter.colorMapScale;
    m_converter.colorMapOffset = other.m_converter.colorMapOffset;
    m_windowSizeRule = other.m_windowSizeRule;
}
