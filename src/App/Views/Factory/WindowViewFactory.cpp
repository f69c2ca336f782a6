#include "App/Views/Factory/WindowViewFactory.h"

#include "App/Views/Factory/DocumentFrequencyScale.h"
#include "App/Views/Factory/DocumentSpectrogramView.h"
#include "App/Views/Factory/DocumentSpectrumView.h"
#include "App/Views/Factory/DocumentTimeRulerView.h"
#include "App/Views/Factory/DocumentTimeScale.h"
#include "App/Views/Factory/DocumentWaveView.h"
#include "App/Views/Factory/SessionBoundView.h"
#include "App/Views/Filmstrip/DocumentFilmstrips.h"
#include "App/Views/Session/WindowGuideSession.h"
#include "App/Views/Session/WindowScaleSession.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Piano/Keyboard.h"
#include "Guides/Staff/AmbitusView.h"
#include "Guides/Staff/AmbitusViewSizeCalculator.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Time/Layout/LayoutItem.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Views/Time/Scales/FreqViewIntensityScale.h"
#include "Views/Time/Scales/FreqViewTimeScale.h"
#include "Views/Time/Scales/TimeRulerTimeScale.h"
#include "Views/Time/Scales/WaveViewTimeScale.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/View/FrequencyViewBase.h"
#include "Widgets/Legend/ColorLegend.h"
#include "Widgets/Legend/FillerPanel.h"

WindowViewFactory::WindowViewFactory() = default;

WindowViewFactory::~WindowViewFactory()
{
    if (GraphViewFactory::current() == this)
        GraphViewFactory::install(nullptr);
}

std::shared_ptr<WindowViewSession> WindowViewFactory::sessionFor(FileSession& session)
{
    auto* handle = dynamic_cast<SessionHandle*>(&session);
    if (!handle)
        return nullptr;
    for (auto it = m_sessions.begin(); it != m_sessions.end();)
        it = it->second.expired() ? m_sessions.erase(it) : std::next(it);
    std::weak_ptr<WindowViewSession>& entry = m_sessions[handle];
    std::shared_ptr<WindowViewSession> shared = entry.lock();
    if (!shared) {
        shared = std::make_shared<WindowViewSession>(*handle);
        entry = shared;
    }
    return shared;
}

WindowViewSession* WindowViewFactory::existingSession(FileSession& session)
{
    auto it = m_sessions.find(dynamic_cast<SessionHandle*>(&session));
    return it == m_sessions.end() ? nullptr : it->second.lock().get();
}

RhiChildWindow* WindowViewFactory::createSpectrogram(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    return shared ? new DocumentSpectrogramView(std::move(shared), pane, item) : nullptr;
}

RhiChildWindow* WindowViewFactory::createSpectrum(
    FileSession& session, MultiRhiWindow* pane, int item, bool secondary)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    return shared ? new DocumentSpectrumView(std::move(shared), secondary, pane, item) : nullptr;
}

RhiChildWindow* WindowViewFactory::createTimeRuler(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    return shared ? new DocumentTimeRulerView(std::move(shared), pane, item) : nullptr;
}

RhiChildWindow* WindowViewFactory::createTimeRulerTimeScale(
    FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* timeRuler)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new DocumentTimeScale<TimeRulerTimeScale>(
        std::move(shared), dynamic_cast<RangedViewBase*>(timeRuler), pane, item);
}

RhiChildWindow* WindowViewFactory::createAmplitudeScale(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new SessionBoundView<AmplitudeScale>(shared, &shared->scaleSession(), pane, item);
}

RhiChildWindow* WindowViewFactory::createWaveView(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    return shared ? new DocumentWaveView(std::move(shared), pane, item) : nullptr;
}

RhiChildWindow* WindowViewFactory::createWaveViewTimeScale(
    FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* waveView)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new DocumentTimeScale<WaveViewTimeScale>(
        std::move(shared), dynamic_cast<RangedViewBase*>(waveView), pane, item);
}

RhiChildWindow* WindowViewFactory::createAmbitusView(
    FileSession& session, MultiRhiWindow* pane, int item, int axis)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new AttachedSessionView<AmbitusView>(shared, &shared->guideSession(), axis, pane, item);
}

RhiChildWindow* WindowViewFactory::createKeyboard(FileSession& session, MultiRhiWindow* pane, int item, int axis)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new AttachedSessionView<Keyboard>(shared, &shared->guideSession(), axis, pane, item);
}

RhiChildWindow* WindowViewFactory::createFillerPanel(
    FileSession&, MultiRhiWindow* pane, int item, const QImage& image)
{
    auto* panel = new FillerPanel(nullptr, pane, item);
    if (!image.isNull())
        panel->setImage(image);
    return panel;
}

RhiChildWindow* WindowViewFactory::createFrequencyScale(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    // Layout item 0 is the scale of the first view's frequency axis, item 1 that of the spectrum
    // below the spectrogram (the spectrum's horizontal axis beside a vertical spectrogram).
    return new DocumentFrequencyScale(std::move(shared), item == 1, pane, item);
}

RhiChildWindow* WindowViewFactory::createFreqViewTimeScale(
    FileSession& session, MultiRhiWindow* pane, int item, RhiChildWindow* frequencyView)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new DocumentTimeScale<FreqViewTimeScale>(
        std::move(shared), dynamic_cast<RangedViewBase*>(frequencyView), pane, item);
}

RhiChildWindow* WindowViewFactory::createIntensityScale(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new SessionBoundView<FreqViewIntensityScale>(shared, &shared->scaleSession(), pane, item);
}

RhiChildWindow* WindowViewFactory::createVideoView(FileSession& session, MultiRhiWindow* pane, int item)
{
    return m_videoViews.createVideoView(session, pane, item);
}

RhiChildWindow* WindowViewFactory::createWaveFilmstrip(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    AppEngine& engine = shared->engine();
    return new DocumentWaveFilmstrip(
        std::make_unique<WindowFilmstripDocument>(std::move(shared), engine, m_videoViews), pane, item);
}

RhiChildWindow* WindowViewFactory::createTimeRulerFilmstrip(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    AppEngine& engine = shared->engine();
    return new DocumentTimeRulerFilmstrip(
        std::make_unique<WindowFilmstripDocument>(std::move(shared), engine, m_videoViews), pane, item);
}

RhiChildWindow* WindowViewFactory::createColorLegend(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    // The legend reads the analysis colours on each repaint: the window session repaints it.
    return new AttachedSessionView<ColorLegend>(shared, nullptr, pane, item);
}

int WindowViewFactory::ambitusWidth(FileSession& session, int axis, bool vertical)
{
    // Read from the handle: sizing alone makes no window session. The size follows the settings,
    // not the axis' present length or orientation, so that every layout pass gives the same.
    auto* handle = dynamic_cast<SessionHandle*>(&session);
    if (!handle)
        return 0;
    LinLogConverter oriented(handle->viewData().drawTables.axis(axis == 1 ? 1 : 0));
    oriented.setInverted(vertical);
    return AmbitusViewSizeCalculator(&oriented).requiredSize();
}

// The wave views and their amplitude scales each follow the amplitude options as listeners, so
// the link carries nothing between them.
void WindowViewFactory::setAmplitudeScaleLink(RhiChildWindow*, RhiChildWindow*) { }

void WindowViewFactory::setLaneForm(RhiChildWindow* amplitudeScale)
{
    // The first lane's scale carries the axis title; the lanes below it show only its unit.
    if (auto* scale = dynamic_cast<AmplitudeScale*>(amplitudeScale))
        scale->setUnitOnlyTitle(true);
}

void WindowViewFactory::setFrequencyScaleLength(RhiChildWindow* frequencyScale, int length)
{
    if (auto* scale = dynamic_cast<FreqViewFrequencyScale*>(frequencyScale)) {
        scale->updateRange(length);
        scale->update();
    }
}

void WindowViewFactory::setFrequencyScaleLink(RhiChildWindow* frequencyView, RhiChildWindow* frequencyScale)
{
    auto* view = dynamic_cast<FrequencyViewBase*>(frequencyView);
    if (!view)
        return;
    auto* scale = dynamic_cast<FreqViewFrequencyScale*>(frequencyScale);
    // A view follows one scale at most: any other scale of its pane linked to it lets it go.
    if (MultiRhiWindow* pane = view->pane()) {
        for (RhiChildWindow* child : pane->children()) {
            auto* other = dynamic_cast<FreqViewFrequencyScale*>(child);
            if (other && other != scale && other->linkedView() == view)
                other->setLinkedView(nullptr);
        }
    }
    if (scale)
        scale->setLinkedView(view);
    else
        view->setBackgroundLinePositions({});
}

// The analyzer pane's view would only remember the second spectrum beside it: nothing of it is
// drawn or read, so the link carries nothing.
void WindowViewFactory::setCompanion(RhiChildWindow*, RhiChildWindow*) { }

// The frequency views take nothing from the call before their placement; their geometry follows.
void WindowViewFactory::beforePlacement(RhiChildWindow*, bool) { }

// Nor from whether the spectrogram and the spectrum run their frequency axes the same way: each
// view takes its own orientation from its axis.
void WindowViewFactory::setOrientationsDiffer(RhiChildWindow*, bool) { }

void WindowViewFactory::applyScaleSetting(RhiChildWindow* view, const LayoutItem& item)
{
    auto* scale = dynamic_cast<ScaleWindow*>(view);
    if (!scale)
        return;
    scale->leadingInset = item.leadingInset;
    scale->trailingInset = item.trailingInset;
    scale->axisLength = item.axisLength;
    if (item.flags & LayoutItem::orientationGiven)
        scale->setHorizontal((item.flags & LayoutItem::horizontalFlag) != 0);
    scale->update();
}

void WindowViewFactory::setVideoFloating(RhiChildWindow* videoView, bool floats, bool fullWindow)
{
    if (!videoView)
        return;
    const bool filling = floats && fullWindow;
    if (videoView->isDrawnByWindow() == floats && videoView->fillsPane() == filling)
        return;
    // The graph window draws a floating video last, above the panes, and places it itself; the
    // pane sorts it into its lists again when it rebuilds its tables.
    videoView->setDrawnByWindow(floats);
    videoView->setFillsPane(filling);
    videoView->update();
}
