#include "ToneGenerator/Recorder/ToneGeneratorInputRecorder.h"

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace {

constexpr int kFallbackRate = 44100;

int16_t toInt16(float sample)
{
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lrint(scaled));
}

} // namespace

ToneGeneratorInputRecorder::ToneGeneratorInputRecorder(DeviceOptionsManager* options)
    : m_options(options)
{
}

ToneGeneratorInputRecorder::~ToneGeneratorInputRecorder()
{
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
    const bool int16 = DeviceSampleFormat::portAudioFormat(*format) == SampleFormatCodes::portAudioInt16;
    m_channels.store(channels);
    m_int16.store(int16);
    const size_t reserved = size_t(kReservedFrames) * 2 * sizeof(float);
    if (m_buffer.size() < reserved)
        m_buffer.resize(reserved);
    if (!m_quiet) {
        const QByteArray name = m_options ? m_options->inputDevice.toUtf8() : QByteArray();
        Logger::logf(Logger::Message, "starting recording on '%s' with %i Hz, sampleformat %lu, %i channels, latency %.3f",
            name.constData(), int(format->sampleRate), int16 ? 8ul : 1ul, channels,
            m_options ? m_options->waveGeneratorLatency / 1000.0 : 0.0);
    }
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
    if (restart)
        start();
}

void ToneGeneratorInputRecorder::setSource(PlayerBase* source)
{
    const std::lock_guard lock(m_mutex);
    m_source.store(source);
}

void ToneGeneratorInputRecorder::deliver(const void* data, size_t bytes)
{
    if (RecorderClient* client = m_client.load())
        client->onNewBuffer(data, unsigned(bytes), 0.0);
}

void ToneGeneratorInputRecorder::onPlayerOutput(PlayerBase* player, const float* buffer, int floatCount, int frameCount)
{
    m_inHandOver.fetch_add(1);
    struct Leave {
        std::atomic<int>& count;
        ~Leave() { count.fetch_sub(1); }
    } leave { m_inHandOver };
    if (!m_started.load() || !m_client.load() || player != m_source.load() || frameCount <= 0 || !buffer)
        return;

    const bool stereoBlock = floatCount != frameCount;
    const int blockChannels = stereoBlock ? 2 : 1;
    if (stereoBlock && floatCount < 2 * frameCount)
        return;
    const int channels = m_channels.load();
    const bool int16 = m_int16.load();
    const size_t frames = size_t(frameCount);
    if (!int16 && blockChannels == channels) {
        deliver(buffer, frames * size_t(channels) * sizeof(float));
        return;
    }

    const size_t sampleBytes = int16 ? sizeof(int16_t) : sizeof(float);
    const size_t bytes = frames * size_t(channels) * sampleBytes;
    if (m_buffer.size() < bytes)
        m_buffer.resize(bytes); // only for a block larger than any reserved for
    auto store = [&](size_t at, float value) {
        if (int16) {
            const int16_t sample = toInt16(value);
            std::memcpy(m_buffer.data() + at * sizeof(int16_t), &sample, sizeof(sample));
        } else {
            std::memcpy(m_buffer.data() + at * sizeof(float), &value, sizeof(value));
        }
    };
    for (size_t frame = 0; frame < frames; ++frame) {
        if (blockChannels == 2 && channels == 1) {
            store(frame, (buffer[2 * frame] + buffer[2 * frame + 1]) * 0.5f);
        } else if (blockChannels == 1 && channels == 2) {
            store(2 * frame, buffer[frame]);
            store(2 * frame + 1, buffer[frame]);
        } else {
            for (int c = 0; c < channels; ++c)
                store(frame * size_t(channels) + size_t(c), buffer[frame * size_t(channels) + size_t(c)]);
        }
    }
    deliver(m_buffer.data(), bytes);
}
