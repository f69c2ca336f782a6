#pragma once

#include "Analysis/Fft/FFT_s.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class FrequencyFilterData;

// Zero-phase filter of a mono float stream: frames of n samples (n a power of two) advance by
// n/2; each is windowed with the square root of a Hann window, transformed, multiplied by a real
// gain per bin (the response), transformed back, windowed again and overlap-added. Output sample j
// lines up with input sample j.
//
// Spectrum and response layout: n floats as n/2 (re, im) pairs of bins 0 .. n/2 - 1, the pair of
// bin 0 carrying DC and Nyquist; response entries 2k and 2k + 1 hold the gain of bin k.
//
// Threads: no locks; one thread at a time uses an instance (a stream cache's reader, a generator's
// render thread or the main thread during an edit). Its owner replaces the response only between
// frames. process and processBuffer allocate nothing.
class SpectralFilter {
public:
    SpectralFilter(int32_t samplingRate, int32_t fftSize);

    // (Re)configures size and rate; the response keeps the entries that still fit.
    void init(int32_t fftSize, int32_t samplingRate);
    void setFrequencyFilter(const FrequencyFilterData& filters);
    // Takes n gains in the response layout.
    void setResponse(const std::vector<float>& response);

    // Filters one frame: first[0 .. n) when second is null, else first[0 .. n/2) followed by
    // second[0 .. n/2). On entry out[0 .. n/2) holds the previous tail; on return it is finished
    // and out[n/2 .. n) is the next tail.
    void process(const float* first, const float* second, float* out);
    // Filters the whole frames of count samples with hop n/2 into out at the same offsets; returns
    // the samples not yet consumed (< n). reset clears the tail out[0 .. n/2) first.
    int32_t processBuffer(const std::vector<float>& in, std::vector<float>& out, int32_t count, bool reset);

    int32_t fftSize() const { return m_fftSize; }
    int32_t samplingRate() const { return m_samplingRate; }
    const std::vector<float>& response() const { return m_response; }

private:
    int32_t bin(double frequency) const;
    void setBinGain(int32_t bin, float gain) { m_response[2 * bin] = m_response[2 * bin + 1] = gain; }

    int32_t m_fftSize = 0;
    int32_t m_samplingRate = 0;
    std::unique_ptr<FFT_s> m_fft;
    std::vector<float> m_frame;
    std::vector<float> m_spectrum;
    std::vector<float> m_inverseOut;
    double m_binsPerHz = 0.0;
    std::vector<float> m_window;
    std::vector<float> m_response;
};
