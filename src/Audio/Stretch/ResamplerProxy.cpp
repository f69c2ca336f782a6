/*
 * Checks the arguments, then ties a ResamplerThread to the position map and playback of the base
 * class.
 */
#include "Audio/Stretch/ResamplerProxy.h"

#include "Audio/Stretch/ResamplerThread.h"
#include "Core/Log/Logger.h"

ResamplerProxy::ResamplerProxy(PlayerSource* source, int channels, double rate)
    : PlaybackRateProxy("ResamplerProxy", channels, rate)
{
    // On either early return no producer exists, so isActive() stays false and render() gives
    // silence.
    if (!source) {
        logErrorText("ResamplerProxy: Audio source cannot be null");
        return;
    }
    if (channels < 1) {
        logErrorText("ResamplerProxy: Number of channels must be positive");
        return;
    }
    m_source = source;
    startProducer(std::make_unique<ResamplerThread>(this, source, channels),
        "ResamplerProxy: Failed to initialize resampler thread", rate);
    // startProducer() reports failure only through the log, so success is read from isActive().
    if (isActive())
        Logger::logf(Logger::Debug, "ResamplerProxy: Initialized with rate=%g, channels=%d", rate, channels);
}

ResamplerProxy::~ResamplerProxy()
{
    // Before this object goes: the producer calls back into it.
    if (m_producer)
        m_producer->stop();
}
