#pragma once

#include "Audio/Playback/PlayerBase.h"

#include <portaudio.h>

#include <atomic>
#include <memory>

// A player on one PortAudio output stream, filled from its source on PortAudio's callback thread.
// Threads: start, stop and the destructor run on the main thread and call PortAudio without the
// player mutex held, so that the callback never waits on a long call. The callback and the
// stream-finished notification take the player mutex. A stream that ends by itself is handed to
// the main thread, which closes it at the next start, stop or destruction.
// When the source has no more, the stream plays silence for as long as the device still holds
// sound (the delay it reports, at least the stream's output latency) before it ends, so that this
// is heard rather than dropped with the stream.
class PortAudioPlayer : public PlayerBase {
public:
    PortAudioPlayer(
        DeviceOptionsManagerBase* options, QBasicMutex* mutex, uint32_t kind, uint32_t outputSelector);
    ~PortAudioPlayer() override;

    void start(bool lock) override;
    void stop(bool abort) override;
    bool isPlaying(bool lock) override;
    int outputDelayFrames() const override;

    // Callbacks that PortAudio flagged with an output underflow since construction.
    uint64_t underruns() const { return m_underruns.load(std::memory_order_relaxed); }

private:
    static int streamCallback(const void* input, void* output, unsigned long frameCount,
        const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags flags, void* player);
    static void streamFinished(void* player);
    void closeEndedStream();

    std::atomic<PaStream*> m_stream { nullptr };
    std::atomic<PaStream*> m_endedStream { nullptr };
    std::atomic<uint64_t> m_underruns { 0 };
    // The stream's output latency in frames, set before the stream starts.
    int m_latencyFrames = 0;
    // The frames of silence still to play after the source ended (-1 while it plays). Atomic: a
    // start without the lock cancels the play-out of a running stream.
    std::atomic<int> m_drainFrames { -1 };
    // Written by the callback: the frames not yet heard when it handed over its buffer, when that
    // was (steady clock, nanoseconds), and the stream's rate.
    std::atomic<int> m_delayFrames { 0 };
    std::atomic<int64_t> m_delayStampNs { 0 };
    std::atomic<double> m_streamRate { 0.0 };
};

std::unique_ptr<PlayerBase> createDevicePlayer(
    DeviceOptionsManagerBase* options, QBasicMutex* mutex, int kind, int outputSelector);
