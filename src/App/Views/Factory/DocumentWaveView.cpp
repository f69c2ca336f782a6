/*
 * Ties a wave view to its window session, attached for as long as the view lives.
 */
#include "App/Views/Factory/DocumentWaveView.h"

#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"

DocumentWaveView::DocumentWaveView(std::shared_ptr<WindowViewSession> session, MultiRhiWindow* pane, int id)
    : WindowSessionRef(std::move(session))
    , WaveView(&windowSession()->waveSession(), pane, id)
{
    windowSession()->attachView(this);
}

DocumentWaveView::~DocumentWaveView()
{
    windowSession()->detachView(this);
}

void DocumentWaveView::onResize(int width, int height)
{
    WaveView::onResize(width, height);
    // The base must have taken the new size first, or the outputs would be computed for the
    // previous width.
    windowSession()->refreshWaves();
}
