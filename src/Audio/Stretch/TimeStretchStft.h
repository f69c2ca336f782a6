#pragma once

#include "Audio/Playback/HalfBinRealFFT_s.h"

#include <complex>
#include <vector>

// The short-time Fourier transform under the time stretch: a ring of recent input per channel,
// a windowed half-bin FFT of a block of it, a windowed inverse added into an output ring, and
// the running sum of window products that every output sample is divided by.
// Threads: none of its own; it belongs to one engine and is used from that engine's thread.
// Everything is sized by configure: analyse, synthesise and the moves allocate nothing.
class TimeStretchStft {
public:
    struct InputState {
        int writePosition = 0;
        std::vector<float> ring; // channels x inputLength, channel-major
    };
    struct OutputState {
        int readPosition = 0;
        std::vector<float> ring; // channels x blockSamples, channel-major
        std::vector<float> windowProducts;
    };

    // A power of two times 1, 3 or 5, at least blockSamples.
    static int fftSizeFor(int blockSamples);

    void configure(int inChannels, int outChannels, int blockSamples, int extraHistory);
    // Kaiser synthesis window normalised for perfect reconstruction at this hop; the analysis
    // window is a copy.
    void setInterval(int interval);
    void reset(float weight);
    void analyse(int channel, int samplesInPast);
    void synthesise(int channel);
    void moveOutput(int n);
    void addWindowProduct();

    int blockSamples() const { return m_blockSamples; }
    int fftSize() const { return m_fftSize; }
    int bands() const { return m_fftSize / 2; }
    int defaultInterval() const { return m_interval; }
    int inputLength() const { return m_inputLength; }
    int analysisOffset() const { return m_analysisOffset; }
    int synthesisOffset() const { return m_synthesisOffset; }
    const std::vector<float>& analysisWindow() const { return m_analysisWindow; }
    const std::vector<float>& synthesisWindow() const { return m_synthesisWindow; }

    std::complex<float>* spectrum(int channel)
    {
        return m_spectrum.data() + static_cast<size_t>(channel) * bands();
    }
    float* inputRing(int channel)
    {
        return m_input.ring.data() + static_cast<size_t>(channel) * m_inputLength;
    }
    float* outputRing(int channel)
    {
        return m_output.ring.data() + static_cast<size_t>(channel) * m_blockSamples;
    }
    InputState& input() { return m_input; }
    OutputState& output() { return m_output; }

private:
    int m_inChannels = 0;
    int m_outChannels = 0;
    int m_blockSamples = 0;
    int m_fftSize = 0;
    int m_interval = 0;
    int m_inputLength = 0;
    InputState m_input;
    OutputState m_output;
    std::vector<float> m_analysisWindow;
    std::vector<float> m_synthesisWindow;
    int m_analysisOffset = 0;
    int m_synthesisOffset = 0;
    std::vector<std::complex<float>> m_spectrum;
    std::vector<float> m_timeBuffer;
    bool m_windowProductMode = true;
    HalfBinRealFFT_s m_fft;
};
