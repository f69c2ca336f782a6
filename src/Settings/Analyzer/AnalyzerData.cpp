/*
 * Holds the analysis settings with their defaults and XML form, and derives window sizes, timings
 * and resolutions from them. The object is itself the window calculator for the main transform,
 * while spectrumWindow is a second one that takes effect for the spectrum once linkWindowSizes is
 * false. Pitch analysis has its own update rate, from which a power-of-two window follows. Reading
 * starts from the defaults unless the merge flag is set, and then applies the element's
 * attributes.
 */
#include "Settings/Analyzer/AnalyzerData.h"

#include "Settings/Options/EnumAttribute.h"
#include "Settings/Analyzer/WindowFunction.h"

#include <algorithm>
#include <cmath>

namespace Options {

namespace {

constexpr int kDefaultWindowFunction = static_cast<int>(WindowFunction::BlackmanNuttall);
constexpr int kPitchWindowFunction = static_cast<int>(WindowFunction::DolphChebyshev);
// The upper bound for a window function read from a file; it has to follow if another function is
// added after this one.
constexpr int kLastWindowFunction = static_cast<int>(WindowFunction::Gaussian);
// These two limits bound the rate that setPitchUpdatesPerSecondFromWindow computes. A rate read
// from a file only has to be above 0.
constexpr double kMinPitchUpdatesPerSecond = 5.0;
constexpr double kMaxPitchUpdatesPerSecond = 1000.0;
// 1 << 30 is the largest power of two that a 32-bit int can hold.
constexpr int kMaxPitchWindowExponent = 30;

// A rate read from a file replaces the field only when it is above 0: every window
// length is computed by dividing by it.
void readRate(double& field, const XmlAttribute& attribute)
{
    double value = field;
    if (getAttributeDouble(value, attribute) && value > 0.0)
        field = value;
}

// The point counts are set on every read: absent or empty give absentValue.
void readPoints(int& field, const XmlAttribute& attribute, int absentValue)
{
    // Starting from absentValue rather than the field means that an earlier count does not carry
    // over, even when merging. The clamp covers the substitute too.
    int value = absentValue;
    if (!attribute.isNull() && !attribute.isEmpty())
        getAttributeInt(value, attribute);
    field = std::clamp(value, AnalyzerData::kMinPointsPerTransform, AnalyzerData::kMaxPointsPerTransform);
}

// Serves both calculators: the main one and the spectrum's differ only in their attribute names,
// the latter's ending in HD.
void readWindow(WindowSizeCalculator& window, const XmlElement& element, const char* typeName,
    const char* rateName, const char* factorName)
{
    readRate(window.updatesPerSecond, element.attribute(rateName));
    getAttributeDouble(window.fundamentalPeriodFactor, element.attribute(factorName));
    readEnumAttribute(window.windowSizeType, element.attribute(typeName),
        WindowSizeCalculator::UpdatesPerSecond, WindowSizeCalculator::MaximumResolution,
        WindowSizeCalculator::UpdatesPerSecond);
}

} // namespace

AnalyzerData::AnalyzerData() = default;

void AnalyzerData::setDefaults()
{
    // The cast limits the assignment to the inherited calculator part; the fields of this class
    // are reset one by one below.
    static_cast<WindowSizeCalculator&>(*this) = WindowSizeCalculator();
    numPointsPerTransform = 8192;
    numPointsPerHDTransform = 8192;
    linkWindowSizes = true;
    spectrumWindow = WindowSizeCalculator();
    colorMapTop = -20.0;
    colorMapRange = 60.0;
    spectrumExtraRange = 20.0;
    normalizedSpectrumRange = 30.0;
    windowFunction2 = kDefaultWindowFunction;
    pitchUpdatesPerSecond = 50.0;
    pitchThreshold = 0.85;
    avgPitchDuration = 0.2;
    freqDisplayDigits = 0;
    ltasDuration = 0.2;
    ltasTimeResolution = 10.0;
    calculatePeaks = false;
    lowestFrequency = 65.0;
    highestFrequency = 1400.0;
    minimumClarity = 0.5;
    minimumIntensity = -50.0;
    useHighPassFilterBeforePitch = false;
    preferHarmonicFundamental = true;
    vibratoTimeResolution = 100.0;
    resonanceIntensityTop = -20.0;
    resonanceIntensityRange = 150.0;
    numSpectrogramPeaks = 2;
    minPeakIntensity = -60.0;
    minPeakFrequency = 50.0;
    maxPeakFrequency = 5000.0;
    useSmoothedCurvesForPeaks = false;
    dynamicSmoothingRadius = false;
    smoothedCurveRadiusPercent = 100.0;
    smoothedCurveRadiusHz = 100.0;
}

void AnalyzerData::readFromElement(const XmlElement& element)
{
    // With the merge flag set, the present values stay as the starting point, so several elements
    // can be laid over each other.
    if (!s_mergeFlag)
        setDefaults();
    SchemaBase::readFromElement(element);

    readWindow(*this, element, "windowSizeType", "updatesPerSecond", "fundamentalPeriodFactor");
    // Another way for a file to ask for maximum resolution. It must come after readWindow, whose
    // result it overrides; when false it leaves the type as read. writeToElement stores the type
    // alone.
    bool maximumResolution = false;
    if (getAttributeBool(maximumResolution, element.attribute("useMaximumFreqResolution"))
        && maximumResolution)
        windowSizeType = MaximumResolution;
    // An element without these attributes ends at 1024 and 32768 points, within the limits, and
    // not at the 8192 that setDefaults gives both.
    readPoints(numPointsPerTransform, element.attribute("numPointsPerTransform"), 1024);
    readPoints(numPointsPerHDTransform, element.attribute("numPointsPerHDTransform"), 32768);

    getAttributeBool(linkWindowSizes, element.attribute("linkWindowSizes"));
    readWindow(
        spectrumWindow, element, "windowSizeTypeHD", "updatesPerSecondHD", "fundamentalPeriodFactorHD");
    getAttributeDouble(colorMapTop, element.attribute("colorMapTop"));
    getAttributeDouble(colorMapRange, element.attribute("colorMapRange"));
    getAttributeDouble(spectrumExtraRange, element.attribute("spectrumExtraRange"));
    getAttributeDouble(normalizedSpectrumRange, element.attribute("normalizedSpectrumRange"));
    readEnumAttribute(windowFunction2, element.attribute("windowFunction2"), 0, kLastWindowFunction,
        kDefaultWindowFunction);
    readRate(pitchUpdatesPerSecond, element.attribute("pitchUpdatesPerSecond"));
    getAttributeDouble(pitchThreshold, element.attribute("pitchThreshold"));
    getAttributeDouble(avgPitchDuration, element.attribute("avgPitchDuration"));
    getAttributeInt(freqDisplayDigits, element.attribute("freqDisplayDigits"));
    getAttributeDouble(ltasDuration, element.attribute("ltasDuration"));
    getAttributeDouble(ltasTimeResolution, element.attribute("ltasTimeResolution"));
    getAttributeBool(calculatePeaks, element.attribute("calculatePeaks"));
    getAttributeDouble(lowestFrequency, element.attribute("lowestFrequency"));
    getAttributeDouble(highestFrequency, element.attribute("highestFrequency"));
    getAttributeDouble(minimumClarity, element.attribute("minimumClarity"));
    getAttributeDouble(minimumIntensity, element.attribute("minimumIntensity"));
    useHighPassFilterBeforePitch = false;
    getAttributeBool(preferHarmonicFundamental, element.attribute("preferHarmonicFundamental"));
    getAttributeDouble(vibratoTimeResolution, element.attribute("vibratoTimeResolution"));
    getAttributeDouble(resonanceIntensityTop, element.attribute("resonanceIntensityTop"));
    getAttributeDouble(resonanceIntensityRange, element.attribute("resonanceIntensityRange"));
    getAttributeInt(numSpectrogramPeaks, element.attribute("numSpectrogramPeaks"));
    getAttributeDouble(minPeakIntensity, element.attribute("minPeakIntensity"));
    getAttributeDouble(minPeakFrequency, element.attribute("minPeakFrequency"));
    getAttributeDouble(maxPeakFrequency, element.attribute("maxPeakFrequency"));
    getAttributeBool(useSmoothedCurvesForPeaks, element.attribute("useSmoothedCurvesForPeaks"));
    getAttributeBool(dynamicSmoothingRadius, element.attribute("dynamicSmoothingRadius"));
    getAttributeDouble(smoothedCurveRadiusPercent, element.attribute("smoothedCurveRadiusPercent"));
    getAttributeDouble(smoothedCurveRadiusHz, element.attribute("smoothedCurveRadiusHz"));
}

// Names must match those in readFromElement, because a setting written under another name would
// come back as its default.
void AnalyzerData::writeToElement(XmlElement& element) const
{
    SchemaBase::writeToElement(element);
    auto at = [&element](const char* name) { return element.getOrCreateAttribute(name); };
    setAttributeDouble(at("fundamentalPeriodFactor"), fundamentalPeriodFactor);
    setAttributeDouble(at("updatesPerSecond"), updatesPerSecond);
    setAttributeInt(at("numPointsPerTransform"), numPointsPerTransform);
    setAttributeInt(at("numPointsPerHDTransform"), numPointsPerHDTransform);
    setAttributeDouble(at("colorMapTop"), colorMapTop);
    setAttributeDouble(at("colorMapRange"), colorMapRange);
    setAttributeDouble(at("spectrumExtraRange"), spectrumExtraRange);
    setAttributeDouble(at("normalizedSpectrumRange"), normalizedSpectrumRange);
    setAttributeInt(at("windowFunction2"), windowFunction2);
    setAttributeInt(at("windowSizeType"), windowSizeType);
    setAttributeBool(at("linkWindowSizes"), linkWindowSizes);
    // The second calculator's fields are stored flat beside the main ones, told apart by the HD
    // ending.
    setAttributeInt(at("windowSizeTypeHD"), spectrumWindow.windowSizeType);
    setAttributeDouble(at("updatesPerSecondHD"), spectrumWindow.updatesPerSecond);
    setAttributeDouble(at("fundamentalPeriodFactorHD"), spectrumWindow.fundamentalPeriodFactor);
    setAttributeDouble(at("pitchUpdatesPerSecond"), pitchUpdatesPerSecond);
    setAttributeDouble(at("pitchThreshold"), pitchThreshold);
    setAttributeDouble(at("avgPitchDuration"), avgPitchDuration);
    setAttributeInt(at("freqDisplayDigits"), freqDisplayDigits);
    setAttributeDouble(at("ltasDuration"), ltasDuration);
    setAttributeDouble(at("ltasTimeResolution"), ltasTimeResolution);
    setAttributeBool(at("calculatePeaks"), calculatePeaks);
    setAttributeDouble(at("lowestFrequency"), lowestFrequency);
    setAttributeDouble(at("highestFrequency"), highestFrequency);
    setAttributeDouble(at("minimumClarity"), minimumClarity);
    setAttributeDouble(at("minimumIntensity"), minimumIntensity);
    setAttributeBool(at("useHighPassFilterBeforePitch"), useHighPassFilterBeforePitch);
    setAttributeBool(at("preferHarmonicFundamental"), preferHarmonicFundamental);
    setAttributeDouble(at("vibratoTimeResolution"), vibratoTimeResolution);
    setAttributeDouble(at("resonanceIntensityTop"), resonanceIntensityTop);
    setAttributeDouble(at("resonanceIntensityRange"), resonanceIntensityRange);
    setAttributeInt(at("numSpectrogramPeaks"), numSpectrogramPeaks);
    setAttributeDouble(at("minPeakIntensity"), minPeakIntensity);
    setAttributeDouble(at("minPeakFrequency"), minPeakFrequency);
    setAttributeDouble(at("maxPeakFrequency"), maxPeakFrequency);
    setAttributeBool(at("useSmoothedCurvesForPeaks"), useSmoothedCurvesForPeaks);
    setAttributeBool(at("dynamicSmoothingRadius"), dynamicSmoothingRadius);
    setAttributeDouble(at("smoothedCurveRadiusPercent"), smoothedCurveRadiusPercent);
    setAttributeDouble(at("smoothedCurveRadiusHz"), smoothedCurveRadiusHz);
}

// Takes the type unchecked and sets both calculators, linked or not; trySetWindowSizeTypes is the
// variant for input that may be invalid.
void AnalyzerData::setWindowSizeTypes(int type)
{
    windowSizeType = type;
    spectrumWindow.windowSizeType = type;
}

// An invalid type leaves both calculators as they were, with no report to the caller.
void AnalyzerData::trySetWindowSizeTypes(int type)
{
    if (isValidType(type)) {
        windowSizeType = type;
        spectrumWindow.windowSizeType = type;
    }
}

// Raising this count pulls the HD count up with it, but lowering it leaves the HD count alone.
// With both at 8192, setting 16384 gives 16384 for both, and going back to 8192 leaves HD at
// 16384.
void AnalyzerData::setNumPointsPerTransform(int points)
{
    numPointsPerTransform = std::clamp(points, kMinPointsPerTransform, kMaxPointsPerTransform);
    numPointsPerHDTransform = std::max(numPointsPerHDTransform, numPointsPerTransform);
}

// Does not touch the main count, so HD can end up the smaller of the two; getWindowSize allows for
// that.
void AnalyzerData::setNumPointsPerHDTransform(int points)
{
    numPointsPerHDTransform = std::clamp(points, kMinPointsPerTransform, kMaxPointsPerTransform);
}

int AnalyzerData::getWindowSize(double sampleRate, bool forSpectrum) const
{
    // The spectrum has a window of its own only while the sizes are unlinked; otherwise it shares
    // the main one.
    if (forSpectrum && !linkWindowSizes)
        return spectrumWindow.getWindowSize(sampleRate, numPointsPerHDTransform);
    // Passes the smaller count, so the window suits both transforms: 8192 and 4096 points give
    // 4096. The qualified name selects the inherited calculation rather than this method, whose
    // bool parameter would accept an int as well.
    return WindowSizeCalculator::getWindowSize(
        sampleRate, std::min(numPointsPerTransform, numPointsPerHDTransform));
}

// Returns how many windows laid end to end fit in one second, with the length in samples and
// milliseconds as outputs. For 1024 points at 44100 Hz, durationMs is about 23.2 and the result
// about 43.1. The sample rate must be above 0.
double AnalyzerData::getWindowTiming(
    double sampleRate, double& durationMs, int& points, bool forSpectrum) const
{
    points = getWindowSize(sampleRate, forSpectrum);
    durationMs = 1000.0 / sampleRate * points;
    return 1000.0 / durationMs;
}

// The spacing of the transform's frequency points, which depends on the point count and not on the
// window length: 44100 Hz over 8192 points is about 5.4 Hz.
double AnalyzerData::getFrequencyResolution(double sampleRate, bool forSpectrum) const
{
    if (forSpectrum && !linkWindowSizes)
        return sampleRate / numPointsPerHDTransform;
    return sampleRate / numPointsPerTransform;
}

int AnalyzerData::getPitchWindowSize(double sampleRate) const
{
    // A rate of 0 or less (only possible by assignment) counts as the slowest one.
    const double rate = pitchUpdatesPerSecond > 0.0 ? pitchUpdatesPerSecond : kMinPitchUpdatesPerSecond;
    // Rounds up to the next power of two, so a window spans at least one update period. At 44100
    // Hz and 50 updates, 882 samples have a log2 of about 9.8, which gives exponent 10 and 1024
    // samples.
    const double exponent = std::ceil(std::log2(sampleRate / rate));
    // The clamp precedes the cast and the shift, which need a finite exponent from 0 to 30. A
    // sample rate of 0 gives minus infinity and so a window of 1.
    return 1 << static_cast<int>(std::clamp(exponent, 0.0, static_cast<double>(kMaxPitchWindowExponent)));
}

// The reverse of getPitchWindowSize: 1024 samples at 44100 Hz give about 43.1 updates, while 20000
// samples would give 2.2 and are held at 5. A window or sample rate below 1 changes nothing.
void AnalyzerData::setPitchUpdatesPerSecondFromWindow(double window, double sampleRate)
{
    if (window >= 1.0 && sampleRate >= 1.0)
        pitchUpdatesPerSecond
            = std::clamp(sampleRate / window, kMinPitchUpdatesPerSecond, kMaxPitchUpdatesPerSecond);
}

// The range of window exponents for rates from 200 down to 5 windows per second. At 44100 Hz the
// lengths are 220 and 8820 samples; rounding inwards to powers of two gives 8 and 13, that is 256
// to 8192.
std::pair<int, int> AnalyzerData::getPitchWindowExponents(double sampleRate)
{
    const double shortest = std::trunc(sampleRate / 200.0);
    const double longest = std::trunc(sampleRate / 5.0);
    // Below 200 Hz the shortest length is cut to 0, which has no logarithm, so the default pair is
    // used.
    if (shortest < 1.0)
        return getDefaultPitchWindowExponents();
    const int low = static_cast<int>(std::ceil(std::log2(shortest)));
    const int high = static_cast<int>(std::floor(std::log2(longest)));
    if (high - low < 3)
        return getDefaultPitchWindowExponents();
    return { low, high };
}

// Derives the general window settings from the pitch rate, which must be set before. A pitch
// window of 1024 at 44100 Hz gives about 21.5 updates per second, one for each 2048 samples, or
// two pitch windows.
void AnalyzerData::setUpForPitchAnalysis(double sampleRate)
{
    setWindowSizeTypes(UpdatesPerSecond);
    windowFunction2 = kPitchWindowFunction;
    // Raises the HD count to the maximum as well, so the smaller-of-two rule in getWindowSize does
    // not cut the window short.
    setNumPointsPerTransform(kMaxPointsPerTransform);
    setUpdatesPerSecond(sampleRate / (2.0 * getPitchWindowSize(sampleRate)));
}

void AnalyzerData::setColorMapTop(double value)
{
    colorMapTop = std::clamp(value, -50.0, 0.0);
}

void AnalyzerData::setColorMapRange(double value)
{
    colorMapRange = std::clamp(value, 5.0, 200.0);
}

void AnalyzerData::setSpectrumExtraRange(double value)
{
    spectrumExtraRange = std::clamp(value, 0.0, 100.0);
}

void AnalyzerData::setNormalizedSpectrumRange(double value)
{
    normalizedSpectrumRange = std::clamp(value, 5.0, 200.0);
}

// Splits the span into the colour range and spectrumExtraRange, which therefore has to be set
// before. With top -20, bottom -100 and an extra 20, the range becomes 60; a result outside 5 to
// 200 is clamped.
void AnalyzerData::setColorMapTopAndBottom(double bottom, double top)
{
    setColorMapTop(top);
    setColorMapRange(top - bottom - spectrumExtraRange);
}

// The unit follows dynamicSmoothingRadius: percent when it is true, Hz when it is false. Callers
// must read the number together with that flag.
double AnalyzerData::getSmoothedCurveRadius() const
{
    return dynamicSmoothingRadius ? smoothedCurveRadiusPercent : smoothedCurveRadiusHz;
}

// Writes the field that getSmoothedCurveRadius would return; the other keeps its value for when
// the flag is switched.
void AnalyzerData::setSmoothedCurveRadius(double value)
{
    (dynamicSmoothingRadius ? smoothedCurveRadiusPercent : smoothedCurveRadiusHz) = value;
}

// Compares exactly, without a tolerance. Window, colour and peak settings are left out, so
// changing those alone still counts as the same pitch set-up. A new setting that affects pitch
// results has to be added here.
bool AnalyzerData::samePitchParameters(const AnalyzerData& other) const
{
    return pitchUpdatesPerSecond == other.pitchUpdatesPerSecond && pitchThreshold == other.pitchThreshold
        && avgPitchDuration == other.avgPitchDuration && lowestFrequency == other.lowestFrequency
        && highestFrequency == other.highestFrequency && minimumClarity == other.minimumClarity
        && minimumIntensity == other.minimumIntensity
        && preferHarmonicFundamental == other.preferHarmonicFundamental
        && vibratoTimeResolution == other.vibratoTimeResolution;
}

} // namespace Options
