#pragma once

#include <QMutex>
#include <QThread>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <vector>

class PlaybackRateProxy;
class PlayerSource;

// The producer side of a rate proxy: pulls its source on a thread of its own, one production
// step at a time, into three hand-over buffers (producing, committed, consuming) and works up to
// targetFrames ahead. The consumer only copies and never waits.
// Threads: start, stop, setSource and flush run on the main thread; consume runs on the audio
// output thread; production steps run on this thread. The buffer mutex is held only to swap
// buffer roles; the producer sleeps on the wake condition in waits of at most 100 ms. Underruns
// seen by the consumer are logged by the producer, so that the audio thread never logs.
// The wake mutex is held only to wake or to wait, never while the source renders: the output
// thread takes it under the player mutex, the producer never the other way round. The wake
// condition unlocks it in our own code and the producer hands itself back as its last step, so
// that ThreadSanitizer sees both (Qt's wait condition and thread wait order them inside the Qt
// library). The proxy and the source are not owned.
class RateProducerThread : public QThread {
public:
    static constexpr int targetFrames = 16384;

    ~RateProducerThread() override;

    bool isInitialized() const { return m_initialized; }
    bool isRunning() const { return m_running.load(); }
    bool isEndOfStream() const { return m_endOfStream.load(); }
    // Whether the consumer has anything left to take.
    bool hasPendingAudio();

    void start();
    void stop();
    void flush();
    void setSource(PlayerSource* source) { m_source.store(source); }
    // Clamped to the proxies' range; a change below 0.0001 is ignored.
    virtual void setRate(double rate) { storeRate(rate); }
    double rate() const { return m_rate.load(); }

    // Delivers frames into buffer, zeros for what is missing; returns the frames delivered.
    int consume(float* buffer, int frames);

protected:
    // name is the class name that starts every log message.
    RateProducerThread(const char* name, PlaybackRateProxy* proxy, PlayerSource* source, int channels);

    // Sizes the hand-over buffers for targetFrames plus the most one step can add.
    void allocateBuffers(int maxStepFrames);
    // Returns whether the source has more.
    virtual bool productionStep() = 0;
    // Clamps and stores the rate; true when it changed by 0.0001 or more.
    bool storeRate(double rate);
    // Waits for the producer to return; what it did is then ordered before what follows.
    void join();

    // Producer side.
    bool isFlushNew() const { return m_flushCounter.load() != m_producerFlush; }
    void takeFlush() { m_producerFlush = m_flushCounter.load(); }
    void clearProducerBuffer();
    void appendProduced(const float* frames, int count);

    const char* m_name;
    PlaybackRateProxy* m_proxy;
    std::atomic<PlayerSource*> m_source;
    int m_channels;
    std::atomic<double> m_rate { 1.0 };
    bool m_initialized = false;

private:
    struct HandOver {
        std::vector<float> samples;
        int readFrame = 0;
    };

    void run() override;
    void commit();
    bool hasCommittedBuffer();
    void wake();
    void waitForWake();
    void logUnderrun();

    std::array<HandOver, 3> m_buffers;
    int m_producerIndex = 0;
    int m_committedIndex = 1;
    int m_consumerIndex = 2;
    bool m_committed = false;
    QMutex m_bufferMutex;
    QMutex m_wakeMutex;
    std::condition_variable_any m_wakeCondition;

    std::atomic<bool> m_stopRequested { false };
    std::atomic<bool> m_running { false };
    std::atomic<bool> m_endOfStream { false };
    std::atomic<unsigned> m_flushCounter { 0 };
    unsigned m_producerFlush = 0;
    unsigned m_consumerFlush = 0;
    // Set from the start too: before the first commit nothing is due yet.
    bool m_justFlushed = true;
    std::atomic<int> m_underrunNeeded { 0 };
    std::atomic<int> m_underrunHad { 0 };
};
