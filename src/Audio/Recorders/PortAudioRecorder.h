#pragma once

#include "Audio/Recorders/AudioRecorderBase.h"

#include <portaudio.h>

// The PortAudio input path: one input stream whose buffers go to the client.
// Threads: start, stop and supportsFormat run on the main thread under the recorder mutex; the
// callback runs on PortAudio's thread without a lock and reads the frame size, which is set
// before the stream starts, and the client (see AudioRecorderBase).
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
    bool inputParameters(const struct WaveFormat& format, PaStreamParameters& parameters) const;

    PaStream* m_stream = nullptr;
};
