/*
 * Keeps a document's video view on the right picture. During playback currentTime runs on from the
 * last anchor set by start or setClock; when stopped, cursor moves become seeks, quick ones while
 * dragging and an exact one once the settle timer runs out. The active document's view is bound to
 * the shared decoder, while an inactive one gets a still through primeView. The anchor's time,
 * timer reading and rate change together under m_clockMutex, and the view is called outside that
 * lock.
 */
#include "Video/Player/VideoPlayerRhi.h"

#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "Core/Log/Logger.h"
#include "Video/Decode/VideoDecoderManager.h"
#include "Video/Player/VideoPlayerDocument.h"
#include "Video/View/VideoViewBase.h"

#include <QMutexLocker>

VideoPlayerRhi::VideoPlayerRhi(VideoPlayerDocument& document)
    : VideoPlayerBase(document.deviceOptions(), &m_playerMutex, PlayerBase::DedicatedPlayer, 0)
    , m_document(document)
{
    // Anchors are readings of this timer, so it must run before the first start or setClock.
    m_elapsed.start();
    // Each scrub restarts the single shot, so onSettled comes kSettleMs after the last movement
    // rather than during the drag.
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMs);
    QObject::connect(&m_settleTimer, &QTimer::timeout, [this] { onSettled(); });
    m_document.addPlaybackCursorListener(this);
}

VideoPlayerRhi::~VideoPlayerRhi()
{
    m_document.removePlaybackCursorListener(this);
    // A closing document leaves its file closed, unless another document is the active one.
    if (!m_path.isEmpty() && (!m_document.hasActiveSession() || m_document.isActiveSession()))
        if (VideoDecoderManager* manager = m_document.decoderManager())
            manager->releaseForSession(m_path);
}

VideoViewBase* VideoPlayerRhi::view()
{
    return m_document.videoView();
}

double VideoPlayerRhi::cursorTime() const
{
    return m_document.secondsPerFrame() * double(m_document.playbackCursor());
}

double VideoPlayerRhi::currentTime()
{
    if (m_playing) {
        QMutexLocker lock(&m_clockMutex);
        // With an anchor of 12.0 s, a rate of 0.5 and 2e9 ns gone by, this gives 13.0 s. The lock
        // keeps a new time from being paired with an old reading or rate.
        return m_anchorTime + double(m_elapsed.nsecsElapsed() - m_anchorElapsed) * 1e-9 * m_rate;
    }
    return cursorTime();
}

double VideoPlayerRhi::displayTime()
{
    // A negative m_analysisFrame means there is none. During playback the clock takes precedence
    // over it.
    if (m_analysisFrame >= 0 && !m_playing)
        return m_analysisFrame * m_document.secondsPerFrame();
    return currentTime();
}

void VideoPlayerRhi::setClock(double seconds, double rate)
{
    // The new time is compared with the previous anchor, not with the running time: from 5.00, a
    // step to 4.95 passes as drift and one to 4.80 is reported. The lock ends before the view is
    // called, so the view can ask for currentTime without finding the mutex held.
    double previous = 0.0;
    {
        QMutexLocker lock(&m_clockMutex);
        previous = m_anchorTime;
        m_anchorTime = seconds;
        m_anchorElapsed = m_elapsed.nsecsElapsed();
        m_rate = rate;
    }
    // A loop or a jump back.
    if (seconds < previous - 0.1)
        if (VideoViewBase* v = view())
            v->onClockJump(seconds);
}

void VideoPlayerRhi::start(bool)
{
    // Done before m_playing is set, so that on a start from standstill currentTime still gives the
    // cursor's time and not one run on from an old anchor.
    if (m_analysisFrame >= 0) {
        m_analysisFrame = -1;
        m_settleTimer.stop();
        if (VideoViewBase* v = view())
            v->seekExact(currentTime());
    }
    {
        QMutexLocker lock(&m_clockMutex);
        m_anchorTime = cursorTime();
        m_anchorElapsed = m_elapsed.nsecsElapsed();
        m_rate = 1.0;
    }
    // Set after the anchor, because from here on currentTime counts from it.
    m_playing = true;
    if (VideoViewBase* v = view())
        v->onPlaybackStarted();
}

void VideoPlayerRhi::stop(bool)
{
    // Cleared before syncViewToCursor, which returns without seeking during playback.
    m_playing = false;
    if (VideoViewBase* v = view())
        v->onPlaybackStopped();
    syncViewToCursor();
}

void VideoPlayerRhi::syncViewToCursor()
{
    if (m_playing) {
        m_settleTimer.stop();
        return;
    }
    VideoViewBase* v = view();
    if (!v)
        return;
    if (m_document.isCursorScrubbing()) {
        v->seekScrub(displayTime());
        m_settleTimer.start();
    } else {
        m_settleTimer.stop();
        v->seekExact(displayTime());
    }
}

void VideoPlayerRhi::analysisCursorChanged(int32_t frame)
{
    if (!m_document.isActiveSession())
        return;
    // Stored during playback too: displayTime ignores it until stop, whose syncViewToCursor then
    // shows this frame.
    m_analysisFrame = frame;
    if (m_playing)
        return;
    VideoViewBase* v = view();
    if (!v)
        return;
    // A negative frame ends the analysis position, and the view goes straight back to the playback
    // cursor.
    if (frame < 0) {
        m_settleTimer.stop();
        v->seekExact(displayTime());
    } else {
        v->seekScrub(displayTime());
        m_settleTimer.start();
    }
}

void VideoPlayerRhi::onSettled()
{
    // start stops the timer only when an analysis frame was set, so after a cursor drag it can
    // still fire during playback.
    if (m_playing)
        return;
    if (VideoViewBase* v = view())
        v->seekExact(displayTime());
}

void VideoPlayerRhi::resyncToCursor()
{
    VideoViewBase* v = view();
    if (!v)
        return;
    // An inactive document's view has no decoder to seek with, so its still is primed anew.
    if (!m_document.isActiveSession()) {
        primeView(*v, true);
        return;
    }
    const double t = cursorTime();
    if (m_playing) {
        // Called directly because setClock reports only jumps back of more than 0.1 s. The rate is
        // read and handed back so that the new anchor keeps the current speed.
        v->onClockJump(t);
        double rate = 1.0;
        {
            QMutexLocker lock(&m_clockMutex);
            rate = m_rate;
        }
        setClock(t, rate);
    } else {
        v->seekExact(t);
    }
}

bool VideoPlayerRhi::stepBackward()
{
    if (m_enabled)
        if (VideoViewBase* v = view())
            v->stepFrameBackward();
    // Tells whether stepping is on, not whether a frame was shown: it is true even without a view.
    return m_enabled;
}

bool VideoPlayerRhi::stepForward()
{
    if (m_enabled)
        if (VideoViewBase* v = view())
            v->stepFrameForward();
    return m_enabled;
}

void VideoPlayerRhi::openFile(const std::string& path, uint64_t streamValue)
{
    m_path = QString::fromStdString(path);
    m_streamValue = streamValue;
    if (!m_path.isEmpty()) {
        // The probes hand the path on in a form that ffprobe never reads as an option or protocol.
        const QString info = FFmpegCommandLine::getMediaInfoText(m_path, true);
        if (!info.isEmpty())
            logMessageQString(QStringLiteral("*** Video media info (ffprobe): %1 ***\n%2").arg(m_path, info));
        double degrees = 0.0;
        if (FFmpegCommandLine::getVideoRotation(m_path, degrees) && degrees != 0.0) {
            // The document may already have a rotation, which then stays, so the view gets the
            // document's value and not degrees.
            m_document.setVideoRotationIfUnset(degrees);
            if (VideoViewBase* v = view())
                v->setRotation(m_document.videoRotation());
        }
    }
    if (VideoViewBase* v = view()) {
        v->setMirrored(m_document.isVideoMirrored());
        v->setViewState(m_document.videoViewState());
    }
    // The path is known now, so a view that already exists is bound or primed as a new one would
    // be.
    onVideoViewCreated();
}

void VideoPlayerRhi::onSessionActivated()
{
    const int id = m_document.windowId();
    if (m_path.isEmpty()) {
        logMessageQString(QStringLiteral("VPR onSessionActivated id=%1: NO FILE").arg(id));
        return;
    }
    // The file is opened before the test for a view, so the shared decoder is asked for this
    // document's file even without one. Binding must come before syncViewToCursor, whose seek
    // needs the decoder.
    VideoDecoderManager* manager = m_document.decoderManager();
    if (manager)
        manager->openFile(m_path);
    VideoViewBase* v = view();
    logMessageQString(QStringLiteral("VPR onSessionActivated id=%1: bindActive (view=%2)").arg(id).arg(v ? 1 : 0));
    if (!v)
        return;
    v->bindDecoder(manager, this);
    syncViewToCursor();
}

void VideoPlayerRhi::onSessionDeactivated()
{
    // A pending settle would otherwise send a seek to a view that is no longer bound.
    m_settleTimer.stop();
    VideoViewBase* v = view();
    if (!v)
        return;
    v->unbindDecoder();
    // Unbound, the view draws only a still frame of the document: the picture it kept from its
    // binding is not one (it may also be of a seek that had not arrived), so the frame at the
    // cursor is primed anew, from the shared decoder's cache when it holds it.
    primeView(*v, v->hasStandaloneFrame());
}

void VideoPlayerRhi::onVideoViewCreated()
{
    const int id = m_document.windowId();
    if (m_path.isEmpty()) {
        logMessageQString(QStringLiteral("VPR onVideoViewCreated id=%1: NO FILE").arg(id));
        return;
    }
    if (m_document.isActiveSession()) {
        logMessageQString(QStringLiteral("VPR onVideoViewCreated id=%1: ACTIVE -> bind").arg(id));
        onSessionActivated();
        return;
    }
    VideoDecoderManager* manager = m_document.decoderManager();
    VideoViewBase* v = view();
    const bool shared = manager && manager->hasDecoderFor(m_path);
    logMessageQString(QStringLiteral("VPR onVideoViewCreated id=%1: INACTIVE -> %2 (view=%3)")
                          .arg(id)
                          .arg(QLatin1String(shared ? "static frame" : "standalone prime"))
                          .arg(v ? 1 : 0));
    if (v)
        primeView(*v, false);
}

// Prefers a frame from the shared decoder when that holds this file and can show the current time;
// otherwise the view reads the file itself. force matters only on that second way.
void VideoPlayerRhi::primeView(VideoViewBase& v, bool force)
{
    if (m_path.isEmpty())
        return;
    VideoDecoderManager* manager = m_document.decoderManager();
    if (manager && manager->hasDecoderFor(m_path) && v.showStaticFrame(manager, currentTime()))
        return;
    v.primeFromFile(m_path, force);
}
