/*
 * Feeds the audio output from a producer thread and turns the number of delivered frames into a
 * position in the source. Between two changes the position is a straight line: m_baseSourceFrame
 * at m_anchorOutputFrame, rising by m_currentRate per output frame. The producer queues a mark,
 * counted in output frames, where the rate changes or the source jumps; currentSourceFrame() folds
 * a mark into the line once delivery has reached it. Until startProducer() has succeeded, render()
 * fills the buffer with silence.
 */
#include "Audio/Stretch/PlaybackRateProxy.h"

#include "Audio/Stretch/RateProducerThread.h"
#include "Core/Log/Logger.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

PlaybackRateProxy::PlaybackRateProxy(const char* name, int channels, double rate)
    : m_name(name)
    , m_channels(channels)
    , m_requestedRate(std::clamp(rate, minimumRate, maximumRate))
{
}

PlaybackRateProxy::~PlaybackRateProxy()
{
    if (m_producer)
        m_producer->stop();
}

// A producer that failed to initialise is destroyed on return and m_producer stays empty, so
// isActive() is false. The rate goes in before start(), so the first production step already sees
// it.
void PlaybackRateProxy::startProducer(
    std::unique_ptr<RateProducerThread> producer, const char* failure, double rate)
{
    if (!producer->isInitialized()) {
        logErrorText(failure);
        return;
    }
    m_producer = std::move(producer);
    m_producer->setRate(rate);
    m_producer->start();
    m_started = true;
}

bool PlaybackRateProxy::isActive() const
{
    return m_producer && m_producer->isInitialized() && m_started;
}

bool PlaybackRateProxy::render(float* buffer, int floatCount, int frameCount)
{
    if (!buffer || floatCount == 0 || frameCount == 0)
        return false;
    if (frameCount * m_channels != floatCount) {
        Logger::logf(Logger::Error, "%s: Inconsistent parameters - numFloats=%d, frameCount=%d, channels=%d",
            m_name, floatCount, frameCount, m_channels);
        std::fill(buffer, buffer + std::max(floatCount, 0), 0.0f);
        return false;
    }
    if (!isActive()) {
        std::fill(buffer, buffer + floatCount, 0.0f);
        return false;
    }
    const int delivered = m_producer->consume(buffer, frameCount);
    // Only real frames count, not the zeros consume() pads with, so the position stands still
    // during an underrun.
    m_deliveredFrames.fetch_add(static_cast<uint64_t>(delivered));
    // The last buffer of the stream plays to its end before the stream is let go.
    return !m_producer->isEndOfStream() || m_producer->hasPendingAudio();
}

void PlaybackRateProxy::onStreamFinished(int reason)
{
    if (m_producer)
        m_producer->stop();
    if (PlayerSource* source = m_source.load())
        source->onStreamFinished(reason);
}

void PlaybackRateProxy::setRate(double rate)
{
    m_requestedRate = std::clamp(rate, minimumRate, maximumRate);
    // The producer gets the unclamped value: storeRate() clamps it itself and logs that it did.
    if (m_producer)
        m_producer->setRate(rate);
}

void PlaybackRateProxy::setSource(PlayerSource* source)
{
    m_source = source;
    if (m_producer)
        m_producer->setSource(source);
}

void PlaybackRateProxy::flush()
{
    if (m_producer)
        m_producer->flush();
}

const StreamFormat* PlaybackRateProxy::getFormat() const
{
    const PlayerSource* source = m_source.load();
    return source ? source->getFormat() : nullptr;
}

int PlaybackRateProxy::getLatencyMs() const
{
    const PlayerSource* source = m_source.load();
    return source ? source->getLatencyMs() : 0;
}

int PlaybackRateProxy::getFramesPerBuffer() const
{
    const PlayerSource* source = m_source.load();
    return source ? source->getFramesPerBuffer() : 0;
}

void PlaybackRateProxy::addRateMark(double rate)
{
    QMutexLocker locker(&m_mapMutex);
    RateMark mark;
    // Audio made so far has the old rate: with 10000 frames produced and an output latency of 200
    // the mark lies at 10200. Both max() calls keep the marks in ascending order from the anchor
    // on, as currentSourceFrame() takes them from the front.
    mark.outputFrame
        = std::max(static_cast<int64_t>(m_producedFrames.load()) + getOutputLatency(), m_anchorOutputFrame);
    if (!m_marks.empty())
        mark.outputFrame = std::max(mark.outputFrame, m_marks.back().outputFrame);
    mark.rate = rate;
    m_marks.push_back(mark);
}

void PlaybackRateProxy::addJumpMark(int32_t sourceFrame)
{
    const double rate = std::max(getRate(), minimumRate);
    QMutexLocker locker(&m_mapMutex);
    RateMark mark;
    // Source frames the converter holds back still come out before the jump; dividing by the rate
    // turns them into output frames: 512 at rate 2 are 256.
    mark.outputFrame = std::max(static_cast<int64_t>(m_producedFrames.load()) + getOutputLatency()
            + static_cast<int64_t>(std::ceil(getInputLatency() / rate)),
        m_anchorOutputFrame);
    if (!m_marks.empty())
        mark.outputFrame = std::max(mark.outputFrame, m_marks.back().outputFrame);
    // The last queued mark sets the rate in force when this one is reached; m_currentRate would
    // undo a change still waiting in the queue.
    mark.rate = m_marks.empty() ? m_currentRate : m_marks.back().rate;
    mark.sourceFrame = sourceFrame;
    mark.absolute = true;
    m_marks.push_back(mark);
}

void PlaybackRateProxy::clearMarksAndRestartProduction()
{
    QMutexLocker locker(&m_mapMutex);
    m_marks.clear();
    // Frames produced but not delivered are discarded, so new marks must count from the delivered
    // ones.
    m_producedFrames = m_deliveredFrames.load();
}

void PlaybackRateProxy::resetPositionMap(int32_t startFrame)
{
    QMutexLocker locker(&m_mapMutex);
    m_marks.clear();
    const double rate = getRate();
    m_baseSourceFrame = startFrame;
    m_anchorOutputFrame = static_cast<int64_t>(m_deliveredFrames.load()) + getOutputLatency()
        + static_cast<int64_t>(std::ceil(getInputLatency() / std::max(rate, minimumRate)));
    m_currentRate = rate;
}

double PlaybackRateProxy::currentSourceFrame()
{
    QMutexLocker locker(&m_mapMutex);
    const auto delivered = static_cast<int64_t>(m_deliveredFrames.load());
    // With base 0, anchor 0, rate 1, a mark at 1000 for rate 2 and 1500 frames delivered, base and
    // anchor become 1000 and the position is 1000 + 500 * 2 = 2000.
    while (!m_marks.empty() && m_marks.front().outputFrame <= delivered) {
        const RateMark& mark = m_marks.front();
        if (mark.absolute)
            m_baseSourceFrame = mark.sourceFrame;
        else
            m_baseSourceFrame += static_cast<double>(mark.outputFrame - m_anchorOutputFrame) * m_currentRate;
        m_anchorOutputFrame = mark.outputFrame;
        m_currentRate = mark.rate;
        m_marks.pop_front();
    }
    const double position
        = m_baseSourceFrame + static_cast<double>(delivered - m_anchorOutputFrame) * m_currentRate;
    // After resetPositionMap() the anchor can lie ahead of delivery by the latency; the position
    // then waits at the base instead of starting before it.
    return std::max(position, m_baseSourceFrame);
}
