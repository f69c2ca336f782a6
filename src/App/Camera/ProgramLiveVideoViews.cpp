/*
 * Lends out one adapter object that viewOf points at a window's video view on each lookup. Its
 * methods use the target without a null test, so they may be called only after viewOf has returned
 * non-null.
 */
#include "App/Camera/ProgramLiveVideoViews.h"

#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "Engine/Camera/CameraRecorder.h"
#include "Video/View/VideoViewRhi.h"

ProgramLiveVideoViews::ProgramLiveVideoViews(WindowVideoViews& views)
    : m_views(views)
{
}

LiveVideoView* ProgramLiveVideoViews::viewOf(FileSession& session)
{
    WindowVideoSession* window = m_views.existingSession(session);
    m_view.target = window ? window->view() : nullptr;
    return m_view.target ? &m_view : nullptr;
}

void ProgramLiveVideoViews::View::setLiveSource(CameraRecorder* camera)
{
    // Without a camera, or with one that has no sink, the view stays as it is.
    if (QVideoSink* sink = camera ? camera->videoSink() : nullptr)
        target->startCameraPreview(sink);
}

void ProgramLiveVideoViews::View::removeLiveSource()
{
    // Calling this again after the preview has stopped does nothing.
    if (target->isCameraPreviewActive())
        target->stopCameraPreview();
}

bool ProgramLiveVideoViews::View::isLive() const
{
    return target->isCameraPreviewActive();
}

void ProgramLiveVideoViews::View::setRotation(double degrees)
{
    target->setRotation(degrees);
}

void ProgramLiveVideoViews::View::setMirrored(bool mirrored)
{
    target->setMirrored(mirrored);
}
