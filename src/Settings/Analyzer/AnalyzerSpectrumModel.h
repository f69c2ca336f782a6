#pragma once

#include <cstddef>

// The spectrum under the frequency view's pointer as the display modes see it: the
// view's spectrum model with its current spectrum buffer, its peak map and the
// analyzer's peak search. The frequency view implements it over its model; the
// display modes call it on the main thread while the model's analysis thread may be
// refilling it, so hasValidData reads the model's validity flag with acquire order.
class AnalyzerSpectrumModel {
public:
    // The curves of a spectrum buffer, numbered as the hover readout names them.
    enum Curve { Spectrum = 2, SmoothedSpectrum = 4 };

    virtual bool hasValidData() const = 0;
    // Samples of a curve in the current spectrum buffer.
    virtual std::size_t curveLength(Curve curve) const = 0;
    // The current buffer's level bounds differ and its column range is not empty.
    virtual bool bufferHasLevels() const = 0;
    virtual bool hasPeakMap() const = 0;
    virtual std::size_t peakMapLength() const = 0;
    // The analyzer's spectral peak search on a curve at frequency (Hz); on success
    // frequency, amplitude and position hold the peak. False when the frequency lies
    // outside the spectrum.
    virtual bool findPeak(
        Curve curve, bool interpolate, double& frequency, double& amplitude, double& position) const = 0;

protected:
    AnalyzerSpectrumModel() = default;
    AnalyzerSpectrumModel(const AnalyzerSpectrumModel&) = default;
    AnalyzerSpectrumModel& operator=(const AnalyzerSpectrumModel&) = default;
    virtual ~AnalyzerSpectrumModel() = default;
};
