// The main window's side of saving and closing documents and of closing itself.
#include "MainWindow/Window/MainWindow.h"

#include "Core/Files/Paths.h"
#include "Core/Files/Processes.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QCloseEvent>
#include <QMenu>

#include <map>
#include <set>

using namespace ActionID;

bool MainWindow::saveActiveDocument()
{
    DocumentView* view = activeView();
    const bool saved = view && view->save(false, false);
    refreshLayout();
    return saved;
}

bool MainWindow::saveActiveProject(const QString& path, bool copyMedia)
{
    DocumentView* view = activeView();
    const bool saved = view && view->saveProjectTo(IO::absoluteFilePath(path), copyMedia);
    refreshLayout();
    return saved;
}

void MainWindow::saveActiveDocumentAs()
{
    if (DocumentView* view = activeView())
        view->save(true, false);
    refreshLayout();
}

bool MainWindow::saveFile()
{
    DocumentView* view = activeView();
    if (!view)
        return false;
    const bool saved = view->saveSilently();
    refreshLayout();
    return saved;
}

void MainWindow::onDocumentRenamed(const QString& path)
{
    const QString forward = IO::toForwardSlashes(path);
    DocumentView* active = activeView();
    if (active && IO::toForwardSlashes(active->session().windowFilePath()) == forward)
        setWindowFilePath(forward);
    m_recentFiles.add(forward);
    updateRecentFileActions();
    updateWindowTitle();
}

bool MainWindow::remoteControlOn() const
{
    return m_services.remoteControlOn();
}

void MainWindow::onFileClose()
{
    tryCloseView(activeView());
}

bool MainWindow::tryCloseView(DocumentView* view)
{
    if (!view || !view->queryClose())
        return false;
    closeView(view);
    return true;
}

void MainWindow::onFileSaveall()
{
    std::set<int64_t> offered;
    for (DocumentView* view : views()) {
        if (!offered.insert(view->session().documentId()).second || !view->isModified())
            continue;
        if (!view->save(false, true))
            break;
    }
    updateWindowTitle();
}

bool MainWindow::closeSessions(bool includeActive)
{
    DocumentView* active = activeView();
    std::vector<DocumentView*> closing;
    for (DocumentView* view : views()) {
        if (includeActive || view != active)
            closing.push_back(view);
    }
    // Each modified document is offered once, whichever of its windows stand; the first
    // cancel keeps every document open.
    AppEngine* e = engine();
    const bool ask = !(e && e->getOptions().closeFilesWithoutConfirmation);
    std::set<int64_t> offered;
    for (DocumentView* view : closing) {
        const bool first = offered.insert(view->session().documentId()).second;
        if (first && ask && view->isModified()) {
            if (!view->save(false, true))
                return false;
        } else if (!view->queryClose()) {
            // A window without a question to ask may still refuse: one whose save runs in a
            // nested event loop would be deleted under it.
            return false;
        }
    }
    captureClosingViews(closing);
    for (DocumentView* view : closing)
        closeView(view);
    return true;
}

void MainWindow::captureClosingViews(const std::vector<DocumentView*>& closing)
{
    // A document all of whose windows close together remembers the view of all of them (and
    // their split), not only that of the window that closes last; one with a window left open
    // remembers its view when that one closes.
    std::map<int64_t, size_t> closingWindows;
    for (DocumentView* view : closing)
        ++closingWindows[view->session().documentId()];
    for (DocumentView* view : closing) {
        FileSessionImplementation& document = view->session().document();
        const auto it = closingWindows.find(view->session().documentId());
        if (it == closingWindows.end())
            continue;
        if (it->second == document.windows().size())
            document.captureClosingView();
        closingWindows.erase(it);
    }
}

bool MainWindow::hasUnsavedWork() const
{
    AppEngine* e = engine();
    if (e && e->isRecording())
        return true;
    for (DocumentView* view : views()) {
        if (view->isModified())
            return true;
    }
    return false;
}

void MainWindow::onWindowCloseAll()
{
    closeSessions(true);
}

void MainWindow::onWindowCloseallbutactive()
{
    closeSessions(false);
}

// The data export is not offered (it is taken out of the File menu): the command does nothing.
void MainWindow::onFileExportdata() { }

void MainWindow::onUpdateFileExportvideo(QAction* action)
{
    DocumentView* view = activeView();
    action->setEnabled(view && view->session().hasUnsavedContent());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_opening) {
        // The opening may be running a nested event loop (a box, a progress window): the window
        // closes once it has ended, so that the close asked for is not lost.
        m_closeAskedWhileOpening = true;
        event->ignore();
        return;
    }
    m_closing = true;
    const std::vector<ModelessDialog*> dialogs = ModelessDialog::openDialogs();
    for (ModelessDialog* dialog : dialogs)
        dialog->close();
    saveWindowState();
    // The save questions come before anything stops, so that a refusal leaves every
    // document, its analysis and the engine running, and opening works again.
    if (!closeSessions(true)) {
        m_closing = false;
        event->ignore();
        return;
    }
    if (AppEngine* e = engine()) {
        e->stopAllThreads();
        e->shutdown();
    }
    event->accept();
}

QMenu* MainWindow::tabContextMenu()
{
    auto* menu = new QMenu(this);
    if (QAction* save = getAction(ID_FILE_SAVE))
        menu->addAction(save);
    if (QAction* close = getAction(ID_FILE_CLOSE))
        menu->addAction(close);
    if (!m_closeOtherTabsAction) {
        m_closeOtherTabsAction = new QAction(tr("Close other tabs"), this);
        connect(m_closeOtherTabsAction, &QAction::triggered, this, &MainWindow::onWindowCloseallbutactive);
    }
    if (!m_showInFolderAction) {
        m_showInFolderAction = new QAction(tr("Show in Finder"), this);
        connect(m_showInFolderAction, &QAction::triggered, this, [this] {
            if (DocumentView* view = activeView(); view && !view->session().windowFilePath().isEmpty())
                IO::revealInFinder(view->session().windowFilePath());
        });
    }
    menu->addAction(m_closeOtherTabsAction);
    menu->addAction(m_showInFolderAction);
    menu->addSeparator();
    for (int id : { ID_WINDOW_TILEHORIZONTALLY, ID_WINDOW_TILEVERTICALLY, ID_WINDOW_TILING_OFF,
             ID_WINDOW_MOVETABTOOTHERPANE }) {
        if (QAction* action = getAction(id))
            menu->addAction(action);
    }
    return menu;
}
