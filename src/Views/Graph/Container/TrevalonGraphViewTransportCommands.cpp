// The scroll, centring and replay commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"

// Like the other three scroll commands and the centring one, this is dropped silently when
// engine() returns null.
void TrevalonGraphView::OnToolsRewindPage()
{
    if (AppEngine* app = engine())
        app->scrollPageBack();
}

void TrevalonGraphView::OnToolsRewind()
{
    if (AppEngine* app = engine())
        app->scrollBack();
}

void TrevalonGraphView::OnToolsForward()
{
    if (AppEngine* app = engine())
        app->scrollForward();
}

void TrevalonGraphView::OnToolsForwardPage()
{
    if (AppEngine* app = engine())
        app->scrollPageForward();
}

void TrevalonGraphView::OnToolsCenterOnReticule()
{
    if (AppEngine* app = engine())
        app->centerOnReticule();
}

void TrevalonGraphView::OnReplayLastTake()
{
    // Replay belongs to the session, so it goes through the window's handle instead of engine()
    // and does nothing while the window has none.
    if (m_handle)
        m_handle->replayLastTake();
}
