/*
 * Estimates the pitch of one window of samples from its normalised autocorrelation (NSDF), whose
 * values near 1 mark lags at which the signal repeats. An init function must run first, since it
 * sizes the buffers. findPitch then loads the samples, computes the NSDF, gathers its maxima in
 * keyMaxima by rising lag, chooses one and refines it to a fraction of a sample. The pitch is
 * reported only if level, clarity, frequency and a comparison of the window's halves agree.
 * Buffers and maxima are members overwritten for each window, so calls on one object must not
 * overlap.
 */
#include "Analysis/Pitch/Tartini3.h"

#include "Analysis/Fft/PowerSpectrumBuffer.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <algorithm>
#include <cmath>

namespace tartini {

namespace {
// Caps how many maxima the harmonic choice weighs; the shortest lags come first.
constexpr int kMaxHarmonicCandidates = 100;
constexpr int kLargestWindow = 1 << 24;
constexpr double kCentsPerLn2 = 1731.2340490667561;
// A shorter lag whose interpolated NSDF peak falls short of the chosen one's by no more than this
// is as periodic as the chosen lag.
constexpr double kEqualClarity = 0.002;
// A shorter lag clearer than the chosen one by more than this is no pure tone's period but the
// blend of two notes in a window that spans a change.
constexpr double kClearerShorterLimit = 0.02;
// A pure tone's NSDF is nearly as high at the next multiple of its period beyond the chosen lag; a
// voice with a strong second harmonic falls there by more.
constexpr double kNextMultipleShortfall = 0.05;
// How far (relative) the chosen lag may lie from a whole multiple of the shorter one.
constexpr double kPeriodMultipleTolerance = 0.01;
// Lags around the chosen one (relative; at least one sample) that still count as it in either
// half, so that a vibrato or a glide finds its period in both.
constexpr double kHalfLagSearch = 0.02;
// The neighbourhood (relative) in which a half must have no lag clearer by kBetterLagMargin: a
// step of a semitone or more, or a multiple of the other note's period, lies inside it.
constexpr double kHalfLagNeighbourhood = 0.15;
// The lead another lag needs within one half to count against the chosen one: a chosen 0.90 stands
// against 0.94 but falls to 0.96.
constexpr double kBetterLagMargin = 0.05;
// The two halves disagree on the chosen lag when their NSDF values near it differ by more.
constexpr double kHalvesDisagreement = 0.15;
// A half with less than this share of the other's energy is an onset or an end, not a note.
constexpr double kQuietHalf = 0.01;
} // namespace

void Tartini3::initTartini2(double frequency, double rate, double k, int size, int maxSize)
{
    double s = size;
    // Without a size the window starts from one period of the given frequency, or from a single
    // sample when there is none.
    if (size < 1)
        s = frequency > 0.0 ? rate / frequency : 1.0;
    if (maxSize > 0 && s > maxSize)
        s = maxSize;
    // The upper bound keeps the doubling below finite and within int: windowSize stops at 2^24 and
    // fftSize at 2^25.
    s = std::clamp(s, 1.0, static_cast<double>(kLargestWindow));
    windowSize = 1;
    // Rounds up to a power of two: 1500 becomes 2048.
    while (windowSize < s)
        windowSize *= 2;
    fftSize = 2 * windowSize;
    sampleRate = rate;
    // Needs windowSize and sampleRate, so it follows them. The default asks for one and a half
    // periods per window: 2048 samples give a longest lag of 1365.
    setMinFrequency(1.5 * sampleRate / windowSize);
    threshold = k;
    minimumIntensity = -135.0;
    levelFloor = -135.0;
    samples.assign(static_cast<std::size_t>(windowSize), 0.0f);
    nsdfValues.assign(static_cast<std::size_t>(windowSize), 0.0f);
    // One entry more than the window, because the running sums include both the empty one and the
    // full one.
    squareSums.assign(static_cast<std::size_t>(windowSize) + 1, 0.0);
    autoCorrelation = createAutoCorrelation(0);
    // The order is the base-2 logarithm of fftSize: a window of 2048 gives 11 + 1 = 12, and 2^12 =
    // 4096.
    autoCorrelation->init(static_cast<int>(std::lround(std::log2(windowSize))) + 1);
}

void Tartini3::initTartini(int rate, const Options::AnalyzerData& settings)
{
    // Must come before the setters, which turn frequencies into lags with the new window and rate
    // and replace the defaults set in it. The window is capped at half the largest transform
    // because the transform is twice as long.
    initTartini2(0.0, rate, settings.pitchThreshold, settings.getPitchWindowSize(rate),
                 Options::AnalyzerData::getMaxPointsPerTransform() / 2);
    setMinFrequency(settings.lowestFrequency);
    setMaxFrequency(settings.highestFrequency);
    setMinimumClarity(settings.minimumClarity);
    minimumIntensity = settings.minimumIntensity;
    preferHarmonicFundamental = settings.preferHarmonicFundamental;
}

// The lowest frequency sets the longest lag searched: 50 Hz at 44100 gives 882. Zero or less lifts
// the limit, leaving the window's last index as the bound.
void Tartini3::setMinFrequency(double frequency)
{
    minFrequency = frequency;
    if (frequency <= 0.0)
        maxLag = windowSize - 1;
    else
        maxLag = static_cast<int>(std::min<double>(windowSize - 1, std::round(sampleRate / frequency)));
}

// The highest frequency sets the lag at or below which the harmonic choice skips a maximum: 1000
// Hz at 44100 gives 44. findPitchInner also tests the refined frequency itself, which covers the
// other way of choosing.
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
    // A null input counts as no samples and is analysed as silence. A short one is padded with
    // zeros, and activeSamples keeps its real length so that the halves are later split over real
    // samples.
    const int available = input ? std::clamp(sampleCount, 0, windowSize) : 0;
    activeSamples = available;
    std::copy(input, input + available, samples.begin());
    std::fill(samples.begin() + available, samples.end(), 0.0f);
    return findPitchInner(record, previousFrequency);
}

// Puts a parabola through the value at lag and its two neighbours and returns its vertex. The
// caller must ensure 1 <= lag < windowSize - 1. Values 0.80, 0.90, 0.85 around lag 100 give d =
// -0.15, position 100.17 and peak 0.902.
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
        // Three values on a straight line have no vertex, and the division above would be by zero.
        position = lag;
        peak = y1;
    }
}

bool Tartini3::findPitchInner(PitchRecord& record, float previousFrequency)
{
    // Cleared first so that each early return reports no pitch. Those returns leave the caller's
    // level and clarity as they were.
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
    // m is the energy of both factors of the products at a lag. It starts at twice the total, and
    // each further lag drops the one sample at either end that has lost its partner. Samples 1, 2,
    // 3, 4 start at 60; lag 1 removes 16 + 1, leaving 43, and the NSDF is 2 * 20 / 43 = 0.93.
    double m = 2.0 * r0;
    for (int tau = 1; tau < w; ++tau) {
        const float a = samples[w - tau];
        const float b = samples[tau - 1];
        m -= a * a + b * b;
        // In silence, or after rounding, m can be zero or slightly negative; such lags count as
        // not periodic.
        nsdfValues[tau] = m > 0.0 ? static_cast<float>(2.0 * nsdfValues[tau] / m) : 0.0f;
    }

    // Silence keeps the floor, as its logarithm would be minus infinity. A peak of 0.5 gives about
    // -6 dB, and peaks above full scale are held at 0.
    double level = levelFloor;
    if (peakAmplitude > 0.0f)
        level = std::clamp(20.0 * std::log10(peakAmplitude), levelFloor, 0.0);

    const int lag = findNSDFsubMaximum(nsdfValues.data(), maxLag, threshold, previousFrequency);
    // Covers both "none found" results, 0 and -1, and guarantees the two neighbours that
    // interpolate reads.
    if (lag < 1 || lag >= w - 1)
        return false;

    double position = 0.0;
    double peak = 0.0;
    interpolate(lag, position, peak);
    const double clarity = std::clamp(peak, -1.0, 1.0);
    const double frequency = sampleRate / position;
    if (maxFrequency != 0.0 && frequency >= maxFrequency)
        return false;

    // From here on level and clarity are reported even if the pitch is refused, in which case only
    // the frequency is 0.
    record.level = static_cast<float>(level);
    record.clarity = static_cast<float>(clarity);
    // The comparison of the halves loops over many lags, so it comes last and runs only when the
    // simple tests have passed. It still needs this window's nsdfValues.
    if (level >= minimumIntensity && clarity >= minimumClarity && frequency >= minFrequency
        && periodHoldsAcrossWindow(lag)) {
        record.frequency = frequency;
        return true;
    }
    record.frequency = 0.0;
    return false;
}

// Chooses among the maxima up to length, either by harmonic weight in the power spectrum or by a
// threshold relative to the highest. Returns 0 or less when there is no usable lag.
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
    // A clear signal repeats at multiples of its period too, so the first maximum near the top
    // wins, not the highest. The less clear the top, the stricter the threshold. With k = 0.9 and
    // top = 0.9, t = 0.9 * 0.91 = 0.819, and 0.85 at lag 100 is taken before 0.9 at lag 200.
    const double t = top * (k + (1.0 - k) * (1.0 - top));
    for (const PeakIndex& maximum : keyMaxima) {
        if (maximum.value >= t)
            return maximum.lag;
    }
    return best;
}

// Replaces the harmonic choice by a shorter lag when that is the true period and the choice only a
// multiple of it. Maxima are tried by rising lag, and the first to pass each test wins; otherwise
// lag is returned unchanged.
int Tartini3::shortestEqualPeriod(int lag) const
{
    // The tolerance grows with the multiple: 300 against 100.2 is 2.994, within 0.03 of 3, so it
    // passes.
    const auto isMultiple = [](double longer, double shorter) {
        const double ratio = longer / shorter;
        const double multiple = std::round(ratio);
        return multiple >= 2.0 && std::fabs(ratio - multiple) <= kPeriodMultipleTolerance * multiple;
    };
    double position = 0.0;
    double peak = 0.0;
    interpolate(lag, position, peak);
    for (std::size_t i = 0; i < keyMaxima.size() && keyMaxima[i].lag < lag; ++i) {
        const int shorterLag = keyMaxima[i].lag;
        if (shorterLag < 1 || shorterLag >= windowSize - 1)
            continue;
        double shorterPosition = 0.0;
        double shorterPeak = 0.0;
        interpolate(shorterLag, shorterPosition, shorterPeak);
        if (!isMultiple(position, shorterPosition) || shorterPeak < peak - kEqualClarity
            || shorterPeak > peak + kClearerShorterLimit)
            continue;
        bool clearest = true;
        // A clearer multiple of the shorter lag in between shows that the shorter one is not the
        // full period. With lag 400 chosen, a clearer 200 rules out 100, and the outer loop can
        // then go on to take 200.
        for (std::size_t j = i + 1; j < keyMaxima.size() && keyMaxima[j].lag < lag && clearest; ++j) {
            const int between = keyMaxima[j].lag;
            if (between < 1 || between >= windowSize - 1)
                continue;
            double betweenPosition = 0.0;
            double betweenPeak = 0.0;
            interpolate(between, betweenPosition, betweenPeak);
            clearest = !(isMultiple(betweenPosition, shorterPosition) && betweenPeak > shorterPeak + kEqualClarity);
        }
        if (clearest && nextMultipleIsClear(lag + shorterLag, peak))
            return shorterLag;
    }
    return lag;
}

namespace {

// Sum of a[i] * b[i] in eight independent lanes, so that the compiler vectorises it.
float dotProduct(const float* a, const float* b, int n)
{
    float lanes[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k)
            lanes[k] += a[i + k] * b[i + k];
    float sum = 0.0f;
    // Takes the terms left over by the blocks of eight: of 19, the lanes hold 16 and this loop
    // adds 3.
    for (; i < n; ++i)
        sum += a[i] * b[i];
    for (float lane : lanes)
        sum += lane;
    return sum;
}

} // namespace

// Checks that the NSDF is high again one shorter period beyond the chosen lag. For 300 and 100 it
// looks for a maximum at 400, give or take 4, whose value is at most 0.05 below peak.
bool Tartini3::nextMultipleIsClear(int expectedLag, double peak) const
{
    const int tolerance = std::max(2, static_cast<int>(std::lround(kPeriodMultipleTolerance * expectedLag)));
    // Maxima are gathered only below maxLag, so a multiple out there cannot be tested and does not
    // count against the shorter lag.
    if (expectedLag + tolerance >= maxLag)
        return true;
    for (const PeakIndex& maximum : keyMaxima) {
        if (std::abs(maximum.lag - expectedLag) <= tolerance && maximum.lag >= 1 && maximum.lag < windowSize - 1) {
            double position = 0.0;
            double value = 0.0;
            interpolate(maximum.lag, position, value);
            return value >= peak - kNextMultipleShortfall;
        }
    }
    return false;
}

// Computes the NSDF separately for the first and second half of the products and compares them
// around lag, to refuse a window in which the note changes. At lag 200, values within 4 samples
// count as the lag itself and those within 30 as its neighbourhood.
bool Tartini3::periodHoldsAcrossWindow(int lag)
{
    const int reach = std::max(1, static_cast<int>(std::lround(kHalfLagSearch * lag)));
    const int span = std::max(reach + 1, static_cast<int>(std::lround(kHalfLagNeighbourhood * lag)));
    const int first = std::max(1, lag - span);
    // Leaves at least two products at each lag, so that neither half is empty.
    const int last = std::min(activeSamples - 2, lag + span);
    if (first > last)
        return true;

    // squareSums[i]: sum of the squares of the first i samples.
    const int w = windowSize;
    const float* x = samples.data();
    // With running sums, the energy of any stretch is one subtraction instead of a loop per lag.
    squareSums[0] = 0.0;
    for (int i = 0; i < w; ++i)
        squareSums[i + 1] = squareSums[i] + static_cast<double>(x[i]) * x[i];
    const auto squares = [this](int from, int to) { return squareSums[to] - squareSums[from]; };

    double nearFirst = -1.0, nearSecond = -1.0, wideFirst = -1.0, wideSecond = -1.0;
    double energyFirst = 0.0, energySecond = 0.0;
    for (int tau = first; tau <= last; ++tau) {
        // The terms x[j] x[j + tau], j < activeSamples - tau, split into their first and second half;
        // the second half's sum is what the whole window's autocorrelation leaves.
        const int terms = activeSamples - tau;
        // With 1000 active samples and tau = 200 there are 800 products. The first half pairs
        // samples [0, 400) with [200, 600), the second [400, 800) with [600, 1000).
        const int half = terms / 2;
        // Undoes the normalisation of findPitchInner to regain the plain autocorrelation, so only
        // one half needs a dot product. The zero padding adds nothing to it.
        const double whole = 0.5 * nsdfValues[tau] * (squares(0, w - tau) + squares(tau, w));
        const double r1 = dotProduct(x, x + tau, half);
        const double r2 = whole - r1;
        const double m1 = squares(0, half) + squares(tau, half + tau);
        const double m2 = squares(half, terms) + squares(half + tau, activeSamples);
        const double n1 = m1 > 0.0 ? 2.0 * r1 / m1 : 0.0;
        const double n2 = m2 > 0.0 ? 2.0 * r2 / m2 : 0.0;
        wideFirst = std::max(wideFirst, n1);
        wideSecond = std::max(wideSecond, n2);
        if (std::abs(tau - lag) <= reach) {
            nearFirst = std::max(nearFirst, n1);
            nearSecond = std::max(nearSecond, n2);
            energyFirst = std::max(energyFirst, m1);
            energySecond = std::max(energySecond, m2);
        }
    }
    // A nearly silent half has no period to compare, so an onset or an end does not cost the
    // window its pitch.
    if (energyFirst < kQuietHalf * energySecond || energySecond < kQuietHalf * energyFirst)
        return true;
    // Values of 0.95 and 0.75 near the lag differ by 0.2 and refuse the pitch, as does either half
    // with a clearly better lag nearby.
    return std::fabs(nearFirst - nearSecond) <= kHalvesDisagreement && wideFirst - nearFirst <= kBetterLagMargin
        && wideSecond - nearSecond <= kBetterLagMargin;
}

void Tartini3::recordMaximum(int lag, float value, int& bestLag, float& bestValue)
{
    keyMaxima.push_back({ lag, value });
    // A bestLag of 0 means none yet. On equal values the earlier, shorter lag stays best.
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

// Records one maximum for each stretch of positive values after the peak at lag 0, and returns the
// lag of the highest, or 0 if there is none.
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
    // If the values stay positive up to and including a third of the range, pos stands there
    // without having left the first lobe. The search then starts where the initial descent ends,
    // so that peaks before the third are not missed.
    if (pos == third)
        pos = std::max(endOfInitialDescent(nsdf, length), 1);
    if (pos >= length - 1)
        return 0;

    int lobeMax = 0;
    while (pos < length - 1) {
        // Strict on the left only, so a flat top counts once, at its first lag.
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
    // A lobe cut off by the end of the range still counts if it has had a maximum.
    if (lobeMax > 0)
        recordMaximum(lobeMax, nsdf[lobeMax], bestLag, bestValue);
    return bestLag;
}

// Records each separate peak above 0.1, including several within one positive lobe, which
// findNSDFMaxima would merge into one. This gives the harmonic choice more candidates.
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
        // Climbs across equal values too, so a flat top is taken at its last lag.
        while (pos < length - 1 && nsdf[pos + 1] >= nsdf[pos])
            ++pos;
        const int peak = pos;
        while (pos < length - 1 && nsdf[pos + 1] <= nsdf[pos] && nsdf[pos + 1] > 0.0f)
            ++pos;
        const int valley = pos;
        // A climb still under way at the end of the range is no peak and is left out.
        if (peak < length - 1 && nsdf[peak] > 0.1f)
            recordMaximum(peak, nsdf[peak], bestLag, bestValue);
        pos = valley + 1;
    }
    return bestLag;
}

// Weighs the first count maxima by the harmonics the power spectrum shows at their frequencies,
// with small bonuses for clarity and for closeness to the previous pitch. Returns -1 when no
// maximum lies strictly between minLag and maxLag, and 0 when the weights give no decision.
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
            // The former best moves down to second place, so both are known after a single pass.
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
    // The clearest lag is also the one with the strongest harmonics, so no scoring is needed.
    if (bestNsdf == bestWeight)
        return candidates[static_cast<std::size_t>(bestNsdf)].lag;

    int result = 0;
    if (bestWeight >= 0 && secondWeight >= 0) {
        // Only the two strongest candidates get a second look at nearby lags. minWeight and
        // maxWeight keep the values from before it.
        searchHarmonicsWeightForAdjacentPeaks(candidates[static_cast<std::size_t>(bestWeight)]);
        searchHarmonicsWeightForAdjacentPeaks(candidates[static_cast<std::size_t>(secondWeight)]);
    }
    const float spread = maxWeight - minWeight;
    if (spread == 0.0f)
        return result;

    float best = minWeight;
    for (PeakValue& candidate : candidates) {
        // Clarity shifts the score only slightly: a weight of 10 with a peak of 0.9 becomes 10.63.
        candidate.weightedScore = candidate.harmonicWeight * (1.0f + 0.07f * candidate.nsdfPeak);
        float compared = candidate.weightedScore;
        if (previousFrequency > 0.0f) {
            // After a previous 440 Hz, a candidate at 442 Hz is about 8 cents away and gains 5
            // percent. The 120000 stands for "far away" where no logarithm can be taken.
            const double cents = candidate.frequency > 0.0f
                ? kCentsPerLn2 * std::log(previousFrequency / static_cast<double>(candidate.frequency))
                : 120000.0;
            if (std::fabs(cents) < 15.0)
                compared *= 1.05f;
        }
        // On equal scores the later candidate, with the longer lag, wins. The bonus for the
        // previous pitch affects this comparison but is not stored in weightedScore.
        if (compared >= best) {
            best = compared;
            result = candidate.lag;
        }
    }
    return result;
}

// Raises a candidate's weight to the highest found within two samples of its lag, since a rounded
// or slightly misplaced lag can miss the harmonics. Its lag and frequency stay as they are, and
// the weight cannot fall.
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
    // The lower bounds keep each neighbour at 1 or more, so the division by it is defined.
    if (lag >= 3)
        consider(lag - 2);
    if (lag + 1 < maxLag)
        consider(lag + 1);
    if (lag + 1 < maxLag && lag + 2 < maxLag)
        consider(lag + 2);
    candidate.harmonicWeight = largest;
}

} // namespace tartini
