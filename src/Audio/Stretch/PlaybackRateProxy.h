#pragma once

#include "Audio/Playback/PlayerSource.h"

#include <QMutex>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>

class RateProducerThread;

// A source that renders another source at a rate of 0.05 to 20 times normal speed through a
// producer thread, and maps the frames it delivered back to the source frames they came from.
// Threads: construction, setRate, setSource, flush, resetPositionMap and currentSourceFrame run
// on the main thread; render runs on the audio output thread and only copies finished buffers;
// the producer thread adds rate marks and clears the map under the map mutex. The frame counters
// are atomic. The source is not owned; the producer thread is owned and stopped before it goes.
class PlaybackRateProxy : public PlayerSource {
public:
    static constexpr double minimumRate = 0.05;
    static constexpr double maximumRate = 20.0;

    struct RateMark {
        int64_t outputFrame = 0;
        double rate = 1.0;
        int32_t sourceFrame = 0;
        bool absolute = false;
    };

    ~PlaybackRateProxy() override;

    // Copies what the producer made; true while more is to come.
    bool render(float* buffer, int floatCount, int frameCount) override;
    // Stops the producer, then tells the source.
    void onStreamFinished(int reason) override;
    const StreamFormat* getFormat() const override;
    int getLatencyMs() const override;
    int getFramesPerBuffer() const override;

    // The producer thread was created, initialised and started.
    virtual bool isActive() const;
    virtual void setRate(double rate);
    virtual void setSource(PlayerSource* source);
    virtual double getRate() const { return m_requestedRate.load(); }
    // Discards everything produced and restarts production (on seeking).
    virtual void flush();
    // Source frames the converter holds back.
    virtual int getInputLatency() const { return 0; }
    // Output frames of delay.
    virtual int getOutputLatency() const { return 0; }

    // Producer side: a new rate applies from the output where audio at that rate starts.
    void addRateMark(double rate);
    // The source jumped to sourceFrame (a loop wrap): what is produced from now on comes from there.
    void addJumpMark(int32_t sourceFrame);
    // Producer side, on a flush: forgets the marks; production restarts from what was delivered.
    void clearMarksAndRestartProduction();
    void addProducedFrames(uint64_t frames) { m_producedFrames.fetch_add(frames); }

    // Main thread: playback (re)starts at a source frame.
    void resetPositionMap(int32_t startFrame);
    // Main thread: the source position of what has been delivered so far.
    double currentSourceFrame();

    uint64_t producedFrames() const { return m_producedFrames.load(); }
    uint64_t deliveredFrames() const { return m_deliveredFrames.load(); }

protected:
    // name starts every log message; rate is clamped.
    PlaybackRateProxy(const char* name, int channels, double rate);
    // Takes the producer when it is initialised (logging failure otherwise), sets its rate and
    // starts it.
    void startProducer(std::unique_ptr<RateProducerThread> producer, const char* failure, double rate);

    const char* m_name;
    int m_channels;
    std::atomic<double> m_requestedRate;
    std::unique_ptr<RateProducerThread> m_producer;
    bool m_started = false;
    std::atomic<uint64_t> m_producedFrames { 0 };
    std::atomic<uint64_t> m_deliveredFrames { 0 };
    std::atomic<PlayerSource*> m_source { nullptr };

private:
    QMutex m_mapMutex;
    std::deque<RateMark> m_marks;
    double m_baseSourceFrame = 0.0;
    int64_t m_anchorOutputFrame = 0;
    double m_currentRate = 1.0;
};
