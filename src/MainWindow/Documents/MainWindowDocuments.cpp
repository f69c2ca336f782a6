// The main window's document windows: making, reusing, numbering and closing them, and the
// bookkeeping of the current file.
#include "MainWindow/Window/MainWindow.h"

#include "Core/Files/Paths.h"
#include "Core/Log/Logger.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/DocumentViewFactory.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <QStatusBar>

#include <new>

// Makes the view of a session and files it under the session's window id. The map owns the view
// and the returned pointer is only borrowed. If the factory gives nothing, neither the map nor the
// panes are touched.
DocumentView* MainWindow::addViewFor(SessionHandle& session)
{
    std::unique_ptr<DocumentView> made = m_viewFactory.createView(session, this);
    if (!made)
        return nullptr;
    DocumentView* view = made.get();
    const int windowId = session.windowId();
    m_views[windowId] = std::move(made);
    if (m_panes)
        m_panes->addWindow(windowId);
    return view;
}

// Removes the view but leaves its session open; closeView closes that afterwards. Null, or a view
// that is not the one filed under its window id, changes nothing.
void MainWindow::dropView(DocumentView* view)
{
    if (!view)
        return;
    const auto it = m_views.find(view->session().windowId());
    if (it == m_views.end() || it->second.get() != view)
        return;
    // The view moves into a local so that it is destroyed at the end of the function, once the map
    // entry is gone and the panes have let go of the window.
    std::unique_ptr<DocumentView> owned = std::move(it->second);
    m_views.erase(it);
    if (m_panes)
        m_panes->removeClosedWindows();
}

// Gives a view to each engine session that has none yet, then shows the engine's active one.
// Sessions that already have a view are passed over, so a repeated call adds no second view.
void MainWindow::adoptSessions()
{
    AppEngine* e = engine();
    if (!e || !m_panes)
        return;
    // Collected first and given views after the loop, so that no view is made while the engine is
    // still walking its sessions.
    std::vector<SessionHandle*> unshown;
    e->forEachSession(
        [this, &unshown](FileSession& session) {
            auto* handle = dynamic_cast<SessionHandle*>(&session);
            if (handle && !viewOfWindow(handle->windowId()))
                unshown.push_back(handle);
        },
        false);
    for (SessionHandle* session : unshown)
        addViewFor(*session);
    if (FileSession* active = e->getActiveSession())
        m_panes->showWindow(active->windowId());
}

void MainWindow::onSessionClosing(FileSession* session)
{
    // Sessions closed through closeView have lost their view by now; the lookup then gives null,
    // which dropView accepts.
    if (session)
        dropView(viewOfWindow(session->windowId()));
    scheduleLayoutRefresh();
}

void MainWindow::onActiveSessionChanged(FileSession* session)
{
    if (session && m_panes)
        m_panes->showWindow(session->windowId());
    scheduleLayoutRefresh();
}

void MainWindow::onSelectionChanged(FileSession*)
{
    scheduleActionUpdate();
}

void MainWindow::onDataModified(FileSession*)
{
    scheduleActionUpdate();
}

// An untouched new document: no content, no file path and a single window. A second window on the
// same document rules it out, as closing one would leave the other standing.
bool MainWindow::isActiveSessionReusable() const
{
    DocumentView* view = activeView();
    if (!view)
        return false;
    const SessionHandle& session = view->session();
    return session.isEmpty() && session.windowFilePath().isEmpty() && session.windowCount() == 1;
}

// Documents without a path are skipped, so a new, unsaved one never matches.
SessionHandle* MainWindow::sessionShowing(const QString& path) const
{
    for (const auto& [id, view] : m_views) {
        const QString shown = view->session().windowFilePath();
        if (!shown.isEmpty() && IO::samePath(shown.toStdString(), path.toStdString()))
            return &view->session();
    }
    return nullptr;
}

// Serves three cases: createFile starts a new recording, shared adds a window to an open document,
// and neither gives an empty session for a file to be loaded into. The name counts only with
// createFile. The new window ends up active; null means that none was made.
DocumentView* MainWindow::newView(bool createFile, const QString& name, FileSession* shared)
{
    AppEngine* e = engine();
    if (!e || !m_panes)
        return nullptr;
    e->stopRecordingAndPlayback(true);
    // The empty new document's window gives way to the opened file at its tab position.
    int reusedPosition = -1;
    if (!createFile && !shared && isActiveSessionReusable()) {
        // Asked before closeView, while the window still has a tab. If it stood at position 2, the
        // new window is moved to 2 further down; -1 means there is nothing to take over.
        reusedPosition = m_panes->tabPosition(activeView()->session().windowId());
        closeView(activeView());
    }
    auto* session = dynamic_cast<SessionHandle*>(e->createSession(false, shared, nullptr));
    if (!session)
        return nullptr;
    DocumentView* view = nullptr;
    // The engine holds the session from here on, so a view that cannot be made, by exception or by
    // null, must take the session with it. Otherwise a session without a window would remain.
    try {
        view = addViewFor(*session);
    } catch (...) {
        e->closeSession(session);
        throw;
    }
    if (!view) {
        e->closeSession(session);
        return nullptr;
    }
    if (createFile) {
        const QString windowName = name.isEmpty() ? newRecordingName() : name;
        try {
            session->setSessionName(windowName);
            session->createNewFile();
        } catch (const std::bad_alloc&) {
            // Running out of memory is reported but not treated as a failure: the window stays, is
            // activated and is returned.
            m_prompts.showCritical(this, tr("Not enough Memory"), tr("Not enough memory"));
        }
        scheduleLayoutRefresh();
        e->stopRecordingAndPlayback(true);
    }
    if (reusedPosition >= 0)
        m_panes->moveTab(session->windowId(), reusedPosition);
    e->activateSession(session, false);
    m_panes->showWindow(session->windowId());
    return view;
}

// Returns the id of the new window, or -1 if the document is no SessionHandle or no view could be
// made.
int MainWindow::createAnotherView(FileSession* document)
{
    auto* handle = dynamic_cast<SessionHandle*>(document);
    if (!handle)
        return -1;
    logMessageQString(QStringLiteral("Creating another view of file '%1'").arg(handle->windowTitle()));
    DocumentView* view = newView(false, handle->windowTitle(), handle);
    if (!view)
        return -1;
    // Done after the new window exists, so that the numbering takes it in.
    view->session().document().renumberWindows();
    scheduleLayoutRefresh();
    return view->session().windowId();
}

// The name goes to whichever view is active, so the opened document must be active before this is
// called; newView has seen to that when openFile gets here.
void MainWindow::setCurrentFile(const QString& path)
{
    const QString forward = IO::toForwardSlashes(path);
    if (DocumentView* view = activeView())
        view->session().setSessionName(IO::fileName(forward));
    updateWindowTitle();
    setWindowFilePath(forward);
    m_recentFiles.add(forward);
    updateRecentFileActions();
}

void MainWindow::closeView(DocumentView* view)
{
    if (view) {
        // Taken while the view still lives. The view goes before the session it refers to, so the
        // order of dropView and closeSession matters.
        SessionHandle& session = view->session();
        // Playback fades out before the window goes; the view's destruction would stop it at once.
        if (AppEngine* e = engine())
            e->stopRecordingAndPlayback(true);
        dropView(view);
        if (AppEngine* e = engine())
            e->closeSession(&session);
    }
    scheduleLayoutRefresh();
}

void MainWindow::applyFullScreen()
{
    AppEngine* e = engine();
    if (!e)
        return;
    const Options::WindowLayout& layout = e->getOptions().windowLayout;
    // The tabs are missing until the panes exist; the bars are then switched without them.
    MdiParentWidget* tabs = m_panes ? m_panes->tabs() : nullptr;
    if (layout.fullScreen) {
        statusBar()->hide();
        menuBar()->hide();
        if (tabs)
            tabs->setTabBarsHidden(true);
        // No toolbars in full-screen mode; leaving it builds them again.
        createToolBars();
        showFullScreen();
        return;
    }
    // The menu bar returns in any case, the status bar only if the layout has its bit set.
    if (layout.windowVisibility & Options::WindowLayout::StatusBarBit)
        statusBar()->show();
    menuBar()->show();
    if (tabs)
        tabs->setTabBarsHidden(false);
    createToolBars();
    showNormal();
}

// Returns true in every case, also without an engine or when full screen is not wanted.
bool MainWindow::applyStartupFullScreen()
{
    if (AppEngine* e = engine(); e && e->getOptions().windowLayout.fullScreen)
        applyFullScreen();
    return true;
}

void MainWindow::watchScreenMetrics()
{
    // There is no native handle until the window has been created, and then nothing is connected.
    // The unique connections let this run again for the same screen without doubling the signals.
    QWindow* native = windowHandle();
    QScreen* screen = native ? native->screen() : nullptr;
    if (!screen)
        return;
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &MainWindow::onScreenMetricsChanged,
        Qt::UniqueConnection);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MainWindow::onScreenMetricsChanged,
        Qt::UniqueConnection);
}

void MainWindow::onScreenMetricsChanged()
{
    // Measured before the toolbars are rebuilt, so that they are made with the new metrics.
    CDPI::getInstance().remeasure();
    createToolBars();
    if (AppEngine* e = engine())
        e->requestUpdate(4, false);
}
