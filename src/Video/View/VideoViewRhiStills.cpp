// The video view's still frames: the static prime from the shared decoder's
// cache and the standalone prime through a private decoder.
#include "Video/View/VideoViewRhi.h"

#include "Core/Log/Logger.h"
#include "Video/Decode/VideoDecoder.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Stills/StandalonePrime.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewDocument.h"

#include <cmath>

// Tries to show the still straight from the shared decoder's cache, without decoding. True means
// the position is settled, either by a picture or by a gap that has none; false means nothing was
// set and another way of priming is needed.
bool VideoViewRhi::showStaticFrame(VideoDecoderManager* manager, double seconds)
{
    if (m_bound) {
        logWarningQString(QStringLiteral("Video static prime: view is still marked active (no decoder bound) - "
                                         "nothing primed for session %1")
                              .arg(m_document.windowId()));
        return false;
    }
    m_videoAttached = true;
    VideoDecoder* shared = manager ? manager->currentDecoder() : nullptr;
    if (!shared) {
        logMessageText("Video static prime: no open decoder yet - falling back");
        return false;
    }
    const double rate = shared->frameRate();
    // Written as a negation so that NaN is rejected along with zero and negative rates; the
    // division for t0 needs a positive rate.
    if (!(rate > 0.0)) {
        logMessageText("Video static prime: decoder reports no frame rate - falling back");
        return false;
    }
    // The time is first snapped to a frame of the timeline, then moved into the file. At 25 fps,
    // frame 50 gives t0 = 2.0 s; a segment offset of 0.4 s makes that 2.4 s in the file, so frame
    // 60 is looked up. Rounding keeps a product such as 59.9999 from becoming 59.
    const int frame = frameOfTime(seconds, rate);
    const double t0 = frame / rate;
    const VideoSegment segment = mapTimelineTime(t0);
    if (segment.found && segment.gap) {
        logMessageQString(
            QStringLiteral("Video static prime: position %1s falls in a gap - nothing to show").arg(t0, 0, 'f', 3));
        return true;
    }
    const double fileTime = t0 + (segment.found ? segment.offset : 0.0);
    const int fileFrame = int(std::lround(fileTime * rate));
    DecodedFrame cached;
    if (!shared->lookupCachedFrame(fileFrame, cached)) {
        logMessageQString(
            QStringLiteral("Video static prime: frame %1 (%2s, %3 fps) not cached - falling back to a standalone decode")
                .arg(fileFrame)
                .arg(fileTime, 0, 'f', 3)
                .arg(rate, 0, 'f', 3));
        return false;
    }
    m_frameRate = rate;
    m_geometry.videoWidth = shared->width();
    m_geometry.videoHeight = shared->height();
    // This is the timeline frame, not fileFrame: the two differ as soon as the segment has an
    // offset.
    m_currentFrame = frame;
    m_shownTime = cached.pts;
    m_pendingFrame = std::move(cached);
    m_stillFrameReady = true;
    repaint();
    return true;
}

// Only records the request and asks for a repaint; schedulePrime later turns it into a queued
// runStandalonePrime. Without force, a picture already drawn or waiting is left alone.
void VideoViewRhi::primeFromFile(const QString& path, bool force)
{
    if (path.isEmpty() || m_bound)
        return;
    // One prime at a time: a further request adds its force to the pending one, but its path is
    // not taken over.
    if (m_primeRequested || isPrimeRunning()) {
        m_primeForce = m_primeForce || force;
        return;
    }
    if (!force && (m_drawable->hasContent() || m_stillFrameReady))
        return;
    m_primePath = path;
    m_primeForce = force;
    m_videoAttached = true;
    m_primeRequested = true;
    repaint();
}

bool VideoViewRhi::isPrimeRunning() const
{
    return m_prime && m_prime->isRunning();
}

// A value set before the first prime is kept, and runStandalonePrime passes it on when it creates
// the object, provided it is above zero.
void VideoViewRhi::setStandaloneTimeoutMs(int ms)
{
    m_standaloneTimeoutMs = ms;
    if (m_prime)
        m_prime->setTimeoutMs(ms);
}

// m_primeScheduled limits repeated calls to one queued run, however often this is reached before
// the event loop gets to it.
void VideoViewRhi::schedulePrime()
{
    if (!m_primeRequested || m_primeScheduled || m_bound || isPrimeRunning())
        return;
    if (m_drawable->hasContent() && !m_primeForce) {
        m_primeRequested = false;
        return;
    }
    m_primeScheduled = true;
    // Deleting the view drops the queued call with it.
    QMetaObject::invokeMethod(this, &VideoViewRhi::runStandalonePrime, Qt::QueuedConnection);
}

void VideoViewRhi::runStandalonePrime()
{
    // Checked again because a decoder may have been bound, or content drawn, between queueing and
    // this call.
    if (!m_primeRequested || isPrimeRunning() || m_bound || (m_drawable->hasContent() && !m_primeForce)) {
        m_primeRequested = m_primeScheduled = m_primeForce = false;
        return;
    }
    const double cursor = cursorTime();
    const VideoSegment segment = mapTimelineTime(cursor);
    if (segment.found && segment.gap) {
        stopStandalonePrime();
        return;
    }
    // The segment's own file takes precedence; m_primePath serves when no segment is found or no
    // path is known for its file number.
    QString path = m_primePath;
    double offset = 0.0;
    if (segment.found) {
        VideoFileManager* files = m_document.videoFiles();
        const QString own = files ? files->filePathOf(segment.fileNumber) : QString();
        if (!own.isEmpty())
            path = own;
        offset = segment.offset;
    }
    if (!m_prime) {
        m_prime = std::make_unique<StandalonePrime>();
        if (m_standaloneTimeoutMs > 0)
            m_prime->setTimeoutMs(m_standaloneTimeoutMs);
        connect(m_prime.get(), &StandalonePrime::frameReady, this, &VideoViewRhi::finishStandalonePrime);
        connect(m_prime.get(), &StandalonePrime::gaveUp, this, &VideoViewRhi::stopStandalonePrime);
    }
    // The cursor's frame number depends on the file's rate, so a callback is passed instead of a
    // number. A failed start clears the flags, or later requests would be merged into one that
    // never runs.
    if (!m_prime->start(path, offset, cursor, [this](double rate) { return frameAtCursor(rate); }))
        stopStandalonePrime();
}

void VideoViewRhi::finishStandalonePrime()
{
    if (!m_prime)
        return;
    // The view may have gained a decoder or a picture during the decode; the late still must not
    // replace it unless forced.
    if (m_bound || (m_drawable->hasContent() && !m_primeForce)) {
        stopStandalonePrime();
        return;
    }
    DecodedFrame frame = m_prime->takeFrame();
    if (frame.isEmpty()) {
        stopStandalonePrime();
        return;
    }
    const double rate = m_prime->frameRate();
    m_frameRate = rate;
    m_geometry.videoWidth = m_prime->width();
    m_geometry.videoHeight = m_prime->height();
    const int primed = m_prime->primeFrame();
    const int cursorAtStart = m_prime->cursorFrame();
    // Everything needed is read from m_prime before it is stopped. Clearing the flags here also
    // matters for the repeat at the end: with m_primeRequested still set, primeFromFile would only
    // merge the request and return. That repeat is forced because m_stillFrameReady is true by
    // then.
    stopStandalonePrime();
    m_currentFrame = primed;
    m_shownTime = frame.pts;
    m_pendingFrame = std::move(frame);
    m_stillFrameReady = true;
    m_videoAttached = true;
    repaint();
    // The cursor moved while decoding: prime again. Compared with the cursor at
    // the start, not with the frame shown, which the file's end may have limited.
    if (rate > 0.0 && frameAtCursor(rate) != cursorAtStart)
        primeFromFile(m_primePath, true);
}

// Shared exit for success, failure and gaps. The StandalonePrime object is kept, with its
// connections and timeout, for the next run.
void VideoViewRhi::stopStandalonePrime()
{
    m_primeRequested = m_primeScheduled = m_primeForce = false;
    if (m_prime)
        m_prime->stop();
}
