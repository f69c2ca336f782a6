#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>
#include <utility>

DocumentSliderEditWindow::DocumentSliderEditWindow(
    FileSessionImplementation& document, SessionHandle& window, std::function<void()> redrawView)
    : m_document(document)
    , m_window(&window)
    , m_redrawView(std::move(redrawView))
{
}

SessionHandle* DocumentSliderEditWindow::window() const
{
    const auto& windows = m_document.windows();
    const auto own = std::find(windows.begin(), windows.end(), m_window);
    if (own != windows.end())
        return *own;
    if (SessionHandle* active = m_document.activeWindow())
        return active;
    return windows.empty() ? nullptr : windows.front();
}

SliderData* DocumentSliderEditWindow::sliderData()
{
    if (!window())
        return nullptr;
    return dynamic_cast<SliderData*>(m_document.sliders());
}

void DocumentSliderEditWindow::clearModifiedFlags()
{
    // The restored sliders are redrawn in full.
    if (SliderData* sliders = sliderData())
        sliders->invalidateAll();
    m_document.setModified();
}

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
    SessionHandle* handle = window();
    return handle ? handle->viewData().timeLine().selection() : FrameRange();
}

double DocumentSliderEditWindow::secondsPerFrame() const
{
    SessionHandle* handle = window();
    return handle ? handle->viewData().timeLine().secondsPerFrame() : 0.0;
}
