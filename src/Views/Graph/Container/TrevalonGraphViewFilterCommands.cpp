// The filter and ruler commands of a document window that act at the pointer: new filters and
// rulers at the frequency under it, rulers under it deleted, filter playback and applying the
// filters to the audio.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyViewRenderer.h"
#include "Views/Graph/Container/GraphWaitCursor.h"
#include "Views/Graph/Container/ViewCommandsHost.h"
#include "Views/Graph/Sliders/SliderCommandTarget.h"
#include "Views/Time/Scales/AmplitudeScale.h"

#include <QAction>

#include <algorithm>

namespace {

// Pixels of the axis a filter is sized on when the window shows no frequency view.
constexpr int kFallbackAxisPixels = 512;

FrequencyFilterData* documentFilters(SessionHandle* handle)
{
    SliderCommandTarget* target = SliderCommandTarget::current();
    NoteSliderPart* sliders = handle ? handle->document().sliders() : nullptr;
    return target && sliders ? target->filters(*sliders) : nullptr;
}

RulerData* documentRulers(SessionHandle* handle, bool amplitude)
{
    SliderCommandTarget* target = SliderCommandTarget::current();
    NoteSliderPart* sliders = handle ? handle->document().sliders() : nullptr;
    return target && sliders ? target->rulers(*sliders, amplitude) : nullptr;
}

bool hasFilters(SessionHandle* handle)
{
    const FrequencyFilterData* filters = documentFilters(handle);
    return filters && !filters->filters.empty();
}

// The document's filters changed: it counts as modified, the views, the listeners and the
// commands that need a filter follow.
void filtersChanged(TrevalonGraphView& view, SessionHandle& handle)
{
    handle.setModified();
    view.requestRepaint();
    if (AppEngine* app = AppEngine::current())
        app->notifyFiltersChanged();
    if (ViewCommandsHost* host = ViewCommandsHost::current())
        host->scheduleActionUpdate();
}

void rulersChanged(TrevalonGraphView& view, SessionHandle& handle, bool modified)
{
    if (modified)
        handle.setModified();
    view.requestRepaint();
    if (AppEngine* app = AppEngine::current()) {
        app->refreshToneGenerator();
        app->notifySlidersChanged();
    }
}

// Removes the ruler under the pointer; whether one was removed. The ruler's number is read before
// the ruler goes: the erase moves the next ruler (or nothing) to where hotRuler points.
bool removeHotRuler(RulerData& rulers, bool& wasFree)
{
    const RulerData::Ruler* hot = rulers.hotRuler;
    if (!hot)
        return false;
    wasFree = hot->index < 0;
    rulers.removeRuler(hot);
    rulers.hotRuler = nullptr;
    return true;
}

// Frequency 0 or less places the band after the last one (or at the axis's low end).
void addFilterAt(TrevalonGraphView& view, RhiChildWindow* primary, SessionHandle& handle,
    FrequencyFilterData& filters, double frequency)
{
    if (const auto* renderer = dynamic_cast<const FrequencyViewRenderer*>(primary)) {
        filters.addFilterAt(renderer->frequencyAxis(), std::max(0.0, frequency));
    } else {
        AppEngine* app = AppEngine::current();
        LinLogConverter axis(
            app && app->implementation() ? app->implementation()->frequencyScale() : LinLogConverter(1.0));
        axis.setPixelSize(kFallbackAxisPixels);
        filters.addFilterAt(axis, std::max(0.0, frequency));
    }
    filtersChanged(view, handle);
}

} // namespace

void TrevalonGraphView::OnFilterAddFilter()
{
    Logger::logf(3, "OnFilterAddFilter");
    FrequencyFilterData* filters = documentFilters(m_handle);
    AppEngine* app = engine();
    if (!filters || !app)
        return;
    // From the menu bar the pointer is not over a view.
    ViewCommandsHost* host = ViewCommandsHost::current();
    // 0 lets the document choose the pitch of the selection or at the cursor.
    const double frequency = host && host->isMenuOpen() ? 0.0 : app->getHoverFrequency();
    if (m_handle->addFrequencyFilter(std::max(0.0, frequency)))
        filtersChanged(*this, *m_handle);
}

void TrevalonGraphView::OnFreqScaleNewFilter()
{
    FrequencyFilterData* filters = documentFilters(m_handle);
    AppEngine* app = engine();
    if (!filters || !app || !(app->getHoverFrequency() > 0.0))
        return;
    addFilterAt(*this, m_primary, *m_handle, *filters, app->getHoverFrequency());
}

void TrevalonGraphView::OnFilterFilterPlayback()
{
    FrequencyFilterData* filters = documentFilters(m_handle);
    if (!filters)
        return;
    filters->active = !filters->active;
    filtersChanged(*this, *m_handle);
}

void TrevalonGraphView::OnUpdateFilterFilterPlayback(QAction* action)
{
    const FrequencyFilterData* filters = documentFilters(m_handle);
    action->setEnabled(filters && !filters->filters.empty());
    action->setCheckable(true);
    action->setChecked(filters && filters->active);
}

void TrevalonGraphView::OnFilterApplyFilters()
{
    FrequencyFilterData* filters = documentFilters(m_handle);
    if (!filters || filters->filters.empty())
        return;
    {
        GraphWaitCursor cursor;
        if (!m_handle->applyFilters(*filters))
            return;
    }
    filtersChanged(*this, *m_handle);
    refreshActions();
}

void TrevalonGraphView::OnUpdateFilterApplyFilters(QAction* action)
{
    action->setEnabled(hasFilters(m_handle));
}

void TrevalonGraphView::OnFreqScaleNewRuler()
{
    AppEngine* app = engine();
    RulerData* rulers = documentRulers(m_handle, false);
    if (!app || !rulers || !(app->getHoverFrequency() > 0.0))
        return;
    rulers->addFreeRuler(static_cast<float>(app->getHoverFrequency()));
    rulersChanged(*this, *m_handle, true);
}

void TrevalonGraphView::OnFreqScaleDeleteRuler()
{
    RulerData* rulers = documentRulers(m_handle, false);
    bool wasFree = false;
    if (!rulers || !removeHotRuler(*rulers, wasFree))
        return;
    rulersChanged(*this, *m_handle, wasFree);
}

void TrevalonGraphView::OnAmplitudeScaleNewRuler()
{
    AppEngine* app = engine();
    RulerData* rulers = documentRulers(m_handle, true);
    const auto* scale = dynamic_cast<const AmplitudeScale*>(view(WaveAmplitudeScaleItem));
    if (!app || !rulers || !scale)
        return;
    rulers->setValuesInDecibels(app->getOptions().windowLayout.waveformUseDB);
    rulers->addFreeRuler(static_cast<float>(scale->hoverAmplitude()));
    rulersChanged(*this, *m_handle, true);
}

void TrevalonGraphView::OnAmplitudeScaleDeleteRuler()
{
    RulerData* rulers = documentRulers(m_handle, true);
    bool wasFree = false;
    if (!rulers || !removeHotRuler(*rulers, wasFree))
        return;
    rulersChanged(*this, *m_handle, wasFree);
}
