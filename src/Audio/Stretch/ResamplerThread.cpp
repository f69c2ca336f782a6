/*
 * Pulls blocks from the source, resamples them and appends the result to the producer's buffer.
 * Each production step first applies a pending flush, then a pending rate change, tops up m_input
 * to a full block and converts it; unused input moves to the front for the next step. Frames are
 * counted in the proxy as they are appended, so that rate marks land on the right output frame.
 */
#include "Audio/Stretch/ResamplerThread.h"

#include "Audio/Stretch/PlaybackRateProxy.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <new>

ResamplerThread::ResamplerThread(PlaybackRateProxy* proxy, PlayerSource* source, int channels)
    : RateProducerThread("ResamplerThread", proxy, source, channels)
{
    if (!source) {
        logErrorText("ResamplerThread: Audio source cannot be null");
        return;
    }
    if (channels < 1) {
        logErrorText("ResamplerThread: Number of channels must be positive");
        return;
    }
    int error = 0;
    m_converter = src_new(SRC_SINC_BEST_QUALITY, channels, &error);
    if (!m_converter) {
        logError(
            std::string("ResamplerThread: Failed to create libsamplerate state: ") + src_strerror(error));
        return;
    }
    try {
        m_input.resize(static_cast<size_t>(inputFrames) * channels);
        // At the lowest rate, 0.05, one block grows to 4096 / 0.05 = 81920 frames, which fits into
        // the 98304.
        m_output.resize(static_cast<size_t>(maxOutputFrames) * channels);
        allocateBuffers(maxOutputFrames);
        Logger::logf(Logger::Debug,
            "ResamplerThread: Buffers initialized - input=%d frames, max_output=%d frames", inputFrames,
            maxOutputFrames);
    } catch (const std::bad_alloc&) {
        logErrorText("ResamplerThread: Failed to allocate internal buffers");
        src_delete(m_converter);
        // Cleared so that the destructor does not delete the converter a second time.
        m_converter = nullptr;
        return;
    }
    m_initialized = true;
    Logger::logf(Logger::Debug, "ResamplerThread: Initialized with channels=%d, target_buffer_frames=%d",
        channels, targetFrames);
}

ResamplerThread::~ResamplerThread()
{
    // The thread must end before the converter is deleted and while this class still provides
    // productionStep().
    stop();
    join();
    if (m_converter)
        src_delete(m_converter);
}

void ResamplerThread::setRate(double rate)
{
    if (storeRate(rate))
        m_rateChanged = true;
}

bool ResamplerThread::productionStep()
{
    // Taken before the rate change below, since clearing the map afterwards would wipe the new
    // rate mark. takeFlush() comes first, so a flush arriving during the clean-up is seen as new
    // in the next step.
    if (isFlushNew()) {
        takeFlush();
        clearProducerBuffer();
        m_inputFill = 0;
        src_reset(m_converter);
        m_proxy->clearMarksAndRestartProduction();
    }
    // The flag is cleared before the rate is read, so a change arriving in between raises it again
    // and is not lost.
    if (m_rateChanged.exchange(false)) {
        src_reset(m_converter);
        m_inputFill = 0;
        m_proxy->addRateMark(m_rate.load());
        Logger::logf(Logger::Debug, "ResamplerThread: Resampler state reset for new rate %g", m_rate.load());
    }
    bool more = true;
    if (m_inputFill < inputFrames) {
        PlayerSource* source = m_source.load();
        if (!source)
            return false;
        const int missing = inputFrames - m_inputFill;
        more = source->render(
            m_input.data() + static_cast<size_t>(m_inputFill) * m_channels, missing * m_channels, missing);
        m_inputFill = inputFrames;
    }
    SRC_DATA data {};
    data.data_in = m_input.data();
    data.input_frames = inputFrames;
    if (!convert(data, false))
        return false;
    const auto used = static_cast<int>(data.input_frames_used);
    const auto generated = static_cast<int>(data.output_frames_gen);
    // The converter made no progress, and offering it the same full block again could repeat that
    // endlessly; dropping the block lets fresh input in.
    if (used == 0 && generated == 0) {
        m_inputFill = 0;
    } else {
        // If 4000 of 4096 frames were used, the last 96 move to the front and the next step asks
        // the source for 4000.
        std::copy(
            m_input.begin() + static_cast<std::ptrdiff_t>(used) * m_channels, m_input.end(), m_input.begin());
        m_inputFill = inputFrames - used;
    }
    if (more)
        return true;
    // The source has ended: the input left over and what the converter's filter holds (the end
    // of a fade-out) come out now, or they would never be heard.
    data = SRC_DATA {};
    data.data_in = m_input.data();
    data.input_frames = m_inputFill;
    // One call may not use all input or empty the filter, so this goes on until a call neither
    // takes nor gives a frame.
    while (convert(data, true) && (data.output_frames_gen > 0 || data.input_frames_used > 0)) {
        data.data_in += data.input_frames_used * m_channels;
        data.input_frames -= data.input_frames_used;
    }
    m_inputFill = 0;
    return false;
}

bool ResamplerThread::convert(SRC_DATA& data, bool endOfInput)
{
    data.data_out = m_output.data();
    data.output_frames = maxOutputFrames;
    // libsamplerate's ratio is output over input: rate 2 gives 0.5, so 4096 input frames become
    // about 2048.
    data.src_ratio = 1.0 / m_rate.load();
    data.end_of_input = endOfInput ? 1 : 0;
    const int error = src_process(m_converter, &data);
    if (error != 0) {
        logError(std::string("ResamplerThread: Resampling error: ") + src_strerror(error));
        return false;
    }
    appendProduced(m_output.data(), static_cast<int>(data.output_frames_gen));
    m_proxy->addProducedFrames(static_cast<uint64_t>(data.output_frames_gen));
    return true;
}
