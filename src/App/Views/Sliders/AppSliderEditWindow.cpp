/*
 * Looks up the sliders and the view anew at each call, so an undo command holding this object
 * works on what the document and the window have at that moment.
 */
#include "App/Views/Sliders/AppSliderEditWindow.h"

#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Views/Frequency/View/FrequencyView.h"

AppSliderEditWindow::AppSliderEditWindow(FileSessionImplementation& document, FrequencyView* view)
    : m_document(&document)
    , m_view(view)
{
}

SliderData* AppSliderEditWindow::sliderData()
{
    return dynamic_cast<SliderData*>(m_document->sliders());
}

void AppSliderEditWindow::clearModifiedFlags()
{
    // The restored sliders are redrawn in full.
    if (SliderData* data = sliderData())
        data->invalidateAll();
}

void AppSliderEditWindow::requestViewUpdate()
{
    // The QPointer reads as null once the view is destroyed; the sliders are then restored without
    // a redraw.
    if (m_view)
        m_view->requestRedraw();
}
