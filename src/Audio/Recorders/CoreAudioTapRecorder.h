#pragma once

#include "Audio/Recorders/AudioRecorderBase.h"
#include "Audio/Recorders/PulseTapCapture.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

struct WaveFormat;

// Records what the system plays (recording interface kind 3): every application but this
// program, or, when the selected input names an application, that application alone. On Linux
// the streams those applications play into the PulseAudio server are recorded one by one and
// summed (PulseTapCapture), timed by the default sink's monitor.
// The captured float frames are converted to the client's recording format and handed on.
// Threads: start, stop and the destructor run on the main thread under the recorder mutex. The
// capture thread calls onCapturedFrames; it touches only the counters, the scratch buffers (sized
// before the capture starts) and the client, and logs nothing. Stop joins that thread.
class CoreAudioTapRecorder : public AudioRecorderBase, private PulseMonitorCapture::Handler {
public:
    explicit CoreAudioTapRecorder(DeviceOptionsManager* options);
    ~CoreAudioTapRecorder() override;

    bool usesApi(int kind) const override { return kind == 3; }
    bool supportsFormat(const AudioInputFormat& format) override;
    bool isRunning() const override;
    bool start() override;
    void stop(bool restart) override;

    // Takes rate, channels and depth of the format the client records; false when it has no
    // channels. Called by start; the conversion below uses it.
    bool setTargetFormat(const WaveFormat& format);
    // One captured buffer of interleaved floats: channel-mapped and converted for the client.
    void onCapturedFrames(const float* interleaved, int channels, int frames, double sampleTime) override;

    // The chosen application had no running process at the last start.
    bool hadNoProcess() const { return m_noProcess; }

private:
    bool setUp(const QString& target, bool systemWide);
    void tearDown();
    void convert(const float* interleaved, int sourceChannels, int frames, double sampleTime);

    PulseTapCapture m_capture;
    bool m_running = false;
    int m_recordingRate = 0;
    int m_channels = 0;
    int m_bitDepth = 0;
    int m_actualRate = 0;
    bool m_noProcess = false;
    bool m_counted = false;
    std::atomic<uint64_t> m_callbacks { 0 };
    std::atomic<uint64_t> m_frames { 0 };
    std::atomic<int> m_firstSourceChannels { 0 };
    std::atomic<int> m_firstFrames { 0 };
    int m_capacityFrames = 0;
    std::vector<float> m_mapped;
    std::vector<unsigned char> m_output;
};
