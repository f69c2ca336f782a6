/*
 * Produces stretched sound in chunks of constant length: productionStep renders interleaved source
 * frames, splits them by channel, runs the engine and passes the interleaved result to the base
 * class, then reports the frame count to the proxy. The rate changes how many frames are read, not
 * how many are produced. A pending flush is handled before anything is rendered, so no old carry,
 * drain count or engine history reaches the new sound.
 */
#include "Audio/Stretch/TimeStretchThread.h"

#include "Audio/Stretch/PlaybackRateProxy.h"
#include "Audio/Playback/PlayerSource.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <cmath>
#include <exception>

TimeStretchThread::TimeStretchThread(
    PlaybackRateProxy* proxy, PlayerSource* source, int channels, int sampleRate)
    : RateProducerThread("TimeStretchThread", proxy, source, channels)
    , m_sampleRate(sampleRate)
{
    if (!source) {
        logErrorText("TimeStretchThread: Audio source cannot be null");
        return;
    }
    if (channels < 1) {
        logErrorText("TimeStretchThread: Number of channels must be positive");
        return;
    }
    if (sampleRate < 1) {
        logErrorText("TimeStretchThread: Sample rate must be positive");
        return;
    }
    try {
        const double rate = static_cast<float>(sampleRate);
        // Blocks of 0.12 s every 0.03 s: at 48000 Hz that is 5760 and 1440 samples, so four blocks
        // overlap. The latencies below depend on this call.
        m_engine.configure(channels, static_cast<int>(rate * 0.12), static_cast<int>(rate * 0.03), true);
        m_inputLatency = m_engine.inputLatency();
        m_outputLatency = m_engine.outputLatency();
        allocateBuffers(outputChunk);
        m_interleavedOutput.resize(static_cast<size_t>(outputChunk) * channels);
        m_channelInputs.assign(static_cast<size_t>(channels), {});
        m_channelOutputs.assign(static_cast<size_t>(channels), std::vector<float>(outputChunk));
        m_inputPointers.resize(static_cast<size_t>(channels));
        m_outputPointers.resize(static_cast<size_t>(channels));
        growBuffers(maxInputFrames);
        Logger::logf(Logger::Debug, "TimeStretchThread: Buffers initialized - outputChunk=%d, maxInput=%d",
            outputChunk, maxInputFrames);
    } catch (const std::exception&) {
        logErrorText("TimeStretchThread: Failed to initialize stretch or allocate buffers");
        return;
    }
    m_initialized = true;
    Logger::logf(Logger::Debug,
        "TimeStretchThread: Initialized with channels=%d, sampleRate=%d, inputLatency=%d, outputLatency=%d",
        channels, sampleRate, m_inputLatency, m_outputLatency);
}

TimeStretchThread::~TimeStretchThread()
{
    // The thread must have ended before the engine and buffers that productionStep uses are
    // destroyed.
    stop();
    join();
}

// Buffers only grow, and the pointers are taken again each time because resize may move the data.
// maxInputFrames is 20 chunks, so rates up to 20 allocate nothing here.
void TimeStretchThread::growBuffers(int inputFrames)
{
    if (static_cast<int>(m_interleavedInput.size()) < inputFrames * m_channels)
        m_interleavedInput.resize(static_cast<size_t>(inputFrames) * m_channels);
    for (int c = 0; c < m_channels; ++c) {
        std::vector<float>& input = m_channelInputs[static_cast<size_t>(c)];
        if (static_cast<int>(input.size()) < inputFrames)
            input.resize(static_cast<size_t>(inputFrames));
        m_inputPointers[static_cast<size_t>(c)] = input.data();
        m_outputPointers[static_cast<size_t>(c)] = m_channelOutputs[static_cast<size_t>(c)].data();
    }
}

bool TimeStretchThread::productionStep()
{
    if (isFlushNew()) {
        takeFlush();
        clearProducerBuffer();
        m_carry = 0.0;
        m_drainSteps = -1;
        m_engine.reset();
        m_proxy->clearMarksAndRestartProduction();
    }
    const double rate = m_rate.load();
    if (rate != m_markedRate) {
        m_proxy->addRateMark(rate);
        m_markedRate = rate;
    }
    // At rate 1.1 a step wants 4505.6 frames: 4505 are read and 0.6 is carried, so the next wants
    // 4506.2 and reads 4506. Without the carry the speed would drift.
    const double wanted = rate * outputChunk + m_carry;
    const auto frames = static_cast<int>(std::floor(wanted));
    m_carry = wanted - frames;
    growBuffers(frames);

    PlayerSource* source = m_source.load();
    if (!source)
        return false;
    if (m_drainSteps < 0) {
        if (!source->render(m_interleavedInput.data(), frames * m_channels, frames)) {
            // The engine holds back its latency: the source's last frames, the end of a fade-out,
            // come out only after that much more output.
            const double held = m_outputLatency + std::ceil(m_inputLatency / std::max(rate, 0.05));
            // With latencies of 2880 in and 4320 out at rate 2, held is 4320 + 1440 = 5760 frames,
            // which takes 2 steps. The floor of 0.05 keeps the division finite at rate 0.
            m_drainSteps = static_cast<int>(std::ceil(held / outputChunk));
        }
    } else {
        // Silence pushes out what the engine holds. The step that brings the count to 0 still
        // delivers its output, then returns false.
        std::fill_n(m_interleavedInput.begin(), static_cast<size_t>(frames) * m_channels, 0.0f);
        --m_drainSteps;
    }
    for (int c = 0; c < m_channels; ++c) {
        float* input = m_channelInputs[static_cast<size_t>(c)].data();
        for (int f = 0; f < frames; ++f)
            input[f] = m_interleavedInput[static_cast<size_t>(f * m_channels + c)];
    }
    m_engine.process(m_inputPointers.data(), frames, m_outputPointers.data(), outputChunk);
    for (int c = 0; c < m_channels; ++c) {
        const float* output = m_outputPointers[static_cast<size_t>(c)];
        for (int f = 0; f < outputChunk; ++f)
            m_interleavedOutput[static_cast<size_t>(f * m_channels + c)] = output[f];
    }
    appendProduced(m_interleavedOutput.data(), outputChunk);
    m_proxy->addProducedFrames(outputChunk);
    // More comes while the source plays and until what the engine held back is out.
    return m_drainSteps != 0;
}
