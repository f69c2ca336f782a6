/*
 * Records from the selected input device through a PortAudio stream and hands each buffer
 * unconverted to the client. The stream is opened at the first start and kept open over a restart;
 * a plain stop closes it. PortAudio's thread delivers the buffers and reports the end of the
 * stream. An end that was not asked for reaches the client as one input failure, which the
 * stopping and failed flags decide between them.
 */
#include "Audio/Recorders/PortAudioRecorder.h"

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <atomic>

namespace {

constexpr int noRecordingDeviceTextId = 68;

// Shared by all recorders in the process, so the warning appears once per run.
std::atomic<bool> s_noDeviceWarningShown { false };

} // namespace

PortAudioRecorder::~PortAudioRecorder()
{
    // The stream holds a pointer to this object, so it must be closed before the members go.
    stop(false);
}

// Shared by start and supportsFormat, so a format is probed with the same device, channels and
// latency it would be recorded with.
bool PortAudioRecorder::inputParameters(const WaveFormat& format, PaStreamParameters& parameters) const
{
    const int device = m_options->getSelectedInputPortAudioIndex();
    if (device == -1)
        return false;
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (!info || !Pa_GetHostApiInfo(info->hostApi))
        return false;
    parameters = PaStreamParameters {};
    parameters.device = device;
    parameters.channelCount = DeviceSampleFormat::channelCount(format);
    parameters.sampleFormat = DeviceSampleFormat::portAudioFormat(format);
    // The option is in milliseconds and PortAudio takes seconds: 50 becomes 0.05.
    parameters.suggestedLatency = m_options->inputLatencyOSX / 1000.0;
    return true;
}

bool PortAudioRecorder::start()
{
    if (m_options->inputDevices().empty()) {
        // The quiet test comes first, so a quiet recorder does not use up the single warning.
        if (!m_quiet && !s_noDeviceWarningShown.exchange(true))
            showWarningById(noRecordingDeviceTextId);
        return false;
    }
    QMutexLocker locker(&m_mutex);
    bool opened = false;
    if (!m_stream) {
        if (m_options->getSelectedInputPortAudioIndex() == -1) {
            Logger::logf(Logger::Error, "PaError: No default input device.");
            return false;
        }
        RecorderClient* client = m_client.load(std::memory_order_acquire);
        const WaveFormat* format = client ? client->getRecordingFormat() : nullptr;
        PaStreamParameters input;
        if (!format || !inputParameters(*format, input))
            return false;
        // Set before the stream starts, because the callback works out its byte counts from it.
        m_bytesPerFrame = DeviceSampleFormat::bytesPerFrame(*format);
        if (!m_quiet) {
            const DeviceInfo* device = m_options->getSelectedInputDeviceInfo();
            Logger::logf(Logger::Message,
                "starting recording on PortAudio:'%s' with %i Hz, sampleformat %s, %i channels (%s), "
                "latency %.3f%s",
                device->name.toUtf8().constData(), static_cast<int>(format->sampleRate),
                bitDepthName(format->bitDepth), input.channelCount,
                channelFormatName(format->recordingChannelFormat), input.suggestedLatency, "");
        }
        // A null output makes the stream input only, and 0 frames leave the buffer size to
        // PortAudio.
        const PaError error = Pa_OpenStream(
            &m_stream, &input, nullptr, format->sampleRate, 0, paClipOff, streamCallback, this);
        if (error != paNoError) {
            Logger::logf(Logger::Error, "Pa_OpenStream returned %s", Pa_GetErrorText(error));
            m_stream = nullptr;
            return false;
        }
        Pa_SetStreamFinishedCallback(m_stream, streamFinished);
        opened = true;
    } else if (Pa_IsStreamActive(m_stream) == 0 && Pa_IsStreamStopped(m_stream) == 0) {
        // Ended by itself (a device error): finish it so that it can start again.
        stopStream();
    }
    // Cleared after a possible stopStream, which sets m_stopping, and before the start, since
    // callbacks can arrive before Pa_StartStream returns.
    m_stopping = false;
    m_failed = false;
    m_sourceLost = false;
    const PaError error = Pa_StartStream(m_stream);
    if (error != paNoError) {
        Logger::logf(Logger::Error, "Pa_StartStream returned %s", Pa_GetErrorText(error));
        // Only a stream opened by this call is closed again; one kept from earlier stays for the
        // next attempt.
        if (opened) {
            Pa_CloseStream(m_stream);
            m_stream = nullptr;
        }
        return false;
    }
    m_sourceWatch.start();
    return true;
}

void PortAudioRecorder::stop(bool restart)
{
    if (restart) {
        {
            // The inner scope releases the mutex before start locks it again. The stopped stream
            // stays open and is reused.
            QMutexLocker locker(&m_mutex);
            if (m_stream && Pa_IsStreamStopped(m_stream) == 0)
                stopStream();
        }
        start();
        return;
    }
    QMutexLocker locker(&m_mutex);
    if (!m_stream)
        return;
    m_sourceWatch.stop();
    // Set before the close, so that a finish callback it causes is not taken for a device failure.
    m_stopping = true;
    const PaError error = Pa_CloseStream(m_stream);
    if (error != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream (rec) returned %s", Pa_GetErrorText(error));
    m_stream = nullptr;
}

// Needs an open stream and the mutex held by the caller. The handle stays valid for another
// Pa_StartStream.
void PortAudioRecorder::stopStream()
{
    m_sourceWatch.stop();
    m_stopping = true;
    Pa_StopStream(m_stream);
}

bool PortAudioRecorder::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    // PortAudio answers with a negative code on error, so only an exact 1 counts as running.
    return m_stream && Pa_IsStreamActive(m_stream) == 1;
}

bool PortAudioRecorder::supportsFormat(const AudioInputFormat& requested)
{
    WaveFormat format;
    format.set(requested.sampleRate, requested.bitDepth,
        DeviceOptionsManager::channelCountOfFormat(static_cast<int>(requested.channelFormat)),
        static_cast<int32_t>(requested.channelFormat));
    PaStreamParameters input;
    if (!inputParameters(format, input))
        return false;
    // The probe has no callback and is never started; opening it is the whole test.
    PaStream* probe = nullptr;
    if (Pa_OpenStream(&probe, &input, nullptr, requested.sampleRate, 0, paClipOff, nullptr, nullptr)
        != paNoError)
        return false;
    Pa_CloseStream(probe);
    return true;
}

int PortAudioRecorder::streamCallback(const void* input, void*, unsigned long frameCount,
    const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags flags, void* userData)
{
    auto* recorder = static_cast<PortAudioRecorder*>(userData);
    // Every path must reach the matching leave, so the outcome is kept in a variable instead of
    // returned early.
    recorder->m_callbackGate.enter();
    int result = paContinue;
    // The server has moved the stream to another source: what comes now is not the device's.
    if (recorder->m_sourceLost.load()) {
        recorder->failStream();
        // Aborting finishes the stream, which may call failStream a second time through
        // streamFinished; m_failed keeps that to one report.
        result = paAbort;
    } else if (RecorderClient* client = recorder->m_client.load(std::memory_order_acquire);
               input && client && (flags & paInputUnderflow) == 0) {
        client->onNewBuffer(input,
            static_cast<unsigned>(frameCount) * static_cast<unsigned>(recorder->m_bytesPerFrame),
            timeInfo ? timeInfo->currentTime : 0.0);
    }
    recorder->m_callbackGate.leave();
    return result;
}

void PortAudioRecorder::streamFinished(void* userData)
{
    auto* recorder = static_cast<PortAudioRecorder*>(userData);
    if (!recorder->m_stopping.load())
        recorder->failStream();
}

void PortAudioRecorder::failStream()
{
    // The exchange lets only the first caller through until start clears the flag.
    if (m_failed.exchange(true))
        return;
    if (RecorderClient* client = m_client.load(std::memory_order_acquire))
        client->onInputFailed();
}
