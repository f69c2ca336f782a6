/*
 * Plays a source's float frames through one PortAudio stream that start opens and the callback
 * fills. Whoever takes the stream out of m_stream sees to its closing: stop closes it directly,
 * while streamFinished parks it in m_endedStream for closeEndedStream. When the source runs out,
 * the callback counts m_drainFrames down in silence before it completes the stream. It also stamps
 * how much audio is still unheard, which outputDelayFrames ages by the time passed since.
 */
#include "Audio/Playback/PortAudioPlayer.h"

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManagerBase.h"
#include "Audio/Playback/PlayerListener.h"
#include "Audio/Playback/PlayerSource.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int noPlaybackDeviceTextId = 67;

int64_t steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Locks the player mutex only when asked to.
class OptionalLock {
public:
    OptionalLock(QBasicMutex* mutex, bool lock)
        : m_mutex(mutex)
        , m_enabled(lock)
    {
        relock();
    }
    ~OptionalLock() { unlock(); }
    void unlock()
    {
        if (m_held)
            m_mutex->unlock();
        m_held = false;
    }
    void relock()
    {
        if (m_enabled && !m_held)
            m_mutex->lock();
        m_held = m_enabled;
    }

private:
    QBasicMutex* m_mutex;
    bool m_enabled;
    // Whether this guard holds the mutex now. A repeated unlock does nothing, so start can unlock
    // early and then return.
    bool m_held = false;
};

} // namespace

PortAudioPlayer::PortAudioPlayer(
    DeviceOptionsManagerBase* options, QBasicMutex* mutex, uint32_t kind, uint32_t outputSelector)
    : PlayerBase(options, mutex, kind, outputSelector)
{
}

PortAudioPlayer::~PortAudioPlayer()
{
    stop(true);
    waitUntilStopped();
    // Picks up a stream that ended by itself after stop had looked for ended streams but before it
    // took m_stream.
    closeEndedStream();
}

void PortAudioPlayer::closeEndedStream()
{
    PaStream* ended = m_endedStream.exchange(nullptr);
    if (!ended)
        return;
    // A stream whose callback returned paComplete is inactive, but PortAudio does not count it as
    // stopped until this call.
    Pa_StopStream(ended);
    const PaError error = Pa_CloseStream(ended);
    if (error != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream returned %s", Pa_GetErrorText(error));
}

void PortAudioPlayer::start(bool lock)
{
    // The warning box runs an event loop: never under the mutex that the callback takes.
    if (m_options->getOutputDeviceCount() == 0) {
        showWarningById(noPlaybackDeviceTextId);
        return;
    }
    closeEndedStream();
    OptionalLock guard(m_mutex, lock);
    m_finishReason = FinishedByItself;
    if (PaStream* open = m_stream.load()) {
        if (Pa_IsStreamActive(open) == 1) {
            // A stream still playing out what it held goes on with its source.
            m_drainFrames = -1;
            return;
        }
        // Ended, but its notification has not run yet.
        m_stream = nullptr;
        // m_stream is already null, so a late notification leaves the closing to this call. The
        // mutex is released because Pa_StopStream can wait for a callback or notification that
        // needs it.
        guard.unlock();
        Pa_StopStream(open);
        const PaError error = Pa_CloseStream(open);
        if (error != paNoError)
            Logger::logf(Logger::Error, "Pa_CloseStream returned %s", Pa_GetErrorText(error));
        guard.relock();
    }
    int hostApi = 0;
    const int device = m_options->getOutputPortAudioDevice(hostApi, static_cast<int>(m_outputSelector));
    if (device == -1) {
        Logger::logf(Logger::Error, "PaError: No default output device.");
        return;
    }
    const StreamFormat* format = m_source ? m_source->getFormat() : nullptr;
    if (!format)
        return;
    // The callback computes its buffer's length from m_channels, so it must match the channelCount
    // given to PortAudio.
    m_channels = format->channels;
    // Sources render floats whatever bit depth they report: a narrower device format would let
    // the callback write past the end of PortAudio's buffer.
    PaStreamParameters output {};
    output.device = device;
    output.channelCount = format->channels;
    output.sampleFormat = paFloat32;
    output.suggestedLatency = m_source->getLatencyMs() / 1000.0;
    const int rate = format->sampleRate();
    // With 0 the size may vary from callback to callback, so the callback goes by its own
    // frameCount.
    const auto framesPerBuffer = static_cast<unsigned long>(m_source->getFramesPerBuffer());
    guard.unlock();

    PaStream* stream = nullptr;
    PaError error
        = Pa_OpenStream(&stream, nullptr, &output, rate, framesPerBuffer, paClipOff, streamCallback, this);
    if (error != paNoError) {
        const DeviceInfo* selected = m_options->getSelectedOutputDeviceInfo();
        Logger::logf(Logger::Error,
            "Pa_OpenStream returned '%s' while starting playback on '%s' with %i Hz, sampleformat %lu, "
            "%i channels, latency %.3f",
            Pa_GetErrorText(error), selected ? selected->name.toUtf8().constData() : "", rate,
            static_cast<unsigned long>(output.sampleFormat), output.channelCount, output.suggestedLatency);
        return;
    }
    // PortAudio accepts this callback only while the stream is stopped, so it is set before the
    // start.
    if (m_notifyOnFinish)
        Pa_SetStreamFinishedCallback(stream, streamFinished);
    const PaStreamInfo* info = Pa_GetStreamInfo(stream);
    // Stored before it starts, so that a stream ending at once is seen by its notification.
    guard.relock();
    // Seconds to frames: 0.02 s at 48000 Hz is 960. Without stream info, latency and rate are 0,
    // and outputDelayFrames then reports 0.
    m_latencyFrames = info ? static_cast<int>(std::lround(info->outputLatency * info->sampleRate)) : 0;
    m_drainFrames = -1;
    m_delayFrames = 0;
    m_streamRate = info ? info->sampleRate : 0.0;
    m_stream = stream;
    guard.unlock();
    error = Pa_StartStream(stream);
    if (error != paNoError) {
        Logger::logf(Logger::Error, "Pa_StartStream returned %s", Pa_GetErrorText(error));
        guard.relock();
        m_stream.compare_exchange_strong(stream, nullptr);
        guard.unlock();
        Pa_CloseStream(stream);
    }
}

void PortAudioPlayer::stop(bool abort)
{
    closeEndedStream();
    PaStream* stream = nullptr;
    {
        QMutexLocker locker(m_mutex);
        // Taking the mutex waits out a render in progress. With m_stream null, the notification
        // set off by the stop below hands nothing over, and the stream is closed here alone.
        stream = m_stream.exchange(nullptr);
    }
    if (!stream)
        return;
    // Stopping runs the stream-finished notification, which takes the mutex.
    PaError error = abort ? Pa_AbortStream(stream) : Pa_StopStream(stream);
    if (error != paNoError)
        Logger::logf(Logger::Error,
            abort ? "Pa_AbortStream (play) returned %s" : "Pa_StopStream (play) returned %s",
            Pa_GetErrorText(error));
    error = Pa_CloseStream(stream);
    if (error != paNoError)
        Logger::logf(Logger::Error, "Pa_CloseStream (play) returned %s", Pa_GetErrorText(error));
}

bool PortAudioPlayer::isPlaying(bool lock)
{
    if (!m_stream.load())
        return false;
    OptionalLock guard(m_mutex, lock);
    // Read again under the mutex: stop may have taken the stream since the first check, but cannot
    // while the mutex is held.
    PaStream* stream = m_stream.load();
    // PortAudio does not count a stream that completed by itself as stopped, so it reads as
    // playing until streamFinished clears m_stream.
    return stream && Pa_IsStreamStopped(stream) != 1;
}

// Subtracts the frames played since the last callback from the delay it stamped. With 2048 frames
// stamped 10 ms ago at 48000 Hz, about 480 have been heard and 1568 remain. The clamp gives 0 once
// more time has passed than the delay covers.
int PortAudioPlayer::outputDelayFrames() const
{
    const double rate = m_streamRate.load(std::memory_order_relaxed);
    // Acquire pairs with the callback's release store, so the stamp read below is at least as new
    // as this delay.
    const int delay = m_delayFrames.load(std::memory_order_acquire);
    if (!m_stream.load() || rate <= 0.0 || delay <= 0)
        return 0;
    const int64_t since = steadyNowNs() - m_delayStampNs.load(std::memory_order_relaxed);
    const auto heardSince
        = static_cast<int64_t>(static_cast<double>(std::max<int64_t>(since, 0)) * 1e-9 * rate);
    return static_cast<int>(std::clamp<int64_t>(delay - heardSince, 0, delay));
}

int PortAudioPlayer::streamCallback(const void*, void* output, unsigned long frameCount,
    const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags flags, void* userData)
{
    auto* player = static_cast<PortAudioPlayer*>(userData);
    // This buffer is heard after what the device still holds; both are ahead of the listener.
    if (timeInfo && timeInfo->outputBufferDacTime > 0.0) {
        // Seconds until this buffer's first frame is heard. At 0.02 s, 48000 Hz and 512 frames the
        // stored delay is 512 + 960 = 1472.
        const double ahead = std::max(timeInfo->outputBufferDacTime - timeInfo->currentTime, 0.0);
        const double rate = player->m_streamRate.load(std::memory_order_relaxed);
        player->m_delayStampNs.store(steadyNowNs(), std::memory_order_relaxed);
        player->m_delayFrames.store(
            static_cast<int>(frameCount) + static_cast<int>(std::lround(ahead * rate)),
            std::memory_order_release);
    }
    if (flags & paOutputUnderflow)
        player->m_underruns.fetch_add(1, std::memory_order_relaxed);
    auto* buffer = static_cast<float*>(output);
    const int frames = static_cast<int>(frameCount);
    const int floats = static_cast<int>(player->m_channels) * frames;
    QMutexLocker locker(player->m_mutex);
    // During play-out the source is not asked. A drain of 1984 in buffers of 512 leaves 1472, 960,
    // 448, then -64, so the fourth silent buffer completes the stream.
    if (int drain = player->m_drainFrames.load(); drain >= 0) {
        std::fill_n(buffer, floats, 0.0f);
        const int left = drain - frames;
        // A start meanwhile (-1) goes on with the source at the next callback.
        if (player->m_drainFrames.compare_exchange_strong(drain, left) && left <= 0)
            return paComplete;
        return paContinue;
    }
    const bool more = player->m_source->render(buffer, floats, frames);
    player->m_sourceActive.store(more, std::memory_order_relaxed);
    // A listening listener keeps the stream open after the source has ended: the source is asked
    // again at each callback, and play-out waits until the listener stops listening.
    if (player->m_listener && player->m_listener->isListening()) {
        player->m_listener->onPlayerOutput(player, buffer, floats, frames);
        return paContinue;
    }
    if (more)
        return paContinue;
    // Ending the stream drops what the sound server still holds, which may be more than the
    // latency the stream reported: the silence lasts for the delay measured now, and a buffer
    // more, so that the source's last samples are heard whole.
    const int drain = std::max(player->m_latencyFrames, player->m_delayFrames.load(std::memory_order_relaxed));
    // A latency of 1024 and a delay of 1472 in buffers of 512 give 1984 frames. With both at 0 the
    // stream completes at once.
    player->m_drainFrames = drain > 0 ? drain + frames : 0;
    return drain > 0 ? paContinue : paComplete;
}

void PortAudioPlayer::streamFinished(void* userData)
{
    auto* player = static_cast<PortAudioPlayer*>(userData);
    QMutexLocker locker(player->m_mutex);
    if (PaStream* ended = player->m_stream.exchange(nullptr))
        player->m_endedStream.store(ended);
    // stop does not change the reason, so an owner that wants the source left untold sets
    // StoppedByOwner before stopping.
    const int reason = player->m_finishReason;
    if (player->m_source && reason != StoppedByOwner)
        player->m_source->onStreamFinished(reason);
}

std::unique_ptr<PlayerBase> createDevicePlayer(
    DeviceOptionsManagerBase* options, QBasicMutex* mutex, int kind, int outputSelector)
{
    Logger::logf(Logger::Message, "Creating player for API %d", 0);
    return std::make_unique<PortAudioPlayer>(
        options, mutex, static_cast<uint32_t>(kind), static_cast<uint32_t>(outputSelector));
}
