/*
 * Blocking capture over PulseAudio's simple API: start opens a record stream and launches a thread
 * that reads one block at a time and passes it to the handler, until stop clears the running flag
 * or a read fails. That thread uses stream, buffer and handler without a lock, since start sets
 * them before it exists and stop joins it before freeing the stream.
 */
#include "Audio/Recorders/PulseMonitorCapture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

PulseMonitorCapture::~PulseMonitorCapture()
{
    stop();
}

int PulseMonitorCapture::start(
    const std::string& source, int sampleRate, int channels, int blockFrames, Handler* handler)
{
    stop();
    pa_sample_spec sampleSpec {};
    sampleSpec.format = PA_SAMPLE_FLOAT32NE;
    sampleSpec.rate = static_cast<uint32_t>(sampleRate);
    sampleSpec.channels = static_cast<uint8_t>(channels);
    const auto blockBytes = static_cast<uint32_t>(blockFrames * channels) * sizeof(float);
    pa_buffer_attr attributes {};
    attributes.maxlength = static_cast<uint32_t>(-1);
    // One fragment is one block: 480 frames of 2 channels give 480 x 2 x 4 = 3840 bytes.
    attributes.fragsize = blockBytes;
    int error = 0;
    m_stream = pa_simple_new(nullptr, "Tonaspect Video", PA_STREAM_RECORD, source.c_str(),
        "Tonaspect output capture", &sampleSpec, nullptr, &attributes, &error);
    if (!m_stream)
        return error != 0 ? error : PA_ERR_UNKNOWN;
    m_handler = handler;
    m_channels = channels;
    m_blockFrames = blockFrames;
    m_block.assign(static_cast<size_t>(blockFrames * channels), 0.0f);
    m_running = true;
    m_thread = std::thread(&PulseMonitorCapture::run, this);
    return 0;
}

void PulseMonitorCapture::stop()
{
    m_running = false;
    // The flag is checked between reads, so this waits for the read in progress. A thread that
    // ended on a read error is still joinable.
    if (m_thread.joinable())
        m_thread.join();
    if (m_stream) {
        pa_simple_free(m_stream);
        m_stream = nullptr;
    }
}

void PulseMonitorCapture::run()
{
    uint64_t framesRead = 0;
    const size_t bytes = m_block.size() * sizeof(float);
    while (m_running.load()) {
        int error = 0;
        if (pa_simple_read(m_stream, m_block.data(), bytes, &error) < 0)
            break;
        if (m_handler)
            m_handler->onCapturedFrames(
                m_block.data(), m_channels, m_blockFrames, static_cast<double>(framesRead));
        framesRead += static_cast<uint64_t>(m_blockFrames);
    }
}
