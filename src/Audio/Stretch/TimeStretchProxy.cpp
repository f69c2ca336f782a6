/*
 * Connects a playback-rate proxy to the thread that does the stretching. The constructor checks
 * its arguments, then hands a new TimeStretchThread to startProducer; a bad argument is logged and
 * no thread is created. Both latencies are read from the producer and are 0 while there is none.
 */
#include "Audio/Stretch/TimeStretchProxy.h"

#include "Audio/Stretch/TimeStretchThread.h"
#include "Core/Log/Logger.h"

TimeStretchProxy::TimeStretchProxy(PlayerSource* source, int channels, int sampleRate, double rate)
    : PlaybackRateProxy("TimeStretchProxy", channels, rate)
    , m_sampleRate(sampleRate)
{
    if (!source) {
        logErrorText("TimeStretchProxy: Audio source cannot be null");
        return;
    }
    if (channels < 1) {
        logErrorText("TimeStretchProxy: Number of channels must be positive");
        return;
    }
    if (sampleRate < 1) {
        logErrorText("TimeStretchProxy: Sample rate must be positive");
        return;
    }
    m_source = source;
    startProducer(std::make_unique<TimeStretchThread>(this, source, channels, sampleRate),
        "TimeStretchProxy: Failed to initialize stretch thread", rate);
    // isActive tells whether the start worked, since startProducer's outcome is not returned here.
    if (isActive())
        Logger::logf(Logger::Debug, "TimeStretchProxy: Initialized with rate=%g, channels=%d, sampleRate=%d",
            rate, channels, m_sampleRate);
}

TimeStretchProxy::~TimeStretchProxy()
{
    // Before this object goes: the producer reads its latencies through it.
    if (m_producer)
        m_producer->stop();
}

int TimeStretchProxy::getInputLatency() const
{
    // The cast holds because this class hands startProducer nothing but a TimeStretchThread.
    return m_producer ? static_cast<const TimeStretchThread*>(m_producer.get())->inputLatency() : 0;
}

int TimeStretchProxy::getOutputLatency() const
{
    return m_producer ? static_cast<const TimeStretchThread*>(m_producer.get())->outputLatency() : 0;
}
