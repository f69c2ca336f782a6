/*
 * Measures how far one recording is shifted against another, coarsely and then finely. synchronize
 * reduces both to block means, correlates these, and takes the highest value within the allowed
 * lags as the coarse lag. It then scores the full-rate lags around it and fits a parabola to the
 * best one. The decimated signals stay in members, and chooseCompareWindow reads the first of
 * them, so it depends on the decimation having run with the same factor. A false answer from the
 * progress listener ends the call with cancelled set and found still false.
 */
#include "Analysis/Sync/AudioTrackSynchronizer.h"

#include "Analysis/Updates/ProgressStatusListener.h"
#include "Analysis/Fft/Radix2FFT.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int kProgressBlock = 65536;
constexpr double kExclusionSeconds = 0.02;
// Stands in for the ratio when the peak is positive but no correlation outside its surroundings
// is.
constexpr float kNoPeakRatio = 999.0f;

int roundHalfAway(double value)
{
    return static_cast<int>(std::round(value));
}

// Sample rate x seconds as a sample count, held within the int range.
int64_t samplesOf(double seconds, double rate)
{
    // The cap comes before the cast, because converting a double beyond the integer range is
    // undefined.
    const double count = std::round(seconds * rate);
    return static_cast<int64_t>(std::min(count, double(std::numeric_limits<int>::max())));
}

// Block means of factor samples with the mean of the result removed.
bool decimateAndCenter(
    const float* x, int length, int factor, std::vector<float>& out, const AudioTrackSyncProgress& progress)
{
    // Samples that do not fill a last block are dropped: 10 samples at factor 4 give 2 blocks.
    const int count = length / factor;
    out.resize(static_cast<size_t>(std::max(count, 0)));
    if (count < 1)
        return true;
    if (factor != 1) {
        const float scale = 1.0f / static_cast<float>(factor);
        for (int i = 0; i < count; ++i) {
            const float* block = x + static_cast<size_t>(i) * factor;
            float sum = 0.0f;
            for (int k = 0; k < factor; ++k)
                sum += block[k];
            out[i] = scale * sum;
            // Also true for i = 0, so a cancel is noticed before the first long stretch of work.
            if (i % kProgressBlock == 0 && !progress.report(double(i) / count))
                return false;
        }
    } else {
        std::copy(x, x + count, out.begin());
    }
    float total = 0.0f;
    for (float v : out)
        total += v;
    // A constant offset would add a term that grows with the overlap and could hide the true lag,
    // so it is removed before correlating.
    const float mean = total / static_cast<float>(count);
    for (float& v : out)
        v -= mean;
    return true;
}

// Pearson correlation of a[start, end) with b shifted by lag.
double normalizedCrossCorrelation(const float* a, const float* b, int lag, int start, int end)
{
    const int n = end - start;
    if (n < 2)
        return 0.0;
    float sa = 0.0f, sb = 0.0f, saa = 0.0f, sbb = 0.0f, sab = 0.0f;
    // The caller picks the range so that i - lag stays inside b.
    for (int i = start; i < end; ++i) {
        const float x = a[i];
        const float y = b[i - lag];
        sa += x;
        sb += y;
        saa += x * x;
        sbb += y * y;
        sab += x * y;
    }
    const double ma = double(sa) / n;
    const double mb = double(sb) / n;
    // This is the variance times n, from one pass over the data: for 1 and 3 it is 10 - 2 * 4 = 2.
    const double va = saa - n * ma * ma;
    const double vb = sbb - n * mb * mb;
    // A constant stretch, or rounding, can leave zero or less here, which would break the division
    // or the square root.
    if (va <= 0.0 || vb <= 0.0)
        return 0.0;
    return (sab - n * ma * mb) / std::sqrt(va * vb);
}

// A signal that is silent, or constant, is all zeros once its mean is removed: it correlates with
// nothing, and every lag would score alike.
bool carriesSignal(const std::vector<float>& centred)
{
    return std::any_of(centred.begin(), centred.end(), [](float v) { return v != 0.0f; });
}

} // namespace

AudioTrackSyncResult AudioTrackSynchronizer::synchronize(const float* a, int aLength, const float* b,
    int bLength, int sampleRate, const AudioTrackSyncParams& params, ProgressStatusListener* listener)
{
    AudioTrackSyncResult result;
    if (sampleRate < 1 || aLength < 1 || bLength < 1 || !a || !b)
        return result;
    const int analysisRate = std::max(params.analysisRate, 1);
    // 44100 Hz at an analysis rate of 4000 gives 11, and 48000 gives 12; a rate below the analysis
    // rate gives 1, which means no decimation.
    const int factor = std::max(1, roundHalfAway(double(sampleRate) / analysisRate));

    if (!decimateAndCenter(a, aLength, factor, m_decimatedA, { listener, 0.0, 20.0 })
        || !decimateAndCenter(b, bLength, factor, m_decimatedB, { listener, 20.0, 40.0 })) {
        result.cancelled = true;
        return result;
    }
    const int nA = static_cast<int>(m_decimatedA.size());
    const int nB = static_cast<int>(m_decimatedB.size());
    if (nA < 2 || nB < 2 || !carriesSignal(m_decimatedA) || !carriesSignal(m_decimatedB))
        return result;

    bool going = true;
    // The direct method reports nothing while it runs, so a cancel takes effect only before or
    // after it.
    if (params.method == AudioTrackSyncParams::kDirectMethod) {
        going = !listener || listener->updateProgressStatus(40.0);
        if (going) {
            crossCorrelateDirect(m_decimatedA, m_decimatedB, m_correlation);
            going = !listener || listener->updateProgressStatus(80.0);
        }
    } else {
        going = crossCorrelateFFT(
            m_decimatedA, m_decimatedB, params.phaseTransform, m_correlation, { listener, 40.0, 80.0 });
    }
    if (!going) {
        result.cancelled = true;
        return result;
    }

    // Coarse search, in decimated lags.
    const int64_t length = static_cast<int64_t>(m_correlation.size());
    const int64_t m = params.maxLagSeconds > 0.0 ? samplesOf(params.maxLagSeconds, analysisRate) : length;
    // Index nB - 1 is lag zero. With nA = 5 and nB = 3 there are 7 values, for lags -2 to 4, and
    // zero is at index 2.
    const int64_t zero = nB - 1;
    const int lo = static_cast<int>(std::max<int64_t>(zero - m, 0));
    const int hi = static_cast<int>(std::min<int64_t>(zero + m, length - 1));
    if (hi < lo)
        return result;
    int p = lo;
    for (int i = lo + 1; i <= hi; ++i) {
        // The strict comparison keeps the lowest lag among equal values.
        if (m_correlation[i] > m_correlation[p])
            p = i;
    }
    const float peak = m_correlation[p];
    // Back to full-rate samples: index nB + 4 is decimated lag 5, which at factor 12 is 60.
    const int coarseLag = (p - nB + 1) * factor;

    // Lags this close belong to the main peak's own slopes and would make the ratio meaningless.
    // At 4000 Hz it is 80 lags on each side.
    const int exclusion = std::max(roundHalfAway(kExclusionSeconds * analysisRate), 2);
    const double count = double(hi) - lo + 1;
    float second = std::numeric_limits<float>::lowest();
    for (int i = lo; i <= hi; ++i) {
        if (listener && i % kProgressBlock == 0
            && !listener->updateProgressStatus(80.0 + 10.0 * ((i - lo) / count))) {
            result.cancelled = true;
            return result;
        }
        if (std::abs(i - p) > exclusion)
            second = std::max(second, m_correlation[i]);
    }
    // second stays at the lowest float when all lags lie within the exclusion, and the fixed
    // values then apply.
    result.peakRatio = second > 0.0f ? peak / second : (peak > 0.0f ? kNoPeakRatio : 1.0f);

    // Fine search at the full rate.
    const int radius = params.refineRadius > 0 ? params.refineRadius : 2 * factor + 2;
    // The limits keep at least one sample of overlap, and 64 bits keep the sums from overflowing.
    // Without a set radius, factor 12 searches 26 samples each way, a little over two coarse
    // steps.
    const int first = static_cast<int>(std::max<int64_t>(int64_t(coarseLag) - radius, 1 - int64_t(bLength)));
    const int last = static_cast<int>(std::min<int64_t>(aLength - 1, int64_t(coarseLag) + radius));
    if (last < first)
        return result;
    const int windowLength = params.compareWindowSeconds > 0.0
        ? static_cast<int>(std::min<int64_t>(aLength, samplesOf(params.compareWindowSeconds, sampleRate)))
        : 0;
    int windowStart = 0;
    int windowEnd = 0;
    // The lag range is one wider at both ends because the parabola below also needs the scores at
    // best - 1 and best + 1.
    const bool useWindow = chooseCompareWindow(
        aLength, bLength, first - 1, last + 1, factor, windowLength, windowStart, windowEnd);
    auto correlationAt = [&](int lag) {
        if (useWindow)
            return normalizedCrossCorrelation(a, b, lag, windowStart, windowEnd);
        // Without a common window, each lag is scored over its own overlap: with lengths 100 and
        // 50, lag 80 uses [80, 100) and lag -10 uses [0, 40).
        return normalizedCrossCorrelation(a, b, lag, std::max(lag, 0), std::min(lag + bLength, aLength));
    };

    int best = coarseLag;
    // Below the lowest possible correlation of -1, so the first lag is accepted.
    double bestValue = -2.0;
    const double lags = double(last) - first + 1;
    for (int lag = first; lag <= last; ++lag) {
        const double value = correlationAt(lag);
        if (value > bestValue) {
            bestValue = value;
            best = lag;
        }
        if (listener && !listener->updateProgressStatus(88.0 + 10.0 * ((lag - first + 1) / lags))) {
            result.cancelled = true;
            return result;
        }
    }
    const double below = correlationAt(best - 1);
    const double above = correlationAt(best + 1);
    const double d = below - 2.0 * bestValue + above;
    // Scores 0.8, 0.9, 0.86 give d = -0.14 and a shift of about 0.21 samples. The clamp matters at
    // the ends of the range, where an outer neighbour can score higher than best and push the
    // vertex far away.
    const double delta = d != 0.0 ? std::clamp(0.5 * (below - above) / d, -1.0, 1.0) : 0.0;

    result.found = true;
    result.lag = best;
    result.lagSeconds = (best + delta) / sampleRate;
    result.confidence = static_cast<float>(std::clamp(bestValue, 0.0, 1.0));
    return result;
}

void AudioTrackSynchronizer::crossCorrelateDirect(
    const std::vector<float>& a, const std::vector<float>& b, std::vector<float>& out)
{
    const int nA = static_cast<int>(a.size());
    const int nB = static_cast<int>(b.size());
    if (nA < 1 || nB < 1) {
        out.clear();
        return;
    }
    m_reversedB.assign(b.rbegin(), b.rend());
    // nB - 1 zeros on both sides let a full window of nB values slide over partial overlaps
    // without bounds checks. For a = 1, 2 and b = 3, 4 the padded data is 0, 1, 2, 0 and the
    // result 4, 11, 6.
    m_directPadded.assign(static_cast<size_t>(nA) + 2 * (nB - 1), 0.0f);
    std::copy(a.begin(), a.end(), m_directPadded.begin() + (nB - 1));
    out.resize(static_cast<size_t>(nA) + nB - 1);
    for (size_t n = 0; n < out.size(); ++n) {
        const float* window = m_directPadded.data() + n;
        float sum = 0.0f;
        for (int q = 0; q < nB; ++q)
            sum += window[q] * m_reversedB[nB - 1 - q];
        out[n] = sum;
    }
}

bool AudioTrackSynchronizer::crossCorrelateFFT(const std::vector<float>& a, const std::vector<float>& b,
    bool phaseTransform, std::vector<float>& out, const AudioTrackSyncProgress& progress)
{
    const size_t nA = a.size();
    const size_t nB = b.size();
    if (nA < 1 || nB < 1) {
        out.clear();
        return progress.report(1.0);
    }
    const size_t length = nA + nB - 1;
    // The transform must hold the whole linear result, or positive and negative lags would wrap
    // onto each other. Lengths 5 and 3 need 7 values and use 8.
    const size_t n = std::max<size_t>(std::bit_ceil(length), 2);
    m_paddedA.assign(n, 0.0f);
    m_paddedB.assign(n, 0.0f);
    std::copy(a.begin(), a.end(), m_paddedA.begin());
    std::copy(b.begin(), b.end(), m_paddedB.begin());
    Radix2FFT fft(n);
    const size_t half = n / 2;
    m_spectrumA.resize(half);
    m_spectrumB.resize(half);
    m_cross.resize(half);

    if (!progress.report(0.0))
        return false;
    fft.forwardReal(m_paddedA.data(), m_spectrumA.data());
    if (!progress.report(0.3))
        return false;
    fft.forwardReal(m_paddedB.data(), m_spectrumB.data());
    if (!progress.report(0.6))
        return false;

    // Element 0 packs the DC and Nyquist terms, both real.
    m_cross[0]
        = { m_spectrumA[0].real() * m_spectrumB[0].real(), m_spectrumA[0].imag() * m_spectrumB[0].imag() };
    // The conjugate makes the product a correlation; without it the inverse would be a
    // convolution.
    for (size_t k = 1; k < half; ++k)
        m_cross[k] = m_spectrumA[k] * std::conj(m_spectrumB[k]);
    // Whitening sets the magnitudes to 1 so that only phase decides; near-zero bins stay as they
    // are to avoid dividing by nothing. Element 0 holds two separate real terms, not one complex
    // value, and is dropped.
    if (phaseTransform) {
        for (size_t k = 1; k < half; ++k) {
            const float magnitude = std::abs(m_cross[k]);
            if (magnitude > 1e-12f)
                m_cross[k] /= magnitude;
        }
        m_cross[0] = { 0.0f, 0.0f };
    }
    m_circular.resize(n);
    fft.inverseReal(m_cross.data(), m_circular.data());
    if (!progress.report(0.9))
        return false;

    out.resize(length);
    // The inverse puts lag zero at index 0 and negative lags at the end. With nA = 5, nB = 3 and n
    // = 8, i = 0 reads index 6 and i = 2 reads index 0. Adding n first keeps the unsigned
    // subtraction from wrapping.
    for (size_t i = 0; i < length; ++i)
        out[i] = m_circular[(i + n - (nB - 1)) % n];
    return progress.report(1.0);
}

bool AudioTrackSynchronizer::chooseCompareWindow(int aLength, int bLength, int firstLag, int lastLag,
    int factor, int windowLength, int& start, int& end) const
{
    // The largest lag sets the start and the smallest the end. For lengths 1000 and 900 and lags
    // -10 to 50, the common part is [50, 890).
    const int64_t commonStart = std::max(lastLag, 0);
    const int64_t commonEnd = std::min<int64_t>(int64_t(firstLag) + bLength, aLength);
    if (commonEnd - commonStart < 2)
        return false;
    if (windowLength >= 1 && commonEnd - commonStart > windowLength) {
        const int64_t step = std::max(factor, 1);
        const int64_t decimated = static_cast<int64_t>(m_decimatedA.size());
        // Rounding the start up and the end down keeps the blocks inside the common part: [50,
        // 890) at step 12 becomes blocks 5 to 74, the last excluded.
        const int64_t s0 = std::min((commonStart + step - 1) / step, decimated);
        const int64_t s1 = std::min(commonEnd / step, decimated);
        const int64_t w = std::max<int64_t>(windowLength / step, 1);
        int64_t loudest = s0;
        if (s1 - s0 > w) {
            double energy = 0.0;
            for (int64_t i = s0; i < s0 + w; ++i)
                energy += double(m_decimatedA[i]) * m_decimatedA[i];
            double bestEnergy = energy;
            for (int64_t d = s0 + 1; d + w <= s1; ++d) {
                const double leaving = m_decimatedA[d - 1];
                const double entering = m_decimatedA[d + w - 1];
                // The sum is updated by one block in and one out, so the cost does not grow with
                // the window length.
                energy += entering * entering - leaving * leaving;
                if (energy > bestEnergy) {
                    bestEnergy = energy;
                    loudest = d;
                }
            }
        }
        // The start is derived from the capped end so that the window keeps its length. With
        // length 250 and loudest block 54, the end is cut from 898 to 890 and the start becomes
        // 640.
        end = static_cast<int>(std::min(std::max(loudest * step, commonStart) + windowLength, commonEnd));
        start = static_cast<int>(std::max<int64_t>(end - windowLength, commonStart));
        // A window of one sample has no variance to correlate, so the caller falls back to each
        // lag's own overlap.
        return end - start > 1;
    }
    start = static_cast<int>(commonStart);
    end = static_cast<int>(commonEnd);
    return true;
}
