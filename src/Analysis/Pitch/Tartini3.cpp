#include "Analysis/Pitch/Tartini3.h"

#include "Analysis/Fft/PowerSpectrumBuffer.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>
#include <cmath>

namespace tartini {

namespace {
constexpr int kMaxHarmonicCandidates = 100;
constexpr int kLargestWindow = 1 << 24;
constexpr double kCentsPerLn2 = 1731.2340490667561;
// A shorter lag whose interpolated NSDF peak falls short of the chosen one's by no more than this
// is as periodic as the chosen lag.
constexpr double kEqualClarity = 0.002;
// How far (relative) the chosen lag may lie from a whole multiple of the shorter one.
constexpr double kPeriodMultipleTolerance = 0.01;
} // namespace

void Tartini3::initTartini2(double frequency, double rate, double k, int size, int maxSize)
{
    double s = size;
    if (size < 1)
        s = frequency > 0.0 ? rate / frequency : 1.0;
    if (maxSize > 0 && s > maxSize)
        s = maxSize;
    s = std::clamp(s, 1.0, static_cast<double>(kLargestWindow));
    windowSize = 1;
    while (windowSize < s)
        windowSize *= 2;
    fftSize = 2 * windowSize;
    sampleRate = rate;
    setMinFrequency(1.5 * sampleRate / windowSize);
    threshold = k;
    minimumIntensity = -135.0;
    levelFloor = -135.0;
    samples.assign(static_cast<std::size_t>(windowSize), 0.0f);
    nsdfValues.assign(static_cast<std::size_t>(windowSize), 0.0f);
    autoCorrelation = createAutoCorrelation(0);
    autoCorrelation->init(static_cast<int>(std::lround(std::log2(windowSize))) + 1);
}

void Tartini3::initTartini(int rate, const Options::AnalyzerData& settings)
{
    initTartini2(0.0, rate, settings.pitchThreshold, settings.getPitchWindowSize(rate),
                 Options::AnalyzerData::getMaxPointsPerTransform() / 2);
    setMinFrequency(settings.lowestFrequency);
    setMaxFrequency(settings.highestFrequency);
    setMinimumClarity(settings.minimumClarity);
    minimumIntensity = settings.minimumIntensity;
    preferHarmonicFundamental = settings.preferHarmonicFundamental;
}

void Tartini3::setMinFrequency(double frequency)
{
    minFrequency = frequency;
    if (frequency <= 0.0)
        maxLag = windowSize - 1;
    else
        maxLag = static_cast<int>(std::min<double>(windowSize - 1, std::round(sampleRate / frequency)));
}

void Tartini3::setMaxFrequency(double frequency)
{
    maxFrequency = frequency;
    if (frequency <= 0.0)
        minLag = 0;
    else
        minLag = static_cast<int>(std::min<double>(windowSize - 1, std::floor(sampleRate / frequency)));
}

bool Tartini3::findPitch(const float* input, int sampleCount, PitchRecord& record, float previousFrequency)
{
    const int available = input ? std::clamp(sampleCount, 0, windowSize) : 0;
    std::copy(input, input + available, samples.begin());
    std::fill(samples.begin() + available, samples.end(), 0.0f);
    return findPitchInner(record, previousFrequency);
}

void Tartini3::interpolate(int lag, double& position, double& peak) const
{
    const double y0 = nsdfValues[lag - 1];
    const double y1 = nsdfValues[lag];
    const double y2 = nsdfValues[lag + 1];
    const double d = y0 + y2 - 2.0 * y1;
    if (d != 0.0) {
        position = lag + (y0 - y2) / (2.0 * d);
        peak = y1 - (y0 - y2) * (y0 - y2) / (8.0 * d);
    } else {
        position = lag;
        peak = y1;
    }
}

bool Tartini3::findPitchInner(PitchRecord& record, float previousFrequency)
{
    record.frequency = 0.0;
    keyMaxima.clear();
    candidates.clear();
    const int w = windowSize;
    if (w < 1 || !autoCorrelation)
        return false;

    float peakAmplitude = 0.0f;
    for (float x : samples)
        peakAmplitude = std::max(peakAmplitude, std::fabs(x));

    const float r0 = autoCorrelation->compute(samples.data(), nsdfValues.data());
    nsdfValues[0] = 1.0f;
    double m = 2.0 * r0;
    for (int tau = 1; tau < w; ++tau) {
        const float a = samples[w - tau];
        const float b = samples[tau - 1];
        m -= a * a + b * b;
        nsdfValues[tau] = m > 0.0 ? static_cast<float>(2.0 * nsdfValues[tau] / m) : 0.0f;
    }

    double level = levelFloor;
    if (peakAmplitude > 0.0f)
        level = std::clamp(20.0 * std::log10(peakAmplitude), levelFloor, 0.0);

    const int lag = findNSDFsubMaximum(nsdfValues.data(), maxLag, threshold, previousFrequency);
    if (lag < 1 || lag >= w - 1)
        return false;

    double position = 0.0;
    double peak = 0.0;
    interpolate(lag, position, peak);
    const double clarity = std::clamp(peak, -1.0, 1.0);
    const double frequency = sampleRate / position;
    if (maxFrequency != 0.0 && frequency >= maxFrequency)
        return false;

    record.level = static_cast<float>(level);
    record.clarity = static_cast<float>(clarity);
    if (level >= minimumIntensity && clarity >= minimumClarity && frequency >= minFrequency) {
        record.frequency = frequency;
        return true;
    }
    record.frequency = 0.0;
    return false;
}

int Tartini3::findNSDFsubMaximum(const float* nsdf, int length, double k, float previousFrequency)
{
    keyMaxima.clear();
    const bool harmonicChoice = powerSpectrumBuffer && preferHarmonicFundamental;
    const int best = harmonicChoice ? findNSDFMaxima2(nsdf, length) : findNSDFMaxima(nsdf, length);
    if (best == 0)
        return 0;
    if (keyMaxima.size() < 2)
        return best;
    if (harmonicChoice) {
        const int lag = findBestPeakHarmonicsWeight(
            std::min<int>(static_cast<int>(keyMaxima.size()), kMaxHarmonicCandidates), previousFrequency);
        return lag > 0 ? shortestEqualPeriod(lag) : lag;
    }
    const double top = nsdf[best];
    const double t = top * (k + (1.0 - k) * (1.0 - top));
    for (const PeakIndex& maximum : keyMaxima) {
        if (maximum.value >= t)
            return maximum.lag;
    }
    return best;
}

int Tartini3::shortestEqualPeriod(int lag) const
{
    double position = 0.0;
    double peak = 0.0;
    interpolate(lag, position, peak);
    for (const PeakIndex& maximum : keyMaxima) {
        if (maximum.lag >= lag)
            break;
        if (maximum.lag < 1 || maximum.lag >= windowSize - 1)
            continue;
        double shorterPosition = 0.0;
        double shorterPeak = 0.0;
        interpolate(maximum.lag, shorterPosition, shorterPeak);
        const double ratio = position / shorterPosition;
        const double multiple = std::round(ratio);
        if (multiple >= 2.0 && std::fabs(ratio - multiple) <= kPeriodMultipleTolerance * multiple
            && shorterPeak >= peak - kEqualClarity)
            return maximum.lag;
    }
    return lag;
}

void Tartini3::recordMaximum(int lag, float value, int& bestLag, float& bestValue)
{
    keyMaxima.push_back({ lag, value });
    if (bestLag == 0 || value > bestValue) {
        bestLag = lag;
        bestValue = value;
    }
}

namespace {

// The first lag i with nsdf[i] <= nsdf[i + 1], or length - 1 when there is none.
int endOfInitialDescent(const float* nsdf, int length)
{
    int i = 0;
    while (i < length - 1 && nsdf[i] > nsdf[i + 1])
        ++i;
    return std::max(i, 0);
}

} // namespace

int Tartini3::findNSDFMaxima(const float* nsdf, int length)
{
    int bestLag = 0;
    float bestValue = 0.0f;
    if (length < 2)
        return 0;
    const int third = (length - 1) / 3;
    int pos = 0;
    if (length >= 4) {
        const int limit = std::max(third, 1);
        pos = limit;
        for (int i = 0; i < limit; ++i) {
            if (nsdf[i] <= 0.0f) {
                pos = i;
                break;
            }
        }
    }
    while (pos < length - 1 && nsdf[pos] <= 0.0f)
        ++pos;
    pos = std::max(pos, 1);
    if (pos == third)
        pos = std::max(endOfInitialDescent(nsdf, length), 1);
    if (pos >= length - 1)
        return 0;

    int lobeMax = 0;
    while (pos < length - 1) {
        if (nsdf[pos] > nsdf[pos - 1] && nsdf[pos] >= nsdf[pos + 1]) {
            if (lobeMax == 0 || nsdf[pos] > nsdf[lobeMax])
                lobeMax = pos;
        }
        ++pos;
        if (nsdf[pos] <= 0.0f) {
            if (lobeMax > 0) {
                recordMaximum(lobeMax, nsdf[lobeMax], bestLag, bestValue);
                lobeMax = 0;
            }
            while (pos < length - 1 && nsdf[pos] <= 0.0f)
                ++pos;
        }
    }
    if (lobeMax > 0)
        recordMaximum(lobeMax, nsdf[lobeMax], bestLag, bestValue);
    return bestLag;
}

int Tartini3::findNSDFMaxima2(const float* nsdf, int length)
{
    int bestLag = 0;
    float bestValue = 0.0f;
    if (length < 2)
        return 0;
    int pos = std::max(endOfInitialDescent(nsdf, length), 1);
    if (pos >= length)
        return 0;
    while (pos < length - 1) {
        while (pos < length - 1 && nsdf[pos] <= 0.0f)
            ++pos;
        if (pos >= length - 1)
            break;
        while (pos < length - 1 && nsdf[pos + 1] >= nsdf[pos])
            ++pos;
        const int peak = pos;
        while (pos < length - 1 && nsdf[pos + 1] <= nsdf[pos] && nsdf[pos + 1] > 0.0f)
            ++pos;
        const int valley = pos;
        if (peak < length - 1 && nsdf[peak] > 0.1f)
            recordMaximum(peak, nsdf[peak], bestLag, bestValue);
        pos = valley + 1;
    }
    return bestLag;
}

int Tartini3::findBestPeakHarmonicsWeight(int count, float previousFrequency)
{
    candidates.clear();
    candidates.reserve(static_cast<std::size_t>(count));
    float minWeight = 1e6f;
    float maxWeight = -1e6f;
    int bestNsdf = -1, bestWeight = -1, secondWeight = -1;
    for (int i = 0; i < count; ++i) {
        const int lag = keyMaxima[static_cast<std::size_t>(i)].lag;
        if (lag <= minLag || lag >= maxLag)
            continue;
        if (lag < 1 || lag >= windowSize - 1)
            break;
        double position = 0.0;
        double peak = 0.0;
        interpolate(lag, position, peak);
        PeakValue candidate {};
        candidate.lag = lag;
        candidate.frequency = static_cast<float>(sampleRate / position);
        candidate.nsdfPeak = static_cast<float>(peak);
        candidate.harmonicWeight = static_cast<float>(
            powerSpectrumBuffer->getHarmonicsWeightSum2(candidate.frequency, s_numHarmonicsToWeigh));
        candidate.weightedScore = 0.0f;
        minWeight = std::min(minWeight, candidate.harmonicWeight);
        maxWeight = std::max(maxWeight, candidate.harmonicWeight);
        const int index = static_cast<int>(candidates.size());
        candidates.push_back(candidate);
        // A later candidate takes a place only when strictly higher.
        if (bestNsdf < 0 || candidate.nsdfPeak > candidates[static_cast<std::size_t>(bestNsdf)].nsdfPeak)
            bestNsdf = index;
        const auto weightOf = [this](int j) { return candidates[static_cast<std::size_t>(j)].harmonicWeight; };
        if (bestWeight < 0 || candidate.harmonicWeight > weightOf(bestWeight)) {
            secondWeight = bestWeight;
            bestWeight = index;
        } else if (secondWeight < 0 || candidate.harmonicWeight > weightOf(secondWeight)) {
            secondWeight = index;
        }
    }
    if (candidates.empty())
        return -1;
    if (candidates.size() == 1)
        return candidates.front().lag;
    if (bestNsdf == bestWeight)
        return candidates[static_cast<std::size_t>(bestNsdf)].lag;

    int result = 0;
    if (bestWeight >= 0 && secondWeight >= 0) {
        searchHarmonicsWeightForAdjacentPeaks(candidates[static_cast<std::size_t>(bestWeight)]);
        searchHarmonicsWeightForAdjacentPeaks(candidates[static_cast<std::size_t>(secondWeight)]);
    }
    const float spread = maxWeight - minWeight;
    if (spread == 0.0f)
        return result;

    float best = minWeight;
    for (PeakValue& candidate : candidates) {
        candidate.weightedScore = candidate.harmonicWeight * (1.0f + 0.07f * candidate.nsdfPeak);
        float compared = candidate.weightedScore;
        if (previousFrequency > 0.0f) {
            const double cents = candidate.frequency > 0.0f
                ? kCentsPerLn2 * std::log(previousFrequency / static_cast<double>(candidate.frequency))
                : 120000.0;
            if (std::fabs(cents) < 15.0)
                compared *= 1.05f;
        }
        if (compared >= best) {
            best = compared;
            result = candidate.lag;
        }
    }
    return result;
}

void Tartini3::searchHarmonicsWeightForAdjacentPeaks(PeakValue& candidate) const
{
    const int lag = candidate.lag;
    float largest = candidate.harmonicWeight;
    const auto consider = [&](int neighbour) {
        const auto weight = static_cast<float>(
            powerSpectrumBuffer->getHarmonicsWeightSum2(sampleRate / neighbour, s_numHarmonicsToWeigh));
        largest = std::max(largest, weight);
    };
    if (lag >= 2)
        consider(lag - 1);
    if (lag >= 3)
        consider(lag - 2);
    if (lag + 1 < maxLag)
        consider(lag + 1);
    if (lag + 1 < maxLag && lag + 2 < maxLag)
        consider(lag + 2);
    candidate.harmonicWeight = largest;
}

} // namespace tartini
