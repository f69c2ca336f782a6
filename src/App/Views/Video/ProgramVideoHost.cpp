/*
 * Answers the main window's video queries by finding a window's video session among the program's
 * video views, and takes placement names and icons from VideoPlacementItems.
 */
#include "App/Views/Video/ProgramVideoHost.h"

#include "App/Views/Video/WindowVideoSession.h"
#include "App/Views/Video/WindowVideoViews.h"
#include "Dialogs/Options/Video/VideoPlacementItems.h"
#include "Video/View/VideoViewRhi.h"

ProgramVideoHost::ProgramVideoHost(WindowVideoViews& views)
    : m_views(views)
{
}

VideoViewBase* ProgramVideoHost::videoViewOf(FileSession& session)
{
    WindowVideoSession* video = m_views.existingSession(session);
    // Null has two meanings here: the window has no video session, or its session has no view
    // attached at the moment.
    return video ? video->view() : nullptr;
}

bool ProgramVideoHost::showsLiveSource(VideoViewBase& view)
{
    // A view that is not a VideoViewRhi fails the cast and counts as showing no live source.
    auto* rhi = dynamic_cast<VideoViewRhi*>(&view);
    return rhi && rhi->isCameraPreviewActive();
}

QString ProgramVideoHost::placementName(int placement)
{
    return VideoPlacementItems::videoPlacementName(placement);
}

QIcon ProgramVideoHost::placementIcon(int placement, const QPalette& palette)
{
    return VideoPlacementItems::videoPlacementIcon(placement, palette);
}
