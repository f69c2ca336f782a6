#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"

#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>

DocumentSliderEditWindow::DocumentSliderEditWindow(FileSessionImplementation& document, SessionHandle& window)
    : m_document(document)
    , m_window(&window)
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
    m_document.setModified();
}

void DocumentSliderEditWindow::requestViewUpdate()
{
    if (SliderData* sliders = sliderData())
        sliders->changed = true;
    if (AppEngine* app = AppEngine::current())
        app->notifySlidersChanged();
}

FrameRange DocumentSliderEditWindow::timeSelection() const
{
    SessionHandle* handle = window();
    return handle ? handle->viewData().timeLine.selection : FrameRange();
}

double DocumentSliderEditWindow::secondsPerFrame() const
{
    SessionHandle* handle = window();
    return handle ? handle->viewData().timeLine.secondsPerFrame : 0.0;
}
