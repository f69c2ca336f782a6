#pragma once

#include "Core/Xml/SchemaBase.h"
#include "Settings/Analyzer/SmoothingRadius.h"
#include "Settings/Analyzer/WindowFunction.h"
#include "Settings/Analyzer/WindowSizeCalculator.h"

#include <utility>

namespace Options {

// One complete set of analysis parameters: the spectrogram window (the base) and the
// spectrum window, FFT sizes, window function, colour-map range, pitch detection,
// long-term average, peaks, resonances and smoothing. A named schema item; stored as
// the element "AnalyzerData". Main thread; analysis code works on copies.
class AnalyzerData : public SchemaBase, public WindowSizeCalculator {
public:
    static constexpr int kMinPointsPerTransform = 256;
    static constexpr int kMaxPointsPerTransform = 8192;

    AnalyzerData();
    ~AnalyzerData() override = default;
    AnalyzerData(const AnalyzerData&) = default;
    AnalyzerData& operator=(const AnalyzerData&) = default;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "AnalyzerData"; }

    // Both window types at once: the spectrogram's and the spectrum's.
    virtual void setWindowSizeTypes(int type);
    virtual void trySetWindowSizeTypes(int type);
    void setWindowSizeType(int type) override { setWindowSizeTypes(type); }
    void trySetWindowSizeType(int type) override { trySetWindowSizeTypes(type); }

    void setDefaults();

    void setNumPointsPerTransform(int points);
    void setNumPointsPerHDTransform(int points);
    void setLinkWindowSizes(bool link) { linkWindowSizes = link; }

    using WindowSizeCalculator::getWindowSize;
    int getWindowSize(double sampleRate, bool forSpectrum) const;
    // Returns the effective updates per second.
    double getWindowTiming(double sampleRate, double& durationMs, int& points, bool forSpectrum) const;
    double getFrequencyResolution(double sampleRate, bool forSpectrum) const;

    int getPitchWindowSize(double sampleRate) const;
    void setPitchUpdatesPerSecondFromWindow(double window, double sampleRate);
    static std::pair<int, int> getPitchWindowExponents(double sampleRate);
    static std::pair<int, int> getDefaultPitchWindowExponents() { return { 8, 13 }; }
    static int getMinPitchWindowExponent() { return 8; }
    static int getMaxPointsPerTransform() { return kMaxPointsPerTransform; }
    void setUpForPitchAnalysis(double sampleRate);

    void setColorMapTop(double value);
    void setColorMapRange(double value);
    void setSpectrumExtraRange(double value);
    void setNormalizedSpectrumRange(double value);
    void setColorMapTopAndBottom(double bottom, double top);
    void setResonanceIntensityTop(double value) { resonanceIntensityTop = value; }
    void setResonanceIntensityRange(double value) { resonanceIntensityRange = value; }

    double getSmoothedCurveRadius() const;
    void setSmoothedCurveRadius(double value);
    // The smoothed curves' radius: "smoothedCurveRadiusPercent" of the pitch while
    // "dynamicSmoothingRadius" is set, else "smoothedCurveRadiusHz".
    SmoothingRadius smoothingRadius() const
    {
        return { dynamicSmoothingRadius, smoothedCurveRadiusPercent, smoothedCurveRadiusHz };
    }

    // The pitch cache keeps its track only while this holds.
    bool samePitchParameters(const AnalyzerData& other) const;
    static bool fixedFalseFlag() { return false; }

    int numPointsPerTransform = 8192;
    int numPointsPerHDTransform = 8192;
    bool linkWindowSizes = true;
    WindowSizeCalculator spectrumWindow;
    double colorMapTop = -20.0;
    double colorMapRange = 60.0;
    double spectrumExtraRange = 20.0;
    double normalizedSpectrumRange = 30.0;
    int windowFunction2 = static_cast<int>(WindowFunction::BlackmanNuttall);
    double pitchUpdatesPerSecond = 50.0;
    double pitchThreshold = 0.85;
    double avgPitchDuration = 0.2;
    int freqDisplayDigits = 0;
    double ltasDuration = 0.2;
    double ltasTimeResolution = 10.0;
    bool calculatePeaks = false;
    double lowestFrequency = 65.0;
    double highestFrequency = 1400.0;
    double minimumClarity = 0.5;
    double minimumIntensity = -50.0;
    bool useHighPassFilterBeforePitch = false;
    bool preferHarmonicFundamental = true;
    double vibratoTimeResolution = 100.0;
    double resonanceIntensityTop = -20.0;
    double resonanceIntensityRange = 150.0;
    int numSpectrogramPeaks = 2;
    double minPeakIntensity = -60.0;
    double minPeakFrequency = 50.0;
    double maxPeakFrequency = 5000.0;
    bool useSmoothedCurvesForPeaks = false;
    bool dynamicSmoothingRadius = false;
    double smoothedCurveRadiusPercent = 100.0;
    double smoothedCurveRadiusHz = 100.0;
};

} // namespace Options
