/*
 * Cuts windowed blocks out of an input ring, turns them into spectra and overlap-adds the inverse
 * transforms into an output ring. configure comes first, as it sizes everything; setInterval then
 * fills the windows that analyse and synthesise apply. Both directions use the same spectrum
 * storage per channel. Output slots must be read before moveOutput clears them for later blocks.
 */
#include "Audio/Stretch/TimeStretchStft.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// The series sum of (x^2/4)^j / (j!)^2, stopped at the first term not above 0.0001.
double besselI0(double x)
{
    const double q = x * x / 4.0;
    double sum = 0.0;
    double term = 1.0;
    for (int j = 1; term > 0.0001; ++j) {
        sum += term;
        // Each term follows from the one before, so no factorial is computed. For x = 2 the terms
        // run 1, 1, 0.25, 0.0278, 0.0017, and 0.00007 ends the loop.
        term *= q / (static_cast<double>(j) * j);
    }
    return sum;
}

int peakIndex(const std::vector<float>& window)
{
    int best = static_cast<int>(window.size()) / 2;
    for (int i = 0; i < static_cast<int>(window.size()); ++i) {
        if (window[static_cast<size_t>(i)] > window[static_cast<size_t>(best)])
            best = i;
    }
    return best;
}

} // namespace

// Looks for a power of two p and a small m so that 4 * p * m covers the block; m = 7 is raised to
// 8 to keep the factor 7 out. For 5760 samples q is 1440, p stops at 256, m is 6 and the size is
// 6144.
int TimeStretchStft::fftSizeFor(int blockSamples)
{
    const int q = (blockSamples + 3) / 4;
    int p = 1;
    while (p < std::min(q, 16))
        p *= 2;
    while (8 * p < q)
        p *= 2;
    int m = (q + p - 1) / p;
    if (m == 7)
        m = 8;
    return 4 * p * std::max(m, 1);
}

void TimeStretchStft::configure(int inChannels, int outChannels, int blockSamples, int extraHistory)
{
    m_inChannels = inChannels;
    m_outChannels = outChannels;
    m_blockSamples = blockSamples;
    m_fftSize = fftSizeFor(blockSamples);
    if (!m_fft.init(m_fftSize))
        throw std::runtime_error("unsupported FFT size");
    m_inputLength = blockSamples + extraHistory;
    m_input.ring.assign(static_cast<size_t>(inChannels) * m_inputLength, 0.0f);
    m_output.ring.assign(static_cast<size_t>(outChannels) * blockSamples, 0.0f);
    m_output.windowProducts.assign(static_cast<size_t>(blockSamples), 0.0f);
    m_analysisWindow.assign(static_cast<size_t>(blockSamples), 0.0f);
    m_synthesisWindow.assign(static_cast<size_t>(blockSamples), 0.0f);
    m_spectrum.assign(static_cast<size_t>(std::max(inChannels, outChannels)) * bands(), {});
    m_timeBuffer.assign(static_cast<size_t>(std::max(m_fftSize, blockSamples)), 0.0f);
    reset(1.0f);
}

void TimeStretchStft::setInterval(int interval)
{
    m_interval = interval;
    const int n = m_blockSamples;
    const double r = static_cast<double>(n) / interval;
    double bandwidth = r + 8.0 / ((r + 3.0) * (r + 3.0)) + 0.25 * std::max(3.0 - r, 0.0);
    // Below 2 the square root would get a negative argument. With n = 4 * interval, bandwidth is
    // about 4.16 and beta about 5.74.
    bandwidth = std::max(bandwidth, 2.0);
    const double beta = std::numbers::pi * std::sqrt(bandwidth * bandwidth / 4.0 - 1.0);
    const double i0Beta = besselI0(beta);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(2 * i + (n % 2)) / n - 1.0;
        m_synthesisWindow[static_cast<size_t>(i)]
            = static_cast<float>(besselI0(beta * std::sqrt(std::max(1.0 - t * t, 0.0))) / i0Beta);
    }
    // Samples one interval apart land on the same output sample. Scaling each such group to a sum
    // of squares of 1 makes the two windows, applied one after the other, add up to unity.
    for (int j = 0; j < std::min(interval, n); ++j) {
        double sum = 0.0;
        for (int i = j; i < n; i += interval) {
            const float w = m_synthesisWindow[static_cast<size_t>(i)];
            sum += static_cast<double>(w * w);
        }
        const double scale = 1.0 / std::sqrt(sum);
        for (int i = j; i < n; i += interval)
            m_synthesisWindow[static_cast<size_t>(i)]
                = static_cast<float>(m_synthesisWindow[static_cast<size_t>(i)] * scale);
    }
    m_analysisWindow = m_synthesisWindow;
    m_analysisOffset = peakIndex(m_analysisWindow);
    m_synthesisOffset = peakIndex(m_synthesisWindow);
}

void TimeStretchStft::reset(float weight)
{
    const int n = m_blockSamples;
    m_input.writePosition = n;
    m_output.readPosition = 0;
    std::fill(m_input.ring.begin(), m_input.ring.end(), 0.0f);
    std::fill(m_output.ring.begin(), m_output.ring.end(), 0.0f);
    std::fill(m_spectrum.begin(), m_spectrum.end(), std::complex<float>());
    std::fill(m_output.windowProducts.begin(), m_output.windowProducts.end(), 0.0f);
    // Fills the sums as if earlier blocks had been added at every interval, so the first real
    // block is divided by a full sum and not by its own thin edge. With 8 samples and interval 2,
    // slot 2 holds products 2 + 4 + 6, and the next block adds product 0.
    if (m_windowProductMode && m_interval > 0) {
        addWindowProduct();
        for (int i = n - m_interval - 1; i >= 0; --i)
            m_output.windowProducts[static_cast<size_t>(i)]
                += m_output.windowProducts[static_cast<size_t>(i + m_interval)];
    }
    for (float& product : m_output.windowProducts)
        product = product * weight + 1e-30f;
    moveOutput(m_interval);
}

void TimeStretchStft::addWindowProduct()
{
    const int n = m_blockSamples;
    const auto scale = static_cast<float>(m_fftSize);
    for (int i = 0; i < n; ++i) {
        m_output.windowProducts[static_cast<size_t>((m_output.readPosition + i) % n)]
            += m_analysisWindow[static_cast<size_t>(i)] * m_synthesisWindow[static_cast<size_t>(i)] * scale;
    }
}

void TimeStretchStft::analyse(int channel, int samplesInPast)
{
    const int n = m_blockSamples;
    const float* ring = inputRing(channel);
    const int start = m_input.writePosition - samplesInPast - n;
    const int offset = m_analysisOffset;
    std::fill(m_timeBuffer.begin(), m_timeBuffer.begin() + m_fftSize, 0.0f);
    for (int i = 0; i < n; ++i) {
        int at = (start + i) % m_inputLength;
        if (at < 0)
            at += m_inputLength;
        const float v = m_analysisWindow[static_cast<size_t>(i)] * ring[at];
        // Puts the window's peak at time 0. Samples before it wrap to the buffer's end with their
        // sign flipped, because half-bin frequencies change sign over one transform length. With
        // block and transform 8 and offset 4, sample 4 goes to slot 0 and sample 3, negated, to
        // slot 7.
        if (i >= offset)
            m_timeBuffer[static_cast<size_t>(i - offset)] = v;
        else
            m_timeBuffer[static_cast<size_t>(m_fftSize - offset + i)] = -v;
    }
    m_fft.forward(m_timeBuffer.data(), spectrum(channel));
}

void TimeStretchStft::synthesise(int channel)
{
    // The sums are shared by the channels, so channel 0 alone adds them and must be synthesised
    // exactly once per block.
    if (channel == 0)
        addWindowProduct();
    m_fft.inverse(spectrum(channel), m_timeBuffer.data());
    const int n = m_blockSamples;
    const int offset = m_synthesisOffset;
    float* ring = outputRing(channel);
    for (int i = 0; i < n; ++i) {
        const float w = m_synthesisWindow[static_cast<size_t>(i)];
        const float y = i >= offset ? w * m_timeBuffer[static_cast<size_t>(i - offset)]
                                    : -w * m_timeBuffer[static_cast<size_t>(m_fftSize - offset + i)];
        ring[(m_output.readPosition + i) % n] += y;
    }
}

void TimeStretchStft::moveOutput(int n)
{
    const int length = m_blockSamples;
    for (int k = 0; k < n; ++k) {
        const int at = (m_output.readPosition + k) % length;
        for (int c = 0; c < m_outChannels; ++c)
            m_output.ring[static_cast<size_t>(c) * length + at] = 0.0f;
        m_output.windowProducts[static_cast<size_t>(at)] = 1e-30f;
    }
    m_output.readPosition = (m_output.readPosition + n) % length;
}
