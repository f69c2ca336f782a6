#pragma once

#include "Analysis/Spectrum/FrequencyAnalyzerBase.h"
#include "Analysis/Fft/IntelIPP_s.h"
#include "Settings/Analyzer/WindowSizeCalculator.h"

#include <cstdint>
#include <vector>

class PowerSpectrumBuffer;
namespace Options {
class AnalyzerData;
}

// Turns one block of samples of one channel into a spectrum: window, zero padding, real FFT, then
// power, dB relative to full scale (a unit cosine reads 0 dB at its peak bin) or colour-map levels
// on display bins. Its operations take no lock: whoever drives it from a worker thread holds the
// Analyzer mutex around each use. Every buffer is sized at initialize, so computing allocates nothing.
class FrequencyAnalyzer : public FrequencyAnalyzerBase {
public:
    FrequencyAnalyzer();
    ~FrequencyAnalyzer() override;

    // Colour-map levels of the block on args' display bins (calculateScaledCompressedPowerSpectrum).
    void transform(const float* input, float* output, const TransformArgs& args) override;
    // Levels map [top - range, top] dB onto [0, 1], unclamped; call after initialize.
    void setColorMapRange(double topDb, double rangeDb) override;

    // N must be a power of two; the window has min(N, frames) samples. A log add factor of 0 asks
    // for the fitted one (measured when there is no fit).
    virtual void initialize(
        double sampleRate, int32_t points, int32_t frames, int32_t windowFunction, double logAddFactor);

    // The block holds framesPerUpdate() samples. N/2 values in dB.
    virtual void calculatePowerSpectrum(const float* input, float* output);
    // The same; args' peak analyzer, when set, first finds the peaks of the power spectrum of the
    // column args.frameRange into args.peaks.
    virtual void calculatePowerSpectrum(const float* input, float* output, const TransformArgs& args);
    // N/2 power values, each at least the smallest normal float.
    virtual void calculateRMSSpectrum(const float* input, float* output);
    // In place: power to dB.
    virtual void finalizeLogPowerSpectrum(double* values, int32_t count) const;
    // In place: power to colour-map levels, or to dB without the flag.
    virtual void finalizeLogPowerSpectrum(float* values, int32_t count, bool toLevels) const;
    virtual const PowerSpectrumBuffer& powerSpectrumBuffer() const;
    // The power spectrum into the converter's buffer only (read by the pitch detector).
    virtual void writePowerSpectrumToBuffer(const float* input);
    virtual void clearBuffers();
    // Returns the number of output values (the display points of args' tables).
    virtual int32_t calculateScaledCompressedPowerSpectrum(
        const float* input, float* output, const TransformArgs& args);
    // Forward transform of N input samples without window: the packed spectrum (N values), or N/2
    // magnitudes of its pairs.
    virtual void calculateRawSpectrum(const float* input, float* output, bool magnitudes);
    virtual int32_t framesPerUpdate() const { return m_framesPerUpdate; }
    virtual double sampleRate() const { return m_sampleRate; }
    virtual double halfBinWidth() const { return binWidth * 0.5; }

    void initializeAnalyzer(double sampleRate, const Options::AnalyzerData& settings, bool highDefinition);
    // Takes other's set-up unless it equals this one's.
    void initializeCopy(const FrequencyAnalyzer& other);
    // The dB offset measured on a unit cosine at the bin nearest 440 Hz: 20 log10(1 / peak magnitude).
    double getPeakIntensity() const;

    int32_t numberOfPoints() const { return m_numberOfPoints; }
    int32_t windowFunction() const { return m_windowFunction; }
    double logAddFactor() const { return m_converter.logAddFactor; }
    double colorMapScale() const { return m_converter.colorMapScale; }
    double colorMapOffset() const { return m_converter.colorMapOffset; }
    const std::vector<float>& window() const { return m_window; }
    const IntelIPP_s& converter() const { return m_converter; }
    const Options::WindowSizeCalculator& windowSizeRule() const { return m_windowSizeRule; }

private:
    // window x input into the transform input (zeros from L to N stay).
    void applyWindow(const float* input);

    double m_sampleRate = 0.0;
    int32_t m_framesPerUpdate = 0;
    int32_t m_numberOfPoints = 0;
    int32_t m_windowFunction = 0;
    std::vector<float> m_window;
    std::vector<float> m_transformInput;
    IntelIPP_s m_converter;
    Options::WindowSizeCalculator m_windowSizeRule;
};
