#pragma once

#include "Audio/Recorders/RecorderBase.h"
#include "Core/Listeners/DeviceChangeListener.h"

#include <RtAudio.h>

#include <QBasicMutex>

#include <atomic>
#include <memory>

class DeviceOptionsManagerBase;
class RecorderClient;

// The RtAudio input path (recording interface kind 1): one input stream on the selected RtAudio
// device with a block of about 5 ms.
// Threads: start, stop and the destructor run on the main thread under the recorder mutex. The
// callback runs on RtAudio's thread without a lock; it reads the frame size, which is set before
// the stream starts, and the client, which the main thread may clear while the stream still runs
// (an atomic, read once per callback), and counts overflows atomically.
// Ownership: the device options and the client are not owned; the RtAudio instance is shared
// with the process-wide table and outlives the recorder there.
class RtAudioRecorder : public RecorderBase, public DeviceChangeListener {
public:
    explicit RtAudioRecorder(DeviceOptionsManagerBase* options);
    ~RtAudioRecorder() override;

    bool usesApi(int kind) const override { return kind == 1; }
    bool supportsFormat(const AudioInputFormat& format) override;
    bool isRunning() const override;
    bool start() override;
    void stop(bool restart) override;
    void setClient(RecorderClient* client) override { m_client.store(client, std::memory_order_release); }
    void setQuiet(bool quiet) override { m_quiet = quiet; }

    void devicesChanged(bool, bool) override { }

    // The smallest power of two of at least 64 frames and at least rate / 200.
    static unsigned blockFramesFor(int sampleRate);
    // Frames per callback of the open stream.
    unsigned blockFrames() const { return m_blockFrames; }

private:
    static int streamCallback(void* output, void* input, unsigned frames, double streamTime,
        RtAudioStreamStatus status, void* recorder);
    void closeStream();

    mutable QBasicMutex m_mutex;
    std::shared_ptr<RtAudio> m_rtAudio;
    DeviceOptionsManagerBase* m_options;
    std::atomic<RecorderClient*> m_client { nullptr };
    bool m_quiet = false;
    unsigned m_bytesPerFrame = 0;
    unsigned m_blockFrames = 0;
    std::atomic<unsigned> m_overflows { 0 };
};
