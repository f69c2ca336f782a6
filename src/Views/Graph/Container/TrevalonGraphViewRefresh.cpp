// The window-level refreshes of a document window: its frequency views, scales and guides after
// option, filter and customisation changes, its video view and its document's modified state.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Analysis/Filters/FrequencyFilterMetrics.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Video/View/VideoViewBase.h"
#include "Views/Frequency/View/FrequencyViewRenderer.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Container/ViewCommandsHost.h"
#include "Views/Time/Scales/FreqViewIntensityScale.h"
#include "Views/Time/Scales/ScaleWindow.h"

namespace {

FrequencyViewBase* frequencyView(RhiChildWindow* view)
{
    return dynamic_cast<FrequencyViewBase*>(view);
}

} // namespace

RhiChildWindow* TrevalonGraphView::shownSecondary() const
{
    return m_secondary && !m_secondary->geometry().isEmpty() ? m_secondary : nullptr;
}

void TrevalonGraphView::refreshFrequencyViews()
{
    for (RhiChildWindow* view : { m_primary, shownSecondary() })
        if (FrequencyViewBase* frequency = frequencyView(view)) {
            frequency->applyOptions();
            frequency->requestRedraw();
        }
    // A burst of refreshes updates the actions once, on the main window's timer.
    if (ViewCommandsHost* host = ViewCommandsHost::current())
        host->scheduleActionUpdate();
}

void TrevalonGraphView::repaintFrequencyViews()
{
    if (FrequencyViewBase* frequency = frequencyView(m_primary))
        frequency->requestRedraw();
}

void TrevalonGraphView::updateFrequencyViewScales()
{
    for (RhiChildWindow* view : { m_primary, shownSecondary() })
        if (FrequencyViewBase* frequency = frequencyView(view)) {
            frequency->invalidateLayout();
            frequency->axisChanged();
        }
}

void TrevalonGraphView::updateFrequencyViewFilters()
{
    // The bands are drawn from the document's filters with every frame.
    for (RhiChildWindow* view : { m_primary, shownSecondary() })
        if (FrequencyViewBase* frequency = frequencyView(view)) {
            frequency->invalidateLayout();
            frequency->requestRedraw();
        }
}

void TrevalonGraphView::onDocumentModified()
{
    // The document tells its windows' views when it turns modified; they update the title.
    if (m_handle)
        m_handle->setModified();
}

void TrevalonGraphView::updateMainWindowTitle()
{
    if (GraphViewHost* mainWindow = GraphViewHost::current())
        mainWindow->updateWindowTitle();
}

void TrevalonGraphView::updateAllViewsForCustomUI()
{
    for (RhiChildWindow* view : { m_primary, shownSecondary() })
        if (auto* renderer = dynamic_cast<FrequencyViewRenderer*>(view)) {
            renderer->colourChanged();
            renderer->requestRedraw();
        }
    for (int item : { int(FrequencyScaleItem), int(SecondFrequencyScaleItem) })
        if (auto* scale = dynamic_cast<ScaleWindow*>(view(item))) {
            scale->customUIChanged();
            scale->updateRange(scale->axisLength);
            scale->update();
        }
    requestRepaint();
    // The ambitus views and keyboards beside the spectrogram and the spectrum.
    for (int item :
        { int(AmbitusItem), int(SpectrumAmbitusItem), int(KeyboardItem), int(SpectrumKeyboardItem) })
        if (auto* guide = dynamic_cast<CustomUIListener*>(view(item))) {
            guide->customUIChanged();
            view(item)->update();
        }
}

VideoViewBase* TrevalonGraphView::videoView()
{
    return dynamic_cast<VideoViewBase*>(view(VideoItem));
}

void TrevalonGraphView::onWindowActivated()
{
    if (VideoViewBase* video = videoView())
        video->markActive();
}

bool TrevalonGraphView::saveChangesCancelled()
{
    if (!m_handle)
        return false;
    GraphViewHost* mainWindow = GraphViewHost::current();
    // Without a main window nothing can be asked or saved: changes count as not given up.
    if (!mainWindow)
        return m_handle->isModified();
    return !mainWindow->saveDocument(*this, false, true);
}

void TrevalonGraphView::startFrequencyViewInput()
{
    if (!m_primary) {
        m_inputRetryTimer.start();
        return;
    }
    if (FrequencyViewBase* frequency = frequencyView(m_primary))
        frequency->startInputTimer();
}

void TrevalonGraphView::applyColorMapRange()
{
    if (auto* intensity = dynamic_cast<FreqViewIntensityScale*>(view(IntensityScaleItem))) {
        intensity->refresh();
        intensity->update();
    }
    AppEngine* app = engine();
    if (!app)
        return;
    const Options::AnalyzerData& analyzer = app->getOptions().analyzerData;
    if (FrequencyViewBase* primary = frequencyView(m_primary)) {
        primary->intensityRangeChanged(analyzer.colorMapTop, analyzer.colorMapRange);
        primary->requestRedraw();
    }
    if (FrequencyViewBase* secondary = frequencyView(shownSecondary())) {
        secondary->intensityRangeChanged(analyzer.colorMapTop, analyzer.colorMapRange);
        secondary->requestRedraw();
    }
}

void TrevalonGraphView::customUIChanged()
{
    FrequencyFilterMetrics::instance().reinit();
}
