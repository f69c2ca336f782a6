/*
 * Joins a document session to the pane that shows it: it owns the child views, routes pane events
 * and drives repaints. Events go first to the current input state and then to the state
 * controller, while hit tests ask the floating video view before the layout. Pitch cache signals
 * run through a redraw pacer and a timer, so many worker reports become few repaints. Session,
 * engine, main window and pane may each be absent, and the methods check for that before using
 * them. The destructor first invalidates running updates, then detaches from the session, and
 * deletes the views last.
 */
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/States/DeferToChildView.h"
#include "Views/Graph/States/KGVWaitState.h"
#include "Views/Graph/States/KalventGraphViewState.h"
#include "Views/Graph/States/ResizeGeneric.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <cmath>

using namespace KalventGraphViewStates;

TrevalonGraphView::TrevalonGraphView(QWidget* host, FileSession* share)
    : TrevalonGraphView(host, engine() ? engine()->createSession(share == nullptr, share, nullptr) : nullptr, true)
{
}

TrevalonGraphView::TrevalonGraphView(QWidget* host, SessionHandle& session)
    : TrevalonGraphView(host, &session, false)
{
}

TrevalonGraphView::TrevalonGraphView(QWidget* host, FileSession* session, bool activate)
    : QObject(host)
    , m_host(host)
    , m_session(session)
    , m_handle(dynamic_cast<SessionHandle*>(session))
    , m_frameH(QStringLiteral(":/res/frameH.bmp"))
    , m_frameV(QStringLiteral(":/res/frameV.bmp"))
{
    // The handle is null when there is no session or the session is not a SessionHandle; the
    // document-related methods then do nothing or return empty values.
    if (m_handle)
        m_handle->setViewListener(this);
    if (AppEngine* app = engine(); app && m_session && activate)
        app->activateSession(m_session, false);
    // States are found by number later on, so the wait state has to be registered before setState
    // can enter it.
    m_controller.registerState(KGVWaitState::number, new KGVWaitState(&m_controller, *this));
    m_controller.registerState(ResizeGeneric::number, new ResizeGeneric(&m_controller, *this));
    m_controller.registerState(DeferToChildView::number, new DeferToChildView(&m_controller, *this));
    m_controller.setState(KGVWaitState::number);
    connectPitchCache();
    m_inputRetryTimer.setSingleShot(true);
    m_inputRetryTimer.setInterval(100);
    connect(&m_inputRetryTimer, &QTimer::timeout, this, &TrevalonGraphView::startFrequencyViewInput);
    m_pitchRedrawTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent of its interval; the precise type
    // keeps held redraws on the pacer's schedule.
    m_pitchRedrawTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pitchRedrawTimer, &QTimer::timeout, this, &TrevalonGraphView::onPitchRedrawDue);
    if (GraphViewHost* mainWindow = GraphViewHost::current())
        mainWindow->setUICursor(0);
}

TrevalonGraphView::~TrevalonGraphView()
{
    if (AppEngine* app = engine()) {
        {
            // The generation advances under the update mutex before any view is deleted. The inner
            // scope releases the lock, so stopRecordingAndPlayback runs without it being held
            // here.
            QMutexLocker lock(&app->getUpdateMutex());
            app->bumpUpdateGeneration();
        }
        app->stopRecordingAndPlayback(false);
    }
    // Another view may have become the listener in the meantime; its registration must stay.
    if (m_handle && m_handle->viewListener() == this)
        m_handle->setViewListener(nullptr);
    // An update that outlives the window must not leave the indicator turning.
    onPitchUpdateFinished();
    delete m_secondary;
    delete m_primary;
    // The pane deletes every other view still in its list.
    delete m_multiWindow;
}

void TrevalonGraphView::connectPitchCache()
{
    if (!m_handle)
        return;
    PitchCache& cache = m_handle->document().pitchCache();
    connect(&cache, &PitchCache::updatedPitchCache, this, &TrevalonGraphView::onPitchCacheUpdated);
    connect(&cache, &PitchCache::updateStarted, this, &TrevalonGraphView::onPitchUpdateStarted);
    connect(&cache, &PitchCache::updateFinished, this, &TrevalonGraphView::onPitchUpdateFinished);
}

// Connected only when m_handle is set, which is why the handle is used here without a check.
void TrevalonGraphView::onPitchCacheUpdated()
{
    // The frequency views draw the pitch track. While its workers report, the new slices show a
    // few times a second; the last report of an update shows with the next frame.
    if (!m_handle->document().pitchCache().awaitsReports()) {
        // This repaint also covers a held one, so the timer is stopped and the pacer reset; the
        // first report of the next update then redraws at once.
        m_pitchRedrawTimer.stop();
        m_pitchRedraws.finish();
        requestRepaint();
        return;
    }
    const RedrawPacer::Clock::time_point now = RedrawPacer::Clock::now();
    if (m_pitchRedraws.request(now)) {
        requestRepaint();
        return;
    }
    // A running timer already stands for the held redraw, and later reports share it. Restarting
    // it on each report could postpone the redraw for as long as reports keep coming.
    if (m_pitchRedrawTimer.isActive())
        return;
    // Rounded up, since a timer that fired early would shorten the interval: 12.3 ms left becomes
    // 13 ms.
    if (const auto due = m_pitchRedraws.heldDueIn(now))
        m_pitchRedrawTimer.start(std::chrono::ceil<std::chrono::milliseconds>(*due));
}

void TrevalonGraphView::onPitchRedrawDue()
{
    if (m_pitchRedraws.releaseHeld(RedrawPacer::Clock::now()))
        requestRepaint();
}

void TrevalonGraphView::onPitchUpdateStarted()
{
    if (m_pitchBusy)
        return;
    if (GraphViewHost* mainWindow = GraphViewHost::current()) {
        // Set only when a host was there to take beginBusy, so that onPitchUpdateFinished never
        // sends an endBusy without its begin. Repeated starts count once.
        m_pitchBusy = true;
        mainWindow->beginBusy();
    }
}

void TrevalonGraphView::onPitchUpdateFinished()
{
    // The destructor calls this too, so it has to be harmless when no update is running.
    if (!m_pitchBusy)
        return;
    m_pitchBusy = false;
    if (GraphViewHost* mainWindow = GraphViewHost::current())
        mainWindow->endBusy();
}

AppEngine* TrevalonGraphView::engine()
{
    return AppEngine::current();
}

void TrevalonGraphView::onVideoGeometryChanged()
{
    // The graph window lays its panes out on the render thread while the main thread waits; the
    // views are QObjects of the main thread, so the layout pass follows there.
    if (QThread::currentThread() != thread()) {
        // Queued, not blocking: the main thread may be waiting for the render thread, and waiting
        // for it in turn would deadlock.
        QMetaObject::invokeMethod(this, [this] { updateLayout(false); }, Qt::QueuedConnection);
        return;
    }
    updateLayout(false);
}

Options::WindowLayout* TrevalonGraphView::windowLayout() const
{
    AppEngine* app = engine();
    return app ? &app->getOptions().windowLayout : nullptr;
}

RhiChildWindow* TrevalonGraphView::view(int item) const
{
    // The two frequency views live in their own pointers outside m_views, so their items are
    // answered before the range check.
    if (item == PrimaryFrequencyItem)
        return m_primary;
    if (item == SecondaryFrequencyItem)
        return m_secondary;
    if (item < 0 || item >= itemCount)
        return nullptr;
    return m_views[size_t(item)].data();
}

QRect TrevalonGraphView::viewRect() const
{
    return m_handle ? m_handle->videoGeometry() : QRect();
}

int TrevalonGraphView::layoutStateNumber() const
{
    // Compares state pointers to turn the current state back into its number. The null test keeps
    // an empty slot from matching when there is no current state; -1 means none matched.
    for (unsigned int number = 0; number <= DeferToChildView::number; ++number)
        if (m_controller.stateAt(number) && m_controller.stateAt(number) == m_controller.currentState())
            return int(number);
    return -1;
}

RhiChildWindow* TrevalonGraphView::childWindowAt(QPoint point)
{
    if (!m_multiWindow)
        return nullptr;
    // A floating video view lies over the others, so it gets the point before the layout is asked.
    if (RhiChildWindow* video = floatingVideoViewAt(point))
        return video;
    int windowId = -1;
    m_layout.handleAt(point.x(), point.y(), windowId);
    return windowId >= 0 ? m_multiWindow->childWindowById(windowId) : nullptr;
}

void TrevalonGraphView::invalidateLayout()
{
    m_laidOutRect = QRect();
}

void TrevalonGraphView::activateInMainWindow()
{
    if (GraphViewHost* mainWindow = GraphViewHost::current(); mainWindow && m_session)
        mainWindow->activateDocumentWindow(m_session->windowId());
}

bool TrevalonGraphView::requestClose()
{
    GraphViewHost* mainWindow = GraphViewHost::current();
    // A successful close deletes this container, so no member may be touched after the call, and
    // callers must not use the view once this returns true.
    return mainWindow && mainWindow->closeDocumentWindow(this);
}

void TrevalonGraphView::requestRepaint()
{
    if (m_multiWindow && m_multiWindow->window())
        m_multiWindow->window()->requestUpdate();
}

bool TrevalonGraphView::handlePaneEvent(QEvent* event)
{
    // While a dialog or popup is open, mouse moves must not start hover actions or leave a split
    // cursor behind; the event is reported as unhandled.
    if (event->type() == QEvent::MouseMove
        && (QApplication::activeModalWidget() || QApplication::activePopupWidget())) {
        if (GraphViewHost* mainWindow = GraphViewHost::current())
            mainWindow->setUICursor(0);
        return false;
    }
    // The cast is unchecked: any state registered with this controller must derive from
    // KalventGraphViewState.
    auto* state = static_cast<KalventGraphViewState*>(m_controller.currentState());
    if (state && state->handleRawEvent(event))
        return true;
    return m_controller.eventFilter(this, event);
}

QRect TrevalonGraphView::containerRect() const
{
    // The view rectangle is in device pixels already, as the layout pass places the pane.
    QRect rect = viewRect();
    if (rect.isEmpty())
        return QRect();
    if (m_host && m_host->window())
        rect.moveTopLeft(m_host->mapTo(m_host->window(), rect.topLeft()));
    return rect;
}

QRect TrevalonGraphView::currentViewOuterRect() const
{
    return containerRect();
}

QRect TrevalonGraphView::paneRectPx(int index) const
{
    return m_multiWindow && index == m_multiWindow->paneIndex() ? containerRect() : QRect();
}

void TrevalonGraphView::deferToChildWindow(RhiChildWindow* child)
{
    auto* defer = static_cast<DeferToChildView*>(m_controller.stateAt(DeferToChildView::number));
    AppEngine* app = engine();
    // Hands the defer state its target together with the child's origin and the current update
    // generation, 0 without an engine. Entering the state is left to the caller.
    if (defer && child)
        defer->setTarget(child, windowOrigin(child->id()), app ? app->getUpdateGeneration() : 0);
}

QRect TrevalonGraphView::spectrumViewRect() const
{
    // When the primary view is not the spectrum, the secondary one is taken as the spectrum;
    // without it the rectangle is empty.
    RhiChildWindow* spectrum = m_primaryIsSpectrum ? m_primary : m_secondary;
    return spectrum ? spectrum->outerRect() : QRect();
}

bool TrevalonGraphView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && !QApplication::activeModalWidget()
        && !QApplication::activePopupWidget()) {
        GraphViewHost* mainWindow = GraphViewHost::current();
        // The press position is taken from the global cursor, so it does not depend on the
        // coordinates of the watched object. The press is not consumed and still reaches its
        // receiver.
        if (RhiMdiParentWindow* graphWindow = mainWindow ? mainWindow->graphWindow() : nullptr)
            mainWindow->activatePaneAt(graphWindow->mapFromGlobal(QPointF(QCursor::pos())));
    }
    return QObject::eventFilter(watched, event);
}

bool TrevalonGraphView::event(QEvent* event)
{
    // The axis titles are translated before the event is delivered; the scales' size calculators
    // measure them again when the layout asks.
    if (event->type() == QEvent::LanguageChange) {
        // The remembered rectangle is cleared before the layout pass, and the event still goes on
        // to QObject below.
        invalidateLayout();
        updateLayout(false);
        requestRepaint();
    }
    return QObject::event(event);
}

bool TrevalonGraphView::videoHasContent() const
{
    // An empty window shows the video view's hint; a document with video gets its view before
    // the view has a frame.
    if (m_session && (m_session->isEmpty() || m_session->hasVideo()))
        return true;
    RhiChildWindow* video = view(VideoItem);
    return video && video->hasVideoContent();
}

RhiChildWindow* TrevalonGraphView::floatingVideoViewAt(QPoint point) const
{
    RhiChildWindow* video = view(VideoItem);
    if (!video || !m_videoFloats || !video->geometry().contains(point))
        return nullptr;
    AppEngine* app = engine();
    const bool placeholder = app && app->getOptions().getUseVideo() && m_session && m_session->isEmpty();
    // A floating view with nothing to show returns null, so the point falls through to the view
    // beneath. It takes the point when it has content, fills the window, or stands as the
    // placeholder of an empty document with video switched on.
    return video->hasVideoContent() || m_videoFullWindow || placeholder ? video : nullptr;
}

QPoint TrevalonGraphView::windowOrigin(int item) const
{
    // A floating video view is placed by its own geometry, not by its layout rectangle; docked, it
    // is treated like the other items.
    if (item == VideoItem && m_videoFloats)
        if (RhiChildWindow* video = view(VideoItem))
            return video->geometry().topLeft();
    if (item < 0 || item >= itemCount)
        return QPoint();
    return itemRect(item).topLeft();
}

bool TrevalonGraphView::queryClose()
{
    AppEngine* app = engine();
    if (app && app->getOptions().closeFilesWithoutConfirmation)
        return true;
    // Closing one of several windows loses nothing, so the save question comes only with the
    // document's last window and only for a modified document.
    if (m_session && m_session->windowCount() < 2 && isModified()) {
        GraphViewHost* mainWindow = GraphViewHost::current();
        if (mainWindow && !mainWindow->saveBeforeClosing(*this))
            return false;
    }
    return true;
}

bool TrevalonGraphView::isModified() const
{
    return m_handle && m_handle->isModified();
}

void TrevalonGraphView::deleteAllViews()
{
    // Unlike in the destructor, the container lives on here, so the plain pointers must be reset
    // or view() would hand out deleted views.
    delete m_secondary;
    m_secondary = nullptr;
    delete m_primary;
    m_primary = nullptr;
    m_primaryIsSpectrum = false;
    for (QPointer<RhiChildWindow>& slot : m_views) {
        delete slot.data();
        slot.clear();
    }
}

void TrevalonGraphView::showResizeOutline(double x, double y, double width, double height)
{
    if (!m_multiWindow || !m_multiWindow->window())
        return;
    RhiMdiParentWindow* window = m_multiWindow->window();
    if (width > 0.0 && height > 0.0) {
        // Clamped before the conversion, because converting a double outside the range of int is
        // undefined in C++.
        const auto saturate
            = [](double v) { return int(std::clamp(std::round(v), double(INT32_MIN), double(INT32_MAX))); };
        const int left = saturate(x);
        const int top = saturate(y);
        // Half of what rounding took from the position is added to the size: x 10.4 and width
        // 100.4 give left 10 and width 100.6, rounded to 101.
        const int w = saturate(width + (x - left) / 2.0);
        const int h = saturate(height + (y - top) / 2.0);
        window->showResizeBorder(QRect(left, top, w, h));
    } else {
        // A width or height of zero or less is how a caller takes the outline away.
        window->hideResizeBorder();
    }
}
