/*
 * Passes an output player's blocks on to the recording client from within the player's own
 * callback. start checks the client's format, notes its channel count and opens the gate
 * m_started; from then on onPlayerOutput picks out the source's blocks, converts between mono and
 * stereo where needed and calls deliver. Wherever the gate is closed, waitForHandOver follows, so
 * that the audio thread is done with m_buffer before anything else happens to it.
 */
#include "ToneGenerator/Recorder/ToneGeneratorInputRecorder.h"

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"

#include <thread>

namespace {

constexpr int kFallbackRate = 44100;

} // namespace

ToneGeneratorInputRecorder::ToneGeneratorInputRecorder(DeviceOptionsManager* options)
    : m_options(options)
{
}

ToneGeneratorInputRecorder::~ToneGeneratorInputRecorder()
{
    // The atomics and the buffer must not be destroyed under a hand-over that is still running.
    m_started.store(false);
    waitForHandOver();
}

int ToneGeneratorInputRecorder::outputRate() const
{
    const DeviceInfo* output = m_options ? m_options->getSelectedOutputDeviceInfo() : nullptr;
    return output && output->getDefaultSampleRate() > 0 ? output->getDefaultSampleRate() : kFallbackRate;
}

bool ToneGeneratorInputRecorder::supportsFormat(const AudioInputFormat& format)
{
    return format.sampleRate > 0 && int(format.sampleRate) == outputRate();
}

void ToneGeneratorInputRecorder::waitForHandOver() const
{
    // Callers clear m_started first; otherwise new blocks could keep the count above zero.
    while (m_inHandOver.load() != 0)
        std::this_thread::yield();
}

bool ToneGeneratorInputRecorder::start()
{
    const std::lock_guard lock(m_mutex);
    RecorderClient* client = m_client.load();
    const WaveFormat* format = client ? client->getRecordingFormat() : nullptr;
    if (!format || format->sampleRate == 0)
        return false;
    if (int(format->sampleRate) != outputRate()) {
        Logger::logf(Logger::Error, "The sound generator plays at %i Hz and cannot record at %i Hz", outputRate(),
            int(format->sampleRate));
        return false;
    }
    // The buffer is only resized while no block is being handed on.
    m_started.store(false);
    waitForHandOver();
    const int channels = DeviceSampleFormat::channelCount(*format);
    m_channels.store(channels);
    const size_t reserved = size_t(kReservedFrames) * 2;
    if (m_buffer.size() < reserved)
        m_buffer.resize(reserved);
    if (!m_quiet) {
        const QByteArray name = m_options ? m_options->inputDevice.toUtf8() : QByteArray();
        Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels, latency %.3f",
            name.constData(), int(format->sampleRate), 1ul, channels,
            m_options ? m_options->waveGeneratorLatency / 1000.0 : 0.0);
    }
    // Set last, so that no block is forwarded before the channel count and the buffer are ready.
    m_started.store(true);
    return true;
}

void ToneGeneratorInputRecorder::stop(bool restart)
{
    {
        const std::lock_guard lock(m_mutex);
        m_started.store(false);
        waitForHandOver();
    }
    // start locks the same non-recursive mutex, so the block above has to release it first.
    if (restart)
        start();
}

void ToneGeneratorInputRecorder::setSource(PlayerBase* source)
{
    const std::lock_guard lock(m_mutex);
    m_source.store(source);
}

void ToneGeneratorInputRecorder::deliver(const float* samples, size_t count)
{
    // Loaded afresh, because setClient takes no lock and may have stored null since the caller's
    // check. The size is passed in bytes: 1024 floats are 4096.
    if (RecorderClient* client = m_client.load())
        client->onNewBuffer(samples, unsigned(count * sizeof(float)), 0.0);
}

void ToneGeneratorInputRecorder::onPlayerOutput(PlayerBase* player, const float* buffer, int floatCount, int frameCount)
{
    // Counted before m_started is read: either this call sees the flag cleared and leaves, or the
    // waiting thread sees the count and waits. With the order swapped, a block could slip past the
    // wait.
    m_inHandOver.fetch_add(1);
    struct Leave {
        std::atomic<int>& count;
        ~Leave() { count.fetch_sub(1); }
    } leave { m_inHandOver };
    if (!m_started.load() || !m_client.load() || player != m_source.load() || frameCount <= 0 || !buffer)
        return;

    // 512 frames with 512 floats are mono, with 1024 stereo. A count in between fits neither
    // layout, and the block is dropped.
    const bool stereoBlock = floatCount != frameCount;
    if (stereoBlock && floatCount < 2 * frameCount)
        return;
    const int blockChannels = stereoBlock ? 2 : 1;
    const int channels = m_channels.load();
    const size_t frames = size_t(frameCount);
    if (blockChannels == channels) {
        deliver(buffer, frames * size_t(channels));
        return;
    }
    const size_t count = frames * size_t(channels);
    if (m_buffer.size() < count)
        m_buffer.resize(count); // only for a block larger than any reserved for
    float* out = m_buffer.data();
    if (channels == 1) {
        for (size_t frame = 0; frame < frames; ++frame)
            out[frame] = (buffer[2 * frame] + buffer[2 * frame + 1]) * 0.5f;
    } else {
        for (size_t frame = 0; frame < frames; ++frame)
            out[2 * frame] = out[2 * frame + 1] = buffer[frame];
    }
    deliver(out, count);
}
