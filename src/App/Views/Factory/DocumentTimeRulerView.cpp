/*
 * Ties a time ruler to its window session and has the session's waves refreshed after each resize.
 */
#include "App/Views/Factory/DocumentTimeRulerView.h"

#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"

DocumentTimeRulerView::DocumentTimeRulerView(
    std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id)
    : WindowSessionRef(std::move(session))
    , TimeRulerView(&windowSession()->waveSession(), pane, id)
{
    windowSession()->attachView(this);
}

DocumentTimeRulerView::~DocumentTimeRulerView()
{
    windowSession()->detachView(this);
}

void DocumentTimeRulerView::onResize(int width, int height)
{
    TimeRulerView::onResize(width, height);
    // Follows the base's resize, since a refresh before it would still find the old width.
    windowSession()->refreshWaves();
}
