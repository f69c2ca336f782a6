/*
 * Shows a document's video by turning timeline times into file frames, requesting them from the
 * shared decoder and handing at most one new frame per render pass to the drawable. Seeks record
 * m_currentFrame, m_seekEpoch and m_seekPending; synchronizePlayback later takes the frame whose
 * epoch matches, or picks frames by the clock during playback. syncDecoderBinding has to run
 * before the decoder or m_frameRate is used, since either may have changed. Clock jumps and file
 * switches found during rendering are parked under a mutex and applied later.
 */
#include "Video/View/VideoViewRhi.h"

#include "Core/Log/Logger.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Video/Decode/VideoDecoder.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/IMasterClock.h"
#include "Video/Stills/StandalonePrime.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewDocument.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {
// Stored as the segment end when the timeline has no match, so that playback does not reach it and
// map again.
constexpr double kNoSegmentEnd = 1e12;

int roundToInt(double v)
{
    return int(std::lround(v));
}
}

VideoViewRhi::VideoViewRhi(VideoViewDocument& document, MultiRhiWindow* pane, int id)
    : RhiChildWindow(pane, id)
    , m_document(document)
    , m_drawable(std::make_unique<VideoFrameDrawable>())
{
    m_geometry.setRotation(m_document.videoRotation());
    m_geometry.mirrored = m_document.isVideoMirrored();
    m_storedViewState = m_document.videoViewState();
    // Only marked as pending here: without video and view sizes VideoViewGeometry::applyViewState
    // would centre the picture and lose the stored pan.
    m_viewStatePending = true;
}

VideoViewRhi::~VideoViewRhi()
{
    m_primeRequested = m_primeScheduled = m_primeForce = false;
    m_prime.reset();
    {
        // The camera state is torn down with both mutexes held, the handler's taken before the
        // frames'. Keep this order wherever both are needed, or two threads can deadlock.
        QMutexLocker handler(&m_handlerMutex);
        QMutexLocker frames(&m_frameMutex);
        QObject::disconnect(m_sinkConnection);
        m_previewActive = false;
        freeCameraFrames();
    }
    QObject::disconnect(m_frameQueuedConnection);
    m_pendingFrame.reset();
}

int VideoViewRhi::frameOfTime(double t, double rate)
{
    if (!(rate > 0.0))
        return 0;
    // The small addition keeps a time computed as frame / rate from falling into the frame before:
    // a product of 2.9999999 still gives 3. Negative times give frame 0.
    return std::max(int(std::floor(t * rate + 1e-6)), 0);
}

QString VideoViewRhi::hintText()
{
    return QCoreApplication::translate(
        "VideoViewRhi", "Video View\n\nOpen a video file or record a new video to show video content here.");
}

void VideoViewRhi::repaint()
{
    update();
}

void VideoViewRhi::requestRenderFromThread()
{
    // For use inside the render synchronisation, where the next pass is requested through the
    // window. A view without pane or window requests nothing.
    if (MultiRhiWindow* p = pane())
        if (RhiMdiParentWindow* window = p->window())
            window->requestUpdateFromThread();
}

// --- Binding ---------------------------------------------------------------

void VideoViewRhi::markActive()
{
    // Bound without a decoder: synchronizePlayback then hands over empty frames. External content
    // keeps its own orientation and zoom instead of taking the document's.
    m_bound = true;
    if (!showsExternalContent()) {
        setRotation(m_document.videoRotation());
        setMirrored(m_document.isVideoMirrored());
        setViewState(m_document.videoViewState());
    }
    repaint();
}

void VideoViewRhi::bindDecoder(VideoDecoderManager* manager, IMasterClock* clock)
{
    stopStandalonePrime();
    m_decoderManager = manager;
    m_clock = clock;
    m_bound = true;
    m_videoAttached = true;
    m_stillFrameReady = false;
    // Comes after the clock and m_bound are set, because it reads both to decide whether to seek
    // to the clock's time for a paused picture.
    syncDecoderBinding();
    repaint();
}

void VideoViewRhi::unbindDecoder()
{
    m_bound = m_playing = m_stillFrameReady = m_videoAttached = false;
    QObject::disconnect(m_frameQueuedConnection);
    m_decoderManager = nullptr;
    m_boundDecoder = nullptr;
    m_boundGeneration = 0;
    m_clock = nullptr;
    m_currentSourceFile = -1;
    QMutexLocker lock(&m_pendingSourceMutex);
    // A switch still queued then reads -1, which switchSourceFile rejects.
    m_pendingSourceFile = -1;
}

void VideoViewRhi::setPlaying(bool playing)
{
    m_playing = playing;
    // Goes to the engine's manager, not m_decoderManager, so it also works while this view has no
    // decoder bound.
    if (VideoDecoderManager* manager = m_document.engineDecoderManager())
        manager->setPlaying(playing);
}

void VideoViewRhi::setExportMode(bool on)
{
    if (VideoDecoderManager* manager = m_document.engineDecoderManager())
        manager->setExportMode(on);
}

bool VideoViewRhi::hasStandaloneFrame()
{
    return m_drawable && m_drawable->hasContent();
}

bool VideoViewRhi::showsExternalContent()
{
    // A picture in the drawable counts as external as long as no decoder is attached to the view.
    return isCameraPreviewActive() || (m_drawable->hasContent() && !m_videoAttached);
}

bool VideoViewRhi::hasVisibleContent()
{
    if (m_videoAttached || isCameraPreviewActive())
        return true;
    if (!m_drawable->hasContent())
        return false;
    // A picture left without attached video counts only while the document is empty;
    // synchronizeRenderThread draws by the same rule.
    return isSessionEmpty();
}

bool VideoViewRhi::isSessionEmpty()
{
    return m_document.isEmpty();
}

void VideoViewRhi::syncDecoderBinding()
{
    VideoDecoder* current = m_decoderManager ? m_decoderManager->currentDecoder() : nullptr;
    const uint64_t generation = m_decoderManager ? m_decoderManager->decoderGeneration() : 0;
    // The generation is compared as well as the pointer, since a new decoder can be allocated at
    // the address of a deleted one.
    if (current == m_boundDecoder && generation == m_boundGeneration)
        return;
    m_boundDecoder = current;
    m_boundGeneration = generation;
    QObject::disconnect(m_frameQueuedConnection);
    if (!current) {
        // A rate of 0 marks the view as unable to seek; the seek methods test it before dividing
        // by it.
        m_frameRate = 0.0;
        return;
    }
    // The queued connection runs requestUpdate in the window's thread, whichever thread emits the
    // signal.
    if (MultiRhiWindow* p = pane())
        if (RhiMdiParentWindow* window = p->window())
            m_frameQueuedConnection = connect(current, &VideoDecoder::frameQueued, window,
                &RhiMdiParentWindow::requestUpdate, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    m_frameRate = current->frameRate();
    m_geometry.videoWidth = current->width();
    m_geometry.videoHeight = current->height();
    // Times, epochs and segment of the previous decoder mean nothing for this one. A negative
    // m_segmentStart makes playback map the clock's time again.
    m_shownTime = -1.0;
    m_seekPending = false;
    m_seekEpoch = 0;
    m_segmentStart = -1.0;
    // During a file switch the caller keeps its timeline frame and source file number and issues
    // its own seek.
    if (m_switching)
        return;
    m_currentFrame = 0;
    m_currentSourceFile = -1;
    if (!m_bound || !m_clock || m_clock->isActive() || !(m_frameRate > 0.0))
        return;
    const double rate = m_frameRate;
    m_currentFrame = frameOfTime(m_clock->currentTime(), rate);
    const VideoSegment segment = mapTimelineTime(m_currentFrame / rate);
    storeSegment(segment);
    if (segment.found && segment.gap)
        return;
    const double fileTime = m_currentFrame / rate + m_segmentOffset;
    // The time passed lies half a frame before the wanted frame. At 25 fps frame 50 starts at 2.0
    // s and 1.98 is passed, so a timestamp slightly below 2.0 is still not before it.
    m_seekEpoch = current->requestSeek(VideoDecoder::SeekKind::Browse, roundToInt(fileTime * rate), false,
        std::max(fileTime - 0.5 / rate, 0.0));
    m_seekPending = true;
}

// --- Timeline --------------------------------------------------------------

VideoSegment VideoViewRhi::mapTimelineTime(double t)
{
    VideoFileManager* files = m_document.videoFiles();
    return files ? VideoSegment::map(*files, t) : VideoSegment {};
}

void VideoViewRhi::storeSegment(const VideoSegment& segment)
{
    if (segment.found) {
        m_segmentOffset = segment.offset;
        m_segmentStart = segment.start;
        m_segmentEnd = segment.end;
    } else {
        // Without a match, timeline time is taken as file time, with one segment that covers
        // everything.
        m_segmentOffset = 0.0;
        m_segmentStart = 0.0;
        m_segmentEnd = kNoSegmentEnd;
    }
}

bool VideoViewRhi::enterSegment(const VideoSegment& segment)
{
    // Returns false when the switch left no usable decoder. The segment is stored after the
    // switch, because rebinding resets m_segmentStart. Callers read m_frameRate again afterwards,
    // as the new file may have another rate.
    if (segment.found && !segment.gap && segment.fileNumber != m_currentSourceFile) {
        switchSourceFile(segment.fileNumber);
        if (!decoder() || !(m_frameRate > 0.0))
            return false;
    }
    storeSegment(segment);
    return true;
}

bool VideoViewRhi::showGap(const VideoSegment& segment)
{
    if (!segment.found || !segment.gap)
        return false;
    // Nothing is to be decoded in a gap, so a seek still waiting and a frame not yet handed over
    // are both dropped. True tells the caller that the request is finished.
    m_seekPending = false;
    m_pendingFrame.reset();
    repaint();
    return true;
}

bool VideoViewRhi::showCachedFrame(int fileFrame)
{
    DecodedFrame cached;
    if (!decoder()->lookupCachedFrame(fileFrame, cached))
        return false;
    // The cached frame replaces any seek still waiting and is handed over in the next render pass.
    // The caller must have checked that a decoder exists.
    m_shownTime = cached.pts;
    m_seekPending = false;
    m_pendingFrame = std::move(cached);
    repaint();
    return true;
}

double VideoViewRhi::cursorTime() const
{
    // A cursor of -1 gives a negative product, which becomes time 0.
    return std::max(m_document.secondsPerFrame() * double(m_document.playbackCursor()), 0.0);
}

int VideoViewRhi::frameAtCursor(double rate) const
{
    return frameOfTime(cursorTime(), rate);
}

void VideoViewRhi::switchSourceFile(int file)
{
    if (file < 0 || file == m_currentSourceFile || !m_decoderManager)
        return;
    VideoFileManager* files = m_document.videoFiles();
    const QString path = files ? files->filePathOf(file) : QString();
    if (path.isEmpty())
        return;
    // The flag must cover the rebinding too; otherwise syncDecoderBinding would reset
    // m_currentSourceFile to -1 and m_currentFrame to 0.
    m_switching = true;
    m_decoderManager->openFile(path);
    m_currentSourceFile = file;
    syncDecoderBinding();
    m_switching = false;
}

void VideoViewRhi::requestSourceFileSwitch(int file)
{
    // Opening a file can replace the decoder the render pass is working with, so the switch is
    // queued to the view's thread. Passes that repeat the same request before it runs queue only
    // one call.
    bool changed = false;
    {
        QMutexLocker lock(&m_pendingSourceMutex);
        changed = m_pendingSourceFile != file;
        m_pendingSourceFile = file;
    }
    // Deleting the view drops the queued call with it.
    if (changed)
        QMetaObject::invokeMethod(this, &VideoViewRhi::applyPendingSourceFileSwitch, Qt::QueuedConnection);
}

void VideoViewRhi::applyPendingSourceFileSwitch()
{
    int file = -1;
    {
        QMutexLocker lock(&m_pendingSourceMutex);
        file = m_pendingSourceFile;
        m_pendingSourceFile = -1;
    }
    // Runs with the mutex released. No seek follows here: the requesting pass set m_segmentStart
    // to -1, so the next pass during playback maps the clock's time and seeks in the new file.
    switchSourceFile(file);
    repaint();
}

// --- Seeks -----------------------------------------------------------------

void VideoViewRhi::seekExact(double seconds)
{
    if (!(m_frameRate > 0.0)) {
        syncDecoderBinding();
        if (!(m_frameRate > 0.0))
            return;
    }
    const int frame = frameOfTime(seconds, m_frameRate);
    // Decoding forward is allowed during playback and for a direct neighbour, as when stepping
    // from frame 40 to 41.
    showFrameAt(frame, m_playing || std::abs(frame - m_currentFrame) == 1);
}

void VideoViewRhi::showFrame(int frame)
{
    showFrameAt(frame, false);
}

void VideoViewRhi::showFrameAt(int frame, bool allowForward)
{
    syncDecoderBinding();
    if (!decoder() || !(m_frameRate > 0.0))
        return;
    frame = std::max(frame, 0);
    m_currentFrame = frame;
    const double t = frame / m_frameRate;
    const VideoSegment segment = mapTimelineTime(t);
    if (!enterSegment(segment) || showGap(segment))
        return;
    const double rate = m_frameRate;
    const double fileTime = t + m_segmentOffset;
    const int fileFrame = roundToInt(fileTime * rate);
    if (!m_playing && m_decoderManager)
        m_decoderManager->touch();
    decoder()->acknowledgeEpoch();
    // The wanted frame is already on show, so no seek is needed. A frame still waiting for
    // handover rules this out, because it would replace the picture.
    if (!m_seekPending && m_shownTime >= 0.0 && roundToInt(m_shownTime * rate) == fileFrame
        && m_pendingFrame.isEmpty()) {
        repaint();
        return;
    }
    if (showCachedFrame(fileFrame))
        return;
    m_seekEpoch = decoder()->requestSeek(
        VideoDecoder::SeekKind::Browse, fileFrame, allowForward, std::max(fileTime - 0.5 / rate, 0.0));
    m_seekPending = true;
    repaint();
}

void VideoViewRhi::seekScrub(double seconds)
{
    syncDecoderBinding();
    if (!decoder() || !(m_frameRate > 0.0))
        return;
    const int frame = frameOfTime(seconds, m_frameRate);
    m_currentFrame = frame;
    const double t0 = frame / m_frameRate;
    const VideoSegment segment = mapTimelineTime(t0);
    if (!enterSegment(segment) || showGap(segment))
        return;
    const double rate = m_frameRate;
    const double fileTime = t0 + m_segmentOffset;
    if (!m_playing && m_decoderManager)
        m_decoderManager->touch();
    // A cached picture gives the exact frame even while scrubbing. Otherwise a keyframe near the
    // time will do, and acceptSeekFrame corrects m_currentFrame to what arrived.
    if (showCachedFrame(roundToInt(fileTime * rate)))
        return;
    m_seekEpoch = decoder()->requestSeek(VideoDecoder::SeekKind::Keyframe, -1, false, fileTime);
    m_seekPending = true;
    repaint();
}

void VideoViewRhi::onPlaybackStarted()
{
    syncDecoderBinding();
    if (!decoder() || !(m_frameRate > 0.0))
        return;
    const double t0 = m_currentFrame / m_frameRate;
    const VideoSegment segment = mapTimelineTime(t0);
    if (!enterSegment(segment))
        return;
    if (segment.found && segment.gap) {
        // Makes each render pass map the clock's time again until playback leaves the gap.
        m_segmentStart = -1.0;
        m_seekPending = false;
        return;
    }
    m_seekEpoch = decoder()->requestSeek(
        VideoDecoder::SeekKind::Exact, -1, false, std::max(t0 + m_segmentOffset - 0.5 / m_frameRate, 0.0));
    // Playback does not wait for one particular frame: synchronizePlayback picks those of this
    // epoch by the clock.
    m_seekPending = false;
}

void VideoViewRhi::onClockJump(double seconds)
{
    // Only the latest jump is kept; the decoder is not touched here, since the call may come from
    // any thread. applyPendingJump carries it out in the next playback pass.
    QMutexLocker lock(&m_jumpMutex);
    m_jumpTime = std::max(seconds, 0.0);
    m_jumpPending = true;
}

void VideoViewRhi::applyPendingJump()
{
    double jump = 0.0;
    {
        QMutexLocker lock(&m_jumpMutex);
        if (!m_jumpPending)
            return;
        m_jumpPending = false;
        jump = m_jumpTime;
    }
    if (!decoder() || !(m_frameRate > 0.0))
        return;
    m_currentFrame = frameOfTime(jump, m_frameRate);
    const VideoSegment segment = mapTimelineTime(m_currentFrame / m_frameRate);
    // The jump ends in another file. The unknown segment start lets the pass after the queued
    // switch seek by the clock, so the jump time itself need not be kept.
    if (segment.found && !segment.gap && segment.fileNumber != m_currentSourceFile) {
        requestSourceFileSwitch(segment.fileNumber);
        m_segmentStart = -1.0;
        m_seekPending = false;
        return;
    }
    if (segment.found && segment.gap) {
        storeSegment(segment);
        m_segmentStart = -1.0;
        m_seekPending = false;
        return;
    }
    storeSegment(segment);
    m_seekEpoch = decoder()->requestSeek(
        VideoDecoder::SeekKind::Exact, -1, false, m_segmentOffset + m_currentFrame / m_frameRate);
    m_seekPending = false;
}

bool VideoViewRhi::collectSeekFrame(int timeoutMs)
{
    if (!m_seekPending)
        return true;
    if (!decoder()) {
        m_seekPending = false;
        return true;
    }
    const double rate = m_frameRate;
    const double expected = rate > 0.0 ? m_segmentOffset + m_currentFrame / rate : -1.0;
    DecodedFrame frame;
    // The tolerance is three quarters of a frame, 0.03 s at 25 fps. On a timeout the seek stays
    // pending, so a later render pass can still collect its frame.
    if (!decoder()->waitForSeekFrame(m_seekEpoch, frame, timeoutMs, expected, rate > 0.0 ? 0.75 / rate : 0.0))
        return false;
    // Reads the timestamp, so it must run before the frame is moved away.
    acceptSeekFrame(frame);
    m_pendingFrame = std::move(frame);
    m_seekPending = false;
    repaint();
    return true;
}

void VideoViewRhi::acceptSeekFrame(const DecodedFrame& frame)
{
    m_shownTime = frame.pts;
    // m_currentFrame counts on the timeline, timestamps in the file. With offset 10 at 25 fps, a
    // timestamp of 12.0 gives frame 50.
    if (m_frameRate > 0.0)
        m_currentFrame = roundToInt(m_frameRate * (frame.pts - m_segmentOffset));
}

void VideoViewRhi::stepFrames(int n)
{
    syncDecoderBinding();
    if (n == 0 || !decoder() || !(m_frameRate > 0.0) || !m_document.isActiveSession())
        return;
    const double secondsPerFrame = m_document.secondsPerFrame();
    if (!(secondsPerFrame > 0.0))
        return;
    const double rate = m_frameRate;
    const int target = std::max(frameAtCursor(rate) + n, 0);
    // Rounds up to the first audio frame inside the target video frame. At 44100 Hz and 24 fps,
    // video frame 1 starts at 1837.5: 1838 maps back to frame 1, while 1837 would map to 0. The
    // subtraction keeps an exact whole number from being raised by rounding noise.
    m_document.seekPlaybackCursor(secondsPerFrame * std::ceil(target / rate / secondsPerFrame - 1e-6));
}

// --- Render synchronisation --------------------------------------------------

void VideoViewRhi::handToDrawable(RhiRenderContext& ctx, DecodedFrame& frame)
{
    m_drawable->uploadFrame(ctx, frame);
}

void VideoViewRhi::handEmpty(RhiRenderContext& ctx)
{
    // Each path through synchronizePlayback ends in exactly one upload call; this is the one for a
    // pass without a new frame.
    DecodedFrame empty;
    m_drawable->uploadFrame(ctx, empty);
}

void VideoViewRhi::synchronizeRenderThread(RhiRenderContext& ctx)
{
    m_drawable->clear();
    const uint64_t generation = RhiGraphicsGeneration::current();
    // Graphics resources are set up on the first pass with a device and again when the graphics
    // generation changes. Without a device the stored generation stays as it is, so a later pass
    // tries again.
    if (ctx.rhi && (m_graphicsGeneration == 0 || m_graphicsGeneration != generation)) {
        m_drawable->initializeAndUpload(ctx);
        m_graphicsGeneration = generation;
    }
    schedulePrime();
    const bool preview = takeCameraSize();
    const QRect r = geometry();
    const int targetHeight = ctx.renderTarget ? ctx.renderTarget->pixelSize().height() : r.bottom() + 1;
    // Flips to rows counted from the bottom, with inclusive edges. In a target 600 high, rows 100
    // to 299 become 300 to 499.
    m_drawable->viewportRect
        = { r.left(), targetHeight - 1 - r.bottom(), r.right(), targetHeight - 1 - r.top() };
    buildTransform();
    m_drawable->transform = m_geometry.transform();

    // The camera goes before the document's video, and that before a primed still picture, which
    // is handed over once.
    if (preview) {
        synchronizeCamera(ctx);
    } else if (m_bound) {
        synchronizePlayback(ctx);
    } else if (m_stillFrameReady && !m_pendingFrame.isEmpty()) {
        handToDrawable(ctx, m_pendingFrame);
        m_stillFrameReady = false;
    } else {
        handEmpty(ctx);
    }

    // An old picture is not drawn over a document that has content but no attached video; such a
    // view shows the hint unless it is a floating frame.
    if (m_drawable->hasContent() && (m_videoAttached || preview || isSessionEmpty())) {
        if (m_drawable->isInitialized() && ctx.renderer)
            m_drawable->enqueue(*ctx.renderer);
        return;
    }
    if (m_videoAttached || preview || isFloatingFrame())
        return;
    ++m_hintCount;
    if (MultiRhiWindow* p = pane())
        if (RhiMdiParentWindow* window = p->window())
            window->addTextRecord(2, QPoint(0, 0), hintText(), this, true, p->paneIndex(), geometry());
}

void VideoViewRhi::enqueueDrawables(RhiRenderContext& ctx)
{
    // The pane draws a docked view in its own synchronisation; the graph window's final pass
    // calls only this, with the geometry it has just given the floating or maximized view.
    if (isDrawnByWindow())
        synchronizeRenderThread(ctx);
}

bool VideoViewRhi::isFloatingFrame() const
{
    return isDrawnByWindow() && !fillsPane();
}

void VideoViewRhi::synchronizePlayback(RhiRenderContext& ctx)
{
    // A jump has to be applied first, so that its new epoch makes the frames queued before it
    // stale in this same pass.
    applyPendingJump();
    syncDecoderBinding();
    VideoDecoder* d = decoder();
    if (!d) {
        handEmpty(ctx);
        return;
    }
    // A frame already fetched by a seek goes first; the decoder's queue is left for the next pass.
    if (!m_pendingFrame.isEmpty()) {
        handToDrawable(ctx, m_pendingFrame);
        return;
    }
    double time = 0.0;
    uint64_t epoch = 0;
    // Removes frames of earlier seeks from the front, which would otherwise block those of the
    // current epoch.
    while (d->peekFrontFrame(time, epoch) && epoch != m_seekEpoch) {
        DecodedFrame stale;
        d->tryPopFrame(stale);
    }
    if (m_seekPending) {
        DecodedFrame frame;
        if (d->peekFrontFrame(time, epoch) && epoch == m_seekEpoch && d->tryPopFrame(frame)) {
            acceptSeekFrame(frame);
            m_seekPending = false;
            m_waitFrames = 0;
            handToDrawable(ctx, frame);
            return;
        }
        handEmpty(ctx);
        // Counts the passes spent on one epoch. At the limit the warning is logged once and
        // repaints are no longer requested, but the seek stays pending and a later pass can still
        // take its frame.
        if (m_waitEpoch == m_seekEpoch) {
            ++m_waitFrames;
            if (m_waitFrames == uint32_t(kSeekGiveUpFrames))
                logWarningQString(
                    QStringLiteral("Video: no frame for seek epoch %1 after %2 render frames - giving up on the "
                                   "repaint request. The decoder is running but not delivering (graphics device "
                                   "reset?).")
                        .arg(m_seekEpoch)
                        .arg(m_waitFrames));
            if (m_waitFrames >= uint32_t(kSeekGiveUpFrames))
                return;
        } else {
            m_waitEpoch = m_seekEpoch;
            m_waitFrames = 1;
        }
        if (d->isRunning())
            requestRenderFromThread();
        return;
    }
    if (!m_clock || !m_clock->isActive()) {
        handEmpty(ctx);
        return;
    }
    const double now = m_clock->currentTime();
    const double rate = m_frameRate;
    // Maps again only when the segment is unknown or has ended, not in every pass.
    if (m_segmentStart < 0.0 || m_segmentEnd <= now) {
        const double previousStart = m_segmentStart;
        const VideoSegment segment = mapTimelineTime(now);
        if (segment.found && segment.gap) {
            m_segmentStart = -1.0;
            handEmpty(ctx);
            return;
        }
        if (segment.found && segment.fileNumber != m_currentSourceFile) {
            requestSourceFileSwitch(segment.fileNumber);
            m_segmentStart = -1.0;
            handEmpty(ctx);
            return;
        }
        storeSegment(segment);
        // A changed start means that playback entered another segment, so decoding restarts at its
        // place in the file. previousStart was saved because storeSegment overwrites the member.
        if (segment.found && segment.start != previousStart) {
            const double half = rate > 0.0 ? 0.5 / rate : 0.0;
            m_seekEpoch = d->requestSeek(
                VideoDecoder::SeekKind::Exact, -1, false, std::max(now + m_segmentOffset - half, 0.0));
            handEmpty(ctx);
            return;
        }
    }
    const double target = now + m_segmentOffset;
    DecodedFrame shown;
    // Takes every frame that is due and keeps the last, so a late pass catches up. With frames at
    // 2.00, 2.04, 2.08 and 2.12 and a target of 2.10, 2.08 is shown and 2.12 stays queued.
    while (d->peekFrontFrame(time, epoch) && epoch == m_seekEpoch && time <= target) {
        DecodedFrame next;
        if (!d->tryPopFrame(next))
            break;
        shown = std::move(next);
    }
    if (shown.isEmpty()) {
        handEmpty(ctx);
        return;
    }
    m_shownTime = shown.pts;
    // Keeps the timeline frame in step with playback, since the next seek or playback start works
    // from it.
    if (rate > 0.0)
        m_currentFrame = roundToInt(rate * (shown.pts - m_segmentOffset));
    handToDrawable(ctx, shown);
}
