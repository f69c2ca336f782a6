#pragma once

#include "Audio/Recorders/PulseSourceWatch.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/StreamCallbackGate.h"
#include "Core/Listeners/DeviceChangeListener.h"

#include <RtAudio.h>

#include <QBasicMutex>

#include <atomic>
#include <memory>

class DeviceOptionsManagerBase;
class RecorderClient;

// The RtAudio input path (recording interface kind 1): one input stream on the selected RtAudio
// device with a block of about 5 ms.
// Only blocks that a read really filled are passed on: a failed read (RtAudio reports it to its
// error callback on the stream's thread, and passes the unfilled buffer to the next callback) is
// dropped; one that is no overrun ends the stream, and the client is told once. So does the
// removal of the sound server's source that the stream records, which the server answers by
// moving the stream elsewhere.
// Threads: start, stop and the destructor run on the main thread under the recorder mutex. The
// callback and the error callback of a running stream run on RtAudio's stream thread without a
// lock; they read the frame size, which is set before the stream starts, and the client, which
// the main thread may clear while the stream still runs (an atomic, read once per callback),
// count overflows atomically and keep the read state, which start sets before the stream starts.
// The source watch's thread sets the source-lost flag, waits out a running callback and tells the
// client.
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

    // The recorder keeps its stream across a change of the device list; nothing here reacts.
    void devicesChanged(bool, bool) override { }

    // The smallest power of two of at least 64 frames and at least rate / 200.
    static unsigned blockFramesFor(int sampleRate);
    // Frames per callback of the open stream.
    unsigned blockFrames() const { return m_blockFrames; }

private:
    static int streamCallback(void* output, void* input, unsigned frames, double streamTime,
        RtAudioStreamStatus status, void* recorder);
    static void errorCallback(RtAudioError::Type type, const std::string& message);
    // Stream thread: what becomes of one callback's block; returns RtAudio's callback answer.
    int takeBlock(const void* input, unsigned frames, double streamTime, RtAudioStreamStatus status);
    void failStream();
    void closeStream();

    mutable QBasicMutex m_mutex;
    std::shared_ptr<RtAudio> m_rtAudio;
    DeviceOptionsManagerBase* m_options;
    std::atomic<RecorderClient*> m_client { nullptr };
    bool m_quiet = false;
    unsigned m_bytesPerFrame = 0;
    unsigned m_blockFrames = 0;
    std::atomic<unsigned> m_overflows { 0 };
    // The next callback's buffer holds no read yet: PulseAudio's interface reads after each
    // callback, so its first callback passes a buffer that no read has filled.
    bool m_unreadBlock = false;
    // A read failed since the last callback.
    std::atomic<bool> m_readFailed { false };
    // The stream ended by itself and the client has been told.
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
