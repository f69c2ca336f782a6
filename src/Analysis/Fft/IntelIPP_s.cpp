/*
 * Turns a block of samples into colour-map levels and converts between power, decibels and levels.
 * Data runs from the FFT into spectrumBuffer, then through peak search, compression onto display
 * bins, flooring, logarithm and linear colour mapping in output. init must come first, and
 * powerSpectrumBuffer keeps reading the same spectrumBuffer that the FFT fills.
 */
#include "Analysis/Fft/IntelIPP_s.h"

#include "Analysis/Spectrum/FreqViewDrawTables.h"
#include "Analysis/Spectrum/PeakAnalyzer.h"
#include "Analysis/Spectrum/PowerFloor.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDbPerNeper = 10.0 / 2.302585092994046; // 10 / ln 10

} // namespace

void IntelIPP_s::init(int32_t points, double sampleRate)
{
    fft.reset();
    powerSpectrumBuffer = PowerSpectrumBuffer();
    numPoints = points;
    fft = FFT_s::create(points, FFT_s::kDefault, FFT_s::kForward, false);
    spectrumBuffer.assign(static_cast<std::size_t>(std::max(points, 0) + 4), 0.0f);
    logAddFactor = 0.0;
    // Comes after the assign, which may move the storage; resizing spectrumBuffer later would
    // leave the detector with an old address.
    powerSpectrumBuffer.init(points, sampleRate, spectrumBuffer.data());
}

int32_t IntelIPP_s::calculateScaledCompressedLogPowerSpectrum(
    const float* transformInput, float* output, const Analyzer::TransformArgs& args)
{
    // Returning 0 here leaves output untouched.
    if (!fft || !args.drawTables)
        return 0;
    fft->powerSpectrum(transformInput, spectrumBuffer.data());
    const int32_t bins = numPoints / 2;
    if (args.peakAnalyzer && args.drawTables->peakCount() >= 1) {
        const FrameRange& frames = args.frameRange;
        // The frame in the middle of the range, with halves rounded away from zero: 0 to 5 gives
        // 2.5 and so 3.
        const auto centre = static_cast<int32_t>(
            std::lround(frames.start + (static_cast<double>(frames.end) - frames.start) / 2.0));
        // Peaks are searched in the linear power at full resolution, before compression merges it
        // into display bins.
        args.peakAnalyzer->findPeaks(spectrumBuffer.data(), bins, centre, args.peaks);
    }
    const int32_t count = args.drawTables->compressSpectrum(spectrumBuffer.data(), output);
    const auto n = static_cast<std::size_t>(count);
    // Must precede the logarithm, which would give minus infinity for a power of 0.
    PowerFloor::raise(output, n);
    Accelerate::vvlog(output, output, n);
    const auto scale = static_cast<float>(colorMapScale);
    const auto offset = static_cast<float>(colorMapOffset);
    // colorMapScale multiplies a natural logarithm, not decibels.
    for (std::size_t i = 0; i < n; ++i)
        output[i] = output[i] * scale + offset;
    args.drawTables->interpolateEndPoints(output);
    return count;
}

double IntelIPP_s::dbToPower(double db) const
{
    // Inverse of powerToDb above the floor. With logAddFactor 0, 20 dB gives exp(20 / 4.343) =
    // 100.
    return std::exp((db - logAddFactor) / kDbPerNeper);
}

double IntelIPP_s::powerToDb(double power) const
{
    return std::log(std::max(power, PowerFloor::kDouble)) * kDbPerNeper + logAddFactor;
}

double IntelIPP_s::powerToLevel(double power) const
{
    // Applies the same natural log, scale and offset as the spectrum loop, for a single value in
    // double precision.
    return std::log(std::max(power, PowerFloor::kDouble)) * colorMapScale + colorMapOffset;
}
