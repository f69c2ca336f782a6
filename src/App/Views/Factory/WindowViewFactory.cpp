#include "App/Views/Factory/WindowViewFactory.h"

#include "App/Views/Factory/DocumentSpectrogramView.h"
#include "App/Views/Factory/DocumentSpectrumView.h"
#include "App/Views/Factory/DocumentTimeRulerView.h"
#include "App/Views/Factory/DocumentWaveView.h"
#include "App/Views/Factory/SessionBoundView.h"
#include "App/Views/Session/WindowScaleSession.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Time/Layout/LayoutItem.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/FreqViewFrequencyScale.h"
#include "Views/Time/Scales/FreqViewIntensityScale.h"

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
    FileSession&, MultiRhiWindow*, int, RhiChildWindow*)
{
    return nullptr;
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
    FileSession&, MultiRhiWindow*, int, RhiChildWindow*)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createAmbitusView(FileSession&, MultiRhiWindow*, int, int)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createKeyboard(FileSession&, MultiRhiWindow*, int, int)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createFillerPanel(FileSession&, MultiRhiWindow*, int, const QImage&)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createFrequencyScale(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    // The scale of the spectrogram's frequency axis.
    return new SessionBoundView<FreqViewFrequencyScale>(shared, &shared->scaleSession(), 0, pane, item);
}

RhiChildWindow* WindowViewFactory::createFreqViewTimeScale(
    FileSession&, MultiRhiWindow*, int, RhiChildWindow*)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createIntensityScale(FileSession& session, MultiRhiWindow* pane, int item)
{
    std::shared_ptr<WindowViewSession> shared = sessionFor(session);
    if (!shared)
        return nullptr;
    return new SessionBoundView<FreqViewIntensityScale>(shared, &shared->scaleSession(), pane, item);
}

RhiChildWindow* WindowViewFactory::createVideoView(FileSession&, MultiRhiWindow*, int)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createWaveFilmstrip(FileSession&, MultiRhiWindow*, int)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createTimeRulerFilmstrip(FileSession&, MultiRhiWindow*, int)
{
    return nullptr;
}

RhiChildWindow* WindowViewFactory::createColorLegend(FileSession&, MultiRhiWindow*, int)
{
    return nullptr;
}

int WindowViewFactory::ambitusWidth(FileSession&, int)
{
    return 0;
}

void WindowViewFactory::setAmplitudeScaleLink(RhiChildWindow*, RhiChildWindow*) { }

void WindowViewFactory::setLaneForm(RhiChildWindow*) { }

void WindowViewFactory::setFrequencyScaleLength(RhiChildWindow* frequencyScale, int length)
{
    if (auto* scale = dynamic_cast<FreqViewFrequencyScale*>(frequencyScale)) {
        scale->updateRange(length);
        scale->update();
    }
}

void WindowViewFactory::setFrequencyScaleLink(RhiChildWindow*, RhiChildWindow*) { }

void WindowViewFactory::setCompanion(RhiChildWindow*, RhiChildWindow*) { }

void WindowViewFactory::beforePlacement(RhiChildWindow*, bool) { }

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

void WindowViewFactory::setVideoFloating(RhiChildWindow*, bool, bool) { }
