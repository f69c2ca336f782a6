/*
 * Pulls input from the wrapped source in chunks, converts it to the output rate and keeps unused
 * input at the front of m_input for the next call. The end comes in two steps: m_inputEnded is set
 * when the source reports its end, m_outputEnded when the converter has nothing more to give, so
 * the tail inside the converter is still played. What render cannot produce is filled with
 * silence.
 */
#include "Audio/Mixer/MixerResampler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// Output frames converted in one pass.
constexpr int maxPassFrames = 4096;

} // namespace

MixerResampler::MixerResampler(PlayerSource* source, int channels, int sourceRate, int outputRate)
    : m_source(source)
    , m_channels(channels)
    , m_ratio(static_cast<double>(outputRate) / sourceRate)
{
    m_format.set(channels, outputRate, 32);
    int error = 0;
    m_converter = src_new(SRC_SINC_FASTEST, channels, &error);
    // Fewer than a chunk is topped up by a chunk: at most two chunks are buffered.
    m_input.assign(static_cast<size_t>(2 * chunkFrames(maxPassFrames) * channels), 0.0f);
}

MixerResampler::~MixerResampler()
{
    if (m_converter)
        src_delete(m_converter);
}

int MixerResampler::chunkFrames(int outputFrames) const
{
    // Input needed for the output, rounded up, with 32 frames to spare: from 44100 to 48000, 4096
    // output frames take 3763.2 input frames, so 3764 + 32 = 3796.
    return static_cast<int>(std::ceil(outputFrames / m_ratio)) + 32;
}

bool MixerResampler::render(float* buffer, int floatCount, int frameCount)
{
    if (!m_converter) {
        std::fill(buffer, buffer + floatCount, 0.0f);
        return false;
    }
    const int frames = std::min(frameCount, floatCount / m_channels);
    int produced = 0;
    while (produced < frames && !m_outputEnded) {
        const int wanted = std::min(frames - produced, maxPassFrames);
        const int chunk = chunkFrames(wanted);
        if (!m_inputEnded && m_inputFrames < chunk) {
            float* at = m_input.data() + static_cast<std::ptrdiff_t>(m_inputFrames) * m_channels;
            if (!m_source->render(at, chunk * m_channels, chunk))
                m_inputEnded = true;
            // A full chunk is counted even when the source has just ended, so that what it wrote
            // last is still converted.
            m_inputFrames += chunk;
        }
        SRC_DATA data {};
        data.data_in = m_input.data();
        data.input_frames = m_inputFrames;
        data.data_out = buffer + static_cast<std::ptrdiff_t>(produced) * m_channels;
        data.output_frames = wanted;
        data.src_ratio = m_ratio;
        // Tells libsamplerate that no input follows, which makes it flush the frames it holds back
        // for its filter.
        data.end_of_input = m_inputEnded ? 1 : 0;
        if (src_process(m_converter, &data) != 0) {
            m_outputEnded = true;
            break;
        }
        const auto used = static_cast<int>(data.input_frames_used);
        const auto generated = static_cast<int>(data.output_frames_gen);
        // The next top-up writes right behind the kept frames and data_in starts at the front, so
        // the rest must move down; the ranges may overlap, hence memmove.
        if (used > 0) {
            std::memmove(m_input.data(), m_input.data() + static_cast<std::ptrdiff_t>(used) * m_channels,
                static_cast<size_t>((m_inputFrames - used) * m_channels) * sizeof(float));
            m_inputFrames -= used;
        }
        produced += generated;
        // No progress: after the end of input the converter is drained and the stream is over;
        // otherwise leaving the loop avoids spinning, and the next call tries again.
        if (used == 0 && generated == 0) {
            m_outputEnded = m_inputEnded;
            break;
        }
    }
    std::fill(buffer + static_cast<std::ptrdiff_t>(produced) * m_channels, buffer + floatCount, 0.0f);
    return !m_outputEnded;
}

void MixerResampler::onStreamFinished(int reason)
{
    m_source->onStreamFinished(reason);
}
