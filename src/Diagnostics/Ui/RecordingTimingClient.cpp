/*
 * Turns the buffers of one recording into arrival times and then into text. The constructor fixes
 * the format and starts the clock, onNewBuffer counts frames and stores times against a base taken
 * from the first burst, and finish prints the intervals and the totals. finish must wait until the
 * recorder has stopped, because both use m_arrivals and m_lastT without a lock.
 */
#include "Diagnostics/Ui/RecordingTimingClient.h"

#include "Audio/Devices/DeviceOptionsManager.h"

#include <cmath>
#include <cstdio>

BenchmarRecorderClient::BenchmarRecorderClient(DeviceOptionsManager* options)
    : m_options(options)
{
    // Fills m_format, from which the frame size below is computed.
    getRecordingFileFormat();
    m_bytesPerFrame = static_cast<uint32_t>(DeviceSampleFormat::bytesPerFrame(m_format));
    // Enough for minutes of small buffers; the audio thread grows it only beyond that.
    m_arrivals.reserve(1 << 16);
    m_start = std::chrono::steady_clock::now();
}

const WaveFormat& BenchmarRecorderClient::getRecordingFileFormat()
{
    const int channels = DeviceOptionsManager::channelCountOfFormat(m_options->getChannelFormat());
    m_format.set(static_cast<uint32_t>(m_options->getSampleRate()),
        static_cast<uint32_t>(m_options->getBitDepthType()), channels, m_options->getChannelFormat());
    return m_format;
}

double BenchmarRecorderClient::secondsSinceStart() const
{
    if (m_testClock)
        return m_testClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

void BenchmarRecorderClient::onNewBuffer(const void*, unsigned byteCount, double streamTime)
{
    const uint32_t frames = m_bytesPerFrame == 0 ? 0 : byteCount / m_bytesPerFrame;
    const double rate = m_format.sampleRate > 0 ? static_cast<double>(m_format.sampleRate) : 1.0;
    m_totalFrames += frames;
    const uint32_t k = m_bufferCount++;
    if (k == 0) {
        // The time base is set one buffer length before this arrival: 480 frames at 48000 Hz
        // arriving at 0.25 s give an offset of 0.24 and an m_lastT of 0.01.
        const double d = frames / rate;
        const double now = secondsSinceStart();
        m_firstStreamTime = streamTime;
        m_timeOffset = now - d;
        m_lastT = now - m_timeOffset;
        return;
    }
    if (m_initialPhase) {
        if (streamTime > 0.0 && streamTime == m_firstStreamTime) {
            // Each further buffer of the burst moves the base back by its own length, so audio
            // already waiting at the start does not count as early.
            m_timeOffset -= frames / rate;
            return;
        }
        m_initialPhase = false;
    }
    const double t = secondsSinceStart() - m_timeOffset;
    m_arrivals.push_back({ m_bufferCount, byteCount, frames, t });
}

void BenchmarRecorderClient::finish()
{
    char line[256];
    for (const Arrival& arrival : m_arrivals) {
        const double delta = (arrival.t - m_lastT) * 1000.0;
        m_lastT = arrival.t;
        const double fps = 1000.0 / delta;
        std::snprintf(line, sizeof line,
            "onNewBuffer %5d: %4d bytes (%4d frames)  t: %5.3fs  delta: %5.2fms (%6.2ffps)",
            static_cast<int>(arrival.buffer), static_cast<int>(arrival.bytes),
            static_cast<int>(arrival.frames), arrival.t, delta, fps);
        m_text += QString::fromLatin1(line) + QLatin1Char('\n');
    }
    m_arrivals.clear();
    const double rate = static_cast<double>(m_format.sampleRate);
    // 44000 frames in 1.000 s at 44100 Hz print Expected 44100 and Diff 100; a positive Diff means
    // frames are missing.
    const int expected = static_cast<int>(std::lround(m_lastT * rate));
    const double duration = rate > 0 ? m_totalFrames / rate : 0.0;
    std::snprintf(line, sizeof line,
        "Received %d frames in %.3f seconds. Expected: %d. Diff: %d. Expected duration: %.3f (diff: %.3f)",
        static_cast<int>(m_totalFrames), m_lastT, expected, expected - static_cast<int>(m_totalFrames),
        duration, duration - m_lastT);
    m_text += QString::fromLatin1(line);
}
