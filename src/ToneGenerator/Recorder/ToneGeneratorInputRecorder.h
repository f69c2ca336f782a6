#pragma once

#include "Audio/Playback/PlayerListener.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Engine/Devices/ToneGeneratorRecorder.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class DeviceOptionsManager;

// The "Sound Generator" recording input: it records what one output player
// renders (the tone generator's, or the keyboard's or note sliders' player),
// converted to the client's channel count, at the pace of the output device.
// It has no device, thread or timer of its own.
//
// Only formats at the output's sample rate are supported, since the players
// render at that rate and nothing here resamples. Every client gets 32-bit
// float samples, whatever bit depth its format names: the recording store
// takes this input as float (a block whose channel count is the client's
// reaches it unchanged).
//
// Threads: start, stop, setClient, setQuiet and setSource run on the main
// thread (start, stop and setSource under the recorder's mutex).
// onPlayerOutput runs on the audio output thread under the calling player's
// mutex and takes no lock: the client, the source, the format and the started
// flag are atomics, and stop waits until a running hand-over has left, so the
// client gets no block once stop has returned. The conversion buffer is sized
// at start and grows on the audio thread only for a block larger than any
// before. The device options are not owned.
class ToneGeneratorInputRecorder : public RecorderBase, public PlayerListener, public ToneGeneratorRecorder {
public:
    // Frames of the largest block the buffer holds without growing.
    static constexpr int kReservedFrames = 16384;

    explicit ToneGeneratorInputRecorder(DeviceOptionsManager* options);
    ~ToneGeneratorInputRecorder() override;
    ToneGeneratorInputRecorder(const ToneGeneratorInputRecorder&) = delete;
    ToneGeneratorInputRecorder& operator=(const ToneGeneratorInputRecorder&) = delete;

    // RecorderBase.
    bool supportsFormat(const AudioInputFormat& format) override;
    // Takes the client's format; false when it has none or another rate than the output.
    bool start() override;
    // Ends the forwarding; with restart, starts again.
    void stop(bool restart) override;
    void setClient(RecorderClient* client) override { m_client.store(client); }
    void setQuiet(bool quiet) override { m_quiet = quiet; }
    // Running while it forwards blocks, so that the waiting state's level meter does not start it
    // again and again.
    bool isRunning() const override { return m_started.load(); }

    // ToneGeneratorRecorder and PlayerListener.
    void setSource(PlayerBase* source) override;
    // The generator as an input belongs to no device, so there is no owner to keep.
    void setOwner(void* /*owner*/) override { }
    void onPlayerOutput(PlayerBase* player, const float* buffer, int floatCount, int frameCount) override;
    bool isListening() const override { return m_started.load(); }

    bool isStarted() const { return m_started.load(); }
    // The rate the output players render at: the output device's default rate, else 44100 Hz.
    int outputRate() const;

private:
    void waitForHandOver() const;
    void deliver(const float* samples, size_t count);

    DeviceOptionsManager* m_options;
    std::mutex m_mutex;
    std::atomic<bool> m_started { false };
    std::atomic<RecorderClient*> m_client { nullptr };
    std::atomic<PlayerBase*> m_source { nullptr };
    std::atomic<int> m_channels { 1 };
    std::atomic<int> m_inHandOver { 0 };
    bool m_quiet = false;
    std::vector<float> m_buffer; // audio thread only while started
};
