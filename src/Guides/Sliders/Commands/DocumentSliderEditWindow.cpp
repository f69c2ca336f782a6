/*
 * Gives slider commands their sliders, redraws and time line by asking the window reference for
 * its session at each call. With no session left, the queries answer with null, a default range or
 * 0.0.
 */
#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <utility>

DocumentSliderEditWindow::DocumentSliderEditWindow(SessionHandle& window, std::function<void()> redrawView)
    : m_window(window)
    , m_redrawView(std::move(redrawView))
{
}

// Also null when the document's sliders are not a SliderData, so callers must test the result.
SliderData* DocumentSliderEditWindow::sliderData()
{
    if (!m_window.session())
        return nullptr;
    return dynamic_cast<SliderData*>(m_window.document().sliders());
}

void DocumentSliderEditWindow::clearModifiedFlags()
{
    // The restored sliders are redrawn in full.
    if (SliderData* sliders = sliderData())
        sliders->invalidateAll();
    m_window.document().setModified();
}

// The changed flag is raised first, so the view's redraw and the application's notice both find it
// set. Either is skipped when there is no callback or no running engine.
void DocumentSliderEditWindow::requestViewUpdate()
{
    if (SliderData* sliders = sliderData())
        sliders->changed = true;
    if (m_redrawView)
        m_redrawView();
    if (AppEngine* app = AppEngine::current())
        app->notifySlidersChanged();
}

FrameRange DocumentSliderEditWindow::timeSelection() const
{
    SessionHandle* handle = m_window.session();
    return handle ? handle->viewData().timeLine().selection() : FrameRange();
}

double DocumentSliderEditWindow::secondsPerFrame() const
{
    SessionHandle* handle = m_window.session();
    return handle ? handle->viewData().timeLine().secondsPerFrame() : 0.0;
}
