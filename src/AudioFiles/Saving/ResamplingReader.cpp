/*
 * Turns a source reader's float frames into frames at another rate, pulling them block by block
 * through a libsamplerate converter. readFloatFrames hands out what the output block holds and
 * calls produce for more; produce refills the input block only after the converter has used it up.
 * Both blocks are tracked by a position and a count in frames, which rewind sets back together
 * with the source and the converter. The converter carries state from block to block, so the input
 * must reach it in order.
 */
#include "AudioFiles/Saving/ResamplingReader.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kBlockFrames = 4096;

} // namespace

ResamplingReader::ResamplingReader(FileManagerReader& source, int64_t sourceFrames, int targetRate)
    : m_source(source)
    , m_sourceFrames(std::max<int64_t>(sourceFrames, 0))
    , m_rate(targetRate)
    , m_ratio(source.sampleRate() > 0 ? double(targetRate) / source.sampleRate() : 0.0)
    , m_frames(std::llround(double(m_sourceFrames) * m_ratio))
{
    const int channels = source.channelCount();
    // A source rate of zero or less gave the ratio 0, which is refused here too; m_state then
    // stays null and reads give 0 frames.
    if (channels < 1 || targetRate < 1 || src_is_valid_ratio(m_ratio) == 0)
        return;
    int error = 0;
    m_state = src_new(SRC_SINC_BEST_QUALITY, channels, &error);
    m_input.resize(size_t(kBlockFrames) * size_t(channels));
    // 16 frames of slack lie on top of the scaled block: 44100 to 48000 gives 4459 + 16 = 4475
    // frames for each channel.
    m_output.resize((size_t(std::ceil(kBlockFrames * m_ratio)) + 16) * size_t(channels));
    rewind();
}

ResamplingReader::~ResamplingReader()
{
    if (m_state != nullptr)
        src_delete(m_state);
}

void ResamplingReader::rewind()
{
    m_source.rewind();
    if (m_state != nullptr)
        src_reset(m_state);
    m_read = 0;
    m_delivered = 0;
    m_inputDone = false;
    m_converterDone = false;
    m_inputUsed = 0;
    m_inputFrames = 0;
    m_outputStart = 0;
    m_outputFrames = 0;
}

bool ResamplingReader::produce()
{
    if (m_converterDone)
        return false;
    const size_t channels = size_t(m_source.channelCount());
    if (m_inputUsed == m_inputFrames && !m_inputDone) {
        // Source frames beyond the stated count are not read, as m_frames was worked out from that
        // count.
        const int32_t wanted = int32_t(std::min<int64_t>(kBlockFrames, m_sourceFrames - m_read));
        const int32_t got = wanted > 0 ? m_source.readFloatFrames(m_input.data(), wanted) : 0;
        m_inputFrames = size_t(std::max(got, 0));
        m_inputUsed = 0;
        m_read += int64_t(m_inputFrames);
        if (got < 1 || m_read >= m_sourceFrames)
            m_inputDone = true;
    }
    SRC_DATA data {};
    data.data_in = m_input.data() + m_inputUsed * channels;
    data.input_frames = long(m_inputFrames - m_inputUsed);
    data.data_out = m_output.data();
    data.output_frames = long(m_output.size() / channels);
    data.src_ratio = m_ratio;
    data.end_of_input = m_inputDone ? 1 : 0;
    if (src_process(m_state, &data) != 0) {
        m_converterDone = true;
        return false;
    }
    m_inputUsed += size_t(data.input_frames_used);
    m_outputStart = 0;
    m_outputFrames = size_t(data.output_frames_gen);
    // The filter's tail can take several calls, so the converter is done only when a call with all
    // input used yields nothing.
    if (m_inputDone && m_inputUsed == m_inputFrames && data.output_frames_gen == 0)
        m_converterDone = true;
    // True with no output means that the converter only took in frames; readFloatFrames then calls
    // again.
    return m_outputFrames > 0 || !m_converterDone;
}

int32_t ResamplingReader::readFloatFrames(float* buffer, int32_t frames)
{
    if (m_state == nullptr)
        return 0;
    const size_t channels = size_t(m_source.channelCount());
    const int32_t wanted = int32_t(std::min<int64_t>(std::max(frames, 0), m_frames - m_delivered));
    int32_t done = 0;
    while (done < wanted) {
        if (m_outputFrames == 0 && !produce()) {
            // The converter gave a frame or two fewer than the rounded count: silence makes it up.
            std::fill(buffer + size_t(done) * channels, buffer + size_t(wanted) * channels, 0.0f);
            done = wanted;
            break;
        }
        const size_t take = std::min(m_outputFrames, size_t(wanted - done));
        std::memcpy(buffer + size_t(done) * channels, m_output.data() + m_outputStart * channels,
            take * channels * sizeof(float));
        m_outputStart += take;
        m_outputFrames -= take;
        done += int32_t(take);
    }
    m_delivered += done;
    return done;
}
