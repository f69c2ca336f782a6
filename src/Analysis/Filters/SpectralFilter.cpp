/*
 * Turns frequency bands into a gain per FFT bin and applies those gains to audio in overlapping
 * frames. init sets up buffers, window and transform; setFrequencyFilter or setResponse then fills
 * the response that process multiplies into each spectrum. processBuffer drives process over a
 * longer buffer. What carries over between frames is kept in the output buffer, whose last
 * half-frame waits for the next frame to be added.
 */
#include "Analysis/Filters/SpectralFilter.h"

#include "Analysis/Fft/FFTSize.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Core/Frames/FrameRangeList.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

SpectralFilter::SpectralFilter(int32_t samplingRate, int32_t fftSize)
{
    init(fftSize, samplingRate);
}

void SpectralFilter::init(int32_t fftSize, int32_t samplingRate)
{
    m_fft.reset();
    m_fftSize = FFTSize::roundUpToPowerOfTwo(fftSize);
    m_samplingRate = samplingRate;
    Logger::logf(
        Logger::Message, "init SpectralFilter with sampling rate %i and fft size %i", samplingRate, fftSize);
    const auto n = static_cast<std::size_t>(m_fftSize);
    m_frame.resize(n + 2);
    m_spectrum.resize(n + 2);
    m_inverseOut.resize(n + 2);
    // New entries are 0, so a fresh filter yields silence until a response is set.
    m_response.resize(n);
    m_window.assign(n, 1.0f);
    const double denominator = m_fftSize > 1 ? m_fftSize - 1.0 : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double hann
            = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / denominator));
        // process applies the window twice, hence the root: the two factors multiply to a Hann
        // window, whose halves, overlapped at n/2, add up to nearly 1 for large n.
        m_window[i] = static_cast<float>(std::sqrt(m_window[i] * hann));
    }
    m_binsPerHz = samplingRate > 0 ? static_cast<double>(m_fftSize) / samplingRate : 0.0;
    m_fft = FFT_s::create(fftSize, FFT_s::kDefaultAlias, FFT_s::kBoth, true);
}

int32_t SpectralFilter::bin(double frequency) const
{
    const double b = std::round(m_binsPerHz * frequency);
    const int32_t last = m_fftSize / 2 - 1;
    // Written as a negation so that NaN also lands in bin 0.
    if (!(b > 0.0))
        return 0;
    // Compared before the cast, so a huge frequency cannot overflow the integer. At 44100 Hz and
    // 4096 points, 1000 Hz gives 92.88 and so bin 93.
    return b >= last ? last : static_cast<int32_t>(b);
}

void SpectralFilter::setFrequencyFilter(const FrequencyFilterData& filters)
{
    if (m_fftSize < 2)
        return;
    const int32_t bins = m_fftSize / 2;
    if (!filters.inclusive) {
        // The counting bands cut first; their strengths are laid over the cuts below.
        std::fill(m_response.begin(), m_response.end(), 1.0f);
        std::vector<std::pair<int, int>> hertz;
        filters.getFrequencyRanges(hertz);
        if (hertz.empty())
            return;
        std::vector<FrameRange> cuts;
        cuts.reserve(hertz.size());
        for (const auto& [low, high] : hertz)
            cuts.emplace_back(low, high);
        normalizeFrameRanges(cuts);
        for (const FrameRange& cut : cuts) {
            const int32_t lo = bin(cut.start);
            const int32_t hi = bin(cut.end);
            // The end bin stays out of the cut: at 44100 Hz and 4096 points, 1000 to 2000 Hz
            // clears bins 93 to 185 and leaves 186.
            for (int32_t k = lo; k < hi; ++k)
                setBinGain(k, 0.0f);
        }
    } else {
        std::fill(m_response.begin(), m_response.end(), 0.0f);
    }
    if (filters.filters.empty()) {
        std::fill(m_response.begin(), m_response.end(), 1.0f);
        return;
    }
    bool anyCounts = false;
    for (const FrequencyFilter& band : filters.filters) {
        if (!filters.counts(band))
            continue;
        anyCounts = true;
        const int32_t lowBin = bin(band.lowerFrequency);
        const int32_t highBin = bin(band.upperFrequency);
        const int32_t cover = highBin - lowBin + 1;
        for (int32_t i = 0; i < cover && lowBin + i < bins; ++i) {
            // With useCurve the gain follows a Hann arch over the band: five bins get 0, 0.5, 1,
            // 0.5 and 0 times the strength.
            float value = band.strength;
            // A one-bin band has no curve to follow; it keeps its full strength.
            if (filters.useCurve && cover > 1)
                value = static_cast<float>(
                    band.strength * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * i / (cover - 1.0))));
            const int32_t k = lowBin + i;
            // Overlapping bands do not add up; the stronger gain wins.
            setBinGain(k, std::max(m_response[2 * k], value));
        }
    }
    if (!anyCounts)
        std::fill(m_response.begin(), m_response.end(), 1.0f);
}

// process reads n entries, so the vector must not be shorter than that.
void SpectralFilter::setResponse(const std::vector<float>& response)
{
    if (&response != &m_response)
        m_response = response;
}

void SpectralFilter::process(const float* first, const float* second, float* out)
{
    const int32_t n = m_fftSize;
    const int32_t half = n / 2;
    if (second) {
        for (int32_t i = 0; i < half; ++i)
            m_frame[i] = m_window[i] * first[i];
        for (int32_t i = half; i < n; ++i)
            m_frame[i] = m_window[i] * second[i - half];
    } else {
        for (int32_t i = 0; i < n; ++i)
            m_frame[i] = m_window[i] * first[i];
    }
    m_fft->forward(m_frame.data(), m_spectrum.data());
    for (int32_t i = 0; i < n; ++i)
        m_spectrum[i] *= m_response[i];
    m_fft->inverse(m_spectrum.data(), m_inverseOut.data());
    // The inverse result is added to out, so the new tail has to start from 0 while the first half
    // keeps the old tail.
    if (n > 1)
        std::fill(out + half, out + n, 0.0f);
    for (int32_t i = 0; i < n; ++i)
        out[i] += m_window[i] * m_inverseOut[i];
}

int32_t SpectralFilter::processBuffer(
    const std::vector<float>& in, std::vector<float>& out, int32_t count, bool reset)
{
    const int32_t n = m_fftSize;
    const int32_t half = n / 2;
    if (reset && n >= 2)
        std::fill(out.begin(), out.begin() + half, 0.0f);
    if (count < n)
        return count;
    // With n = 1024 and count = 2500, frames start at 0, 512 and 1024; 964 samples remain, and out
    // must hold 2048. Without reset, the previous tail must already be at the front of out.
    std::size_t offset = 0;
    do {
        process(in.data() + offset, nullptr, out.data() + offset);
        count -= half;
        offset += static_cast<std::size_t>(half);
    } while (count >= n);
    return count;
}
