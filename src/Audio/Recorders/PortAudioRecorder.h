#pragma once

#include "Audio/Recorders/AudioRecorderBase.h"
#include "Audio/Recorders/PulseSourceWatch.h"
#include "Audio/Recorders/StreamCallbackGate.h"

#include <portaudio.h>

// The PortAudio input path: one input stream whose buffers go to the client. Blocks that
// PortAudio made up (input underflow: silence where the device gave nothing) are not passed on;
// a stream that ends without a stop (its device or server failed), or whose sound-server source
// goes away, ends and is told to the client once.
// Threads: start, stop and supportsFormat run on the main thread under the recorder mutex; the
// callback and the finished callback run on PortAudio's thread without a lock and read the frame
// size, which is set before the stream starts, the client (see AudioRecorderBase) and whether
// the main thread is stopping the stream (an atomic set before each stop); the source watch's
// thread sets the source-lost flag, waits out a running callback and tells the client.
class PortAudioRecorder : public AudioRecorderBase {
public:
    explicit PortAudioRecorder(DeviceOptionsManager* options)
        : AudioRecorderBase(options)
    {
    }
    ~PortAudioRecorder() override;

    bool usesApi(int kind) const override { return kind == 0; }
    bool supportsFormat(const AudioInputFormat& format) override;
    bool isRunning() const override;
    bool start() override;
    void stop(bool restart) override;

private:
    static int streamCallback(const void* input, void* output, unsigned long frameCount,
        const PaStreamCallbackTimeInfo* timeInfo, PaStreamCallbackFlags flags, void* recorder);
    static void streamFinished(void* recorder);
    // Stream or source watch thread: tells the client once that the stream ended by itself.
    void failStream();
    // Main thread, under the mutex: stops the stream as its owner.
    void stopStream();
    bool inputParameters(const struct WaveFormat& format, PaStreamParameters& parameters) const;

    PaStream* m_stream = nullptr;
    std::atomic<bool> m_stopping { false };
    std::atomic<bool> m_failed { false };
    std::atomic<bool> m_sourceLost { false };
    StreamCallbackGate m_callbackGate;
    // The watch's thread tells the client itself, since a stream moved to an idle source may
    // bring no further callback; the gate keeps a callback already past the flag from passing
    // a block on after that.
    PulseSourceWatch m_sourceWatch { [this] {
        m_sourceLost.store(true);
        m_callbackGate.waitForIdle();
        failStream();
    } };
};
