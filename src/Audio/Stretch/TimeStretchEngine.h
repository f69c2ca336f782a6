#pragma once

#include "Audio/Stretch/TimeStretchStft.h"

#include <complex>
#include <cstdint>
#include <vector>

// Changes the duration of multichannel audio without changing its pitch. Each interval the newest
// block of input is analysed into bands; each output band keeps the input's magnitude and takes a
// phase predicted from its neighbouring bands and from the previous output frame, and in each band
// every channel follows the phase of the loudest channel. A call that hands over n input samples
// for m output samples stretches by m / n.
// Threads: not thread-safe; one object per stream, used by one thread at a time. process
// allocates nothing once configured.
class TimeStretchEngine {
public:
    struct StftBand {
        std::complex<float> input;
        std::complex<float> prevInput;
        std::complex<float> output;
        float inputEnergy = 0.0f;
    };
    struct BandPrediction {
        float energy = 0.0f;
        std::complex<float> input;
    };
    struct BlockProcessState {
        uint64_t samplesSinceLast = ~uint64_t(0);
        uint64_t steps = 0;
        uint64_t step = 0;
        bool newSpectrum = false;
        bool reanalysePrev = false;
        float timeFactor = 0.0f;
    };

    TimeStretchEngine();

    void configure(int channels, int blockSamples, int intervalSamples, bool splitComputation);
    void reset();
    void process(const float* const* inputs, int inputSamples, float* const* outputs, int outputSamples);

    int inputLatency() const { return m_stft.blockSamples() - m_stft.analysisOffset(); }
    int outputLatency() const
    {
        return m_stft.synthesisOffset() + (m_splitComputation ? m_stft.defaultInterval() : 0);
    }
    int blockSamples() const { return m_stft.blockSamples(); }
    int intervalSamples() const { return m_stft.defaultInterval(); }
    int longStep() const { return m_longStep; }
    const BlockProcessState& blockState() const { return m_block; }
    int prevInputOffset() const { return m_prevInputOffset; }

private:
    void clearBlockState();
    void zeroBands();
    void copyInput(const float* const* inputs, int offset);
    void startBlock(const float* const* inputs, int inputSamples, int outputIndex, int outputSamples);
    void runStep(uint64_t step);
    void analyseStashed(int channel, int samplesInPast);
    void processSpectrum(uint64_t step);
    void predictBands(int part);
    float random();

    StftBand* bandsOf(int channel) { return m_channelBands.data() + static_cast<size_t>(channel) * m_bands; }
    BandPrediction* predictionsOf(int channel)
    {
        return m_channelPredictions.data() + static_cast<size_t>(channel) * m_bands;
    }

    int m_channels = 0;
    bool m_splitComputation = false;
    TimeStretchStft m_stft;
    TimeStretchStft::InputState m_stashedInput;
    TimeStretchStft::OutputState m_stashedOutput;
    int m_bands = 0;
    int m_longStep = 1;
    std::vector<StftBand> m_channelBands;
    std::vector<BandPrediction> m_channelPredictions;
    BlockProcessState m_block;
    uint64_t m_processSpectrumSteps = 0;
    int32_t m_prevInputOffset = -1;
    int64_t m_silenceCounter = 0;
    bool m_silenceFirst = true;
    int m_copied = 0;
    uint64_t m_randomState = 1;
};
