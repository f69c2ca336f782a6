#pragma once

#include <QBasicMutex>

#include <atomic>
#include <cstdint>

class DeviceOptionsManagerBase;
class PlayerListener;
class PlayerSource;

// An output stream that pulls frames from one source.
// Threads: start, stop, setSource and setListener run on the main thread; the source and the
// listener are called on the audio output thread under the player mutex (owned by the caller).
class PlayerBase {
public:
    enum Kind : uint32_t {
        FilePlayback = 0,
        WavePlayer = 1,
        MidiSynthesizer = 3,
        SoundFilePreview = 4,
        SoundGeneratorPlayer = 5,
        DedicatedPlayer = 8,
    };
    enum FinishReason : int {
        FinishedByItself = 0,
        RestartedByOwner = 1,
        // Stopped by the owner: the source is not told.
        StoppedByOwner = 2,
    };

    PlayerBase(DeviceOptionsManagerBase* options, QBasicMutex* mutex, uint32_t kind, uint32_t outputSelector)
        : m_options(options)
        , m_mutex(mutex)
        , m_kind(kind)
        , m_outputSelector(outputSelector)
    {
    }
    virtual ~PlayerBase() { }

    // With lock, runs under the player mutex.
    virtual void start(bool lock) = 0;
    // abort discards queued audio; otherwise it drains.
    virtual void stop(bool abort) = 0;
    virtual bool isPlaying(bool lock) = 0;
    // Frames handed to the device that are not heard yet, now; 0 when the player cannot tell.
    // Any thread; takes no lock.
    virtual int outputDelayFrames() const { return 0; }

    // Only while stopped, or under the player mutex.
    void setSource(PlayerSource* source) { m_source = source; }
    void setListener(PlayerListener* listener);
    // Polls isPlaying every 25 ms until it is false.
    void waitUntilStopped();

    void setFinishReason(int reason) { m_finishReason = reason; }
    void setNotifyOnFinish(bool notify) { m_notifyOnFinish = notify; }
    uint32_t kind() const { return m_kind; }
    bool isSourceActive() const { return m_sourceActive.load(std::memory_order_relaxed); }

protected:
    DeviceOptionsManagerBase* m_options;
    QBasicMutex* m_mutex;
    uint32_t m_kind;
    uint32_t m_outputSelector;
    PlayerSource* m_source = nullptr;
    PlayerListener* m_listener = nullptr;
    uint32_t m_channels = 0;
    std::atomic<bool> m_sourceActive { true };
    std::atomic<int> m_finishReason { FinishedByItself };
    bool m_notifyOnFinish = true;
};
