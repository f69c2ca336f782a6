/*
 * Joins the staff and keyboard views to the document window they belong to. Most calls pass
 * straight to the window session; the others go to program-wide objects such as the graph window,
 * the status bar host and the list of custom interface listeners. The tone host is the one piece
 * of state that all window sessions share, held in a static pointer. Option changes and pitch
 * changes meet in the window session, which calls back into notifyPitchNoteChanged when the marked
 * note differs.
 */
#include "App/Views/Session/WindowGuideSession.h"

#include "App/Views/Session/WindowViewSession.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Widgets/Cursors/UICursor.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <atomic>

namespace {
// Atomic, so that a host can be installed on one thread while another thread reads it. The pointer
// is not owned here, so the host must stay alive until another host or null is installed.
std::atomic<ToneSelectionHost*> s_toneHost { nullptr };
}

WindowGuideSession::WindowGuideSession(WindowViewSession& window)
    : m_window(window)
{
}

void WindowGuideSession::installToneHost(ToneSelectionHost* host)
{
    s_toneHost.store(host);
}

const LinLogConverter& WindowGuideSession::frequencyAxis(int axisIndex) const
{
    // An index other than 1 reads axis 0, so -1 or 2 cannot reach past the two axes.
    return m_window.frequencyAxis(axisIndex == 1 ? 1 : 0);
}

ToneSelectionHost* WindowGuideSession::toneHost() const
{
    return s_toneHost.load();
}

bool WindowGuideSession::showsActiveDocument() const
{
    return m_window.engine().getActiveSession() == m_window.fileSession();
}

int WindowGuideSession::currentPitchNote() const
{
    return m_window.currentPitchNote();
}

void WindowGuideSession::optionsChanged()
{
    m_window.markCurrentPitchNote();
}

void WindowGuideSession::notifyPitchNoteChanged()
{
    // The views that show tones hear of it as of a changed marked note: no tone starts or stops.
    if (auto* dispatcher = dynamic_cast<ToneDispatcher*>(toneHost()))
        dispatcher->notifySources(nullptr, ToneDispatcher::kMarkedNoteChannel, ToneDispatcher::SelectionChanged);
}

bool WindowGuideSession::showSourceStatus(QObject* source)
{
    auto* readout = dynamic_cast<StatusbarSource*>(source);
    // False tells the caller that nothing was shown, either because the source has no status
    // readout or because there is no status bar host to take it.
    if (!readout || !StatusbarHost::current())
        return false;
    StatusbarHost::showStatusOf(*readout);
    return true;
}

HoverCursorInfo* WindowGuideSession::hoverCursorInfo()
{
    return m_window.hoverReadout();
}

void WindowGuideSession::showContextMenu(int kind, QPoint globalPosition, QObject* view)
{
    if (MainApp* app = m_window.mainApp())
        app->popupContextMenu(kind, globalPosition, view, 0);
}

void WindowGuideSession::setUICursor(int id)
{
    ::setUICursor(id);
}

void WindowGuideSession::requestFrameFromThread()
{
    // The call is queued even when the caller is already on the main thread, so updateViews does
    // not run inside the caller's stack or under locks the caller holds.
    QMetaObject::invokeMethod(&m_mainThreadContext, [this] { m_window.updateViews(); }, Qt::QueuedConnection);
}

void WindowGuideSession::repaintStaffViews()
{
    // The transparency is everyone's: the staff views of every document in the graph window.
    if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
        graph->refreshStaffViews();
}

void WindowGuideSession::notifyCustomUIChanged()
{
    CustomUIListenerList::notifyCurrent();
}

void WindowGuideSession::requestUpdate(int level)
{
    m_window.engine().requestUpdate(level, false);
}

QWidget* WindowGuideSession::mainWindowWidget()
{
    return QApplication::activeWindow();
}

QPointF WindowGuideSession::mapToGlobal(QPointF windowPoint)
{
    // The graph window is the window that has the focus while a view is worked on.
    if (QWindow* window = QGuiApplication::focusWindow())
        return window->mapToGlobal(windowPoint.toPoint());
    // With no focused window the point comes back unchanged, still in window coordinates.
    return windowPoint;
}

StaffToolbarModel* WindowGuideSession::staffToolbarModel()
{
    RhiMdiParentWindow* graph = RhiMdiParentWindow::instance();
    return graph ? graph->staffToolbarModel() : nullptr;
}

void WindowGuideSession::hideStaffToolbar()
{
    if (RhiMdiParentWindow* graph = RhiMdiParentWindow::instance())
        graph->hideStaffToolbar();
}
