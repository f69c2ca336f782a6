#include "App/Remote/AppRemoteDocumentWindow.h"

#include "Core/Log/Logger.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Takes/LagEstimate.h"

#include <QDir>

#include <atomic>

namespace {

std::atomic<int> g_restoreOverride { 0 };

std::string filePath(const QString& path)
{
    return QDir::fromNativeSeparators(path).toStdString();
}

} // namespace

AppRemoteDocumentWindow::AppRemoteDocumentWindow(MainWindow& window)
    : m_window(window)
{
}

int AppRemoteDocumentWindow::restoreOverride()
{
    return g_restoreOverride.load();
}

bool AppRemoteDocumentWindow::openFile(const QString& path)
{
    return m_window.openFile(path, 0, 0);
}

int AppRemoteDocumentWindow::viewRestoreOverride() const
{
    return g_restoreOverride.load();
}

void AppRemoteDocumentWindow::setViewRestoreOverride(int mode)
{
    g_restoreOverride.store(mode >= 0 && mode <= 2 ? mode : 0);
}

SessionHandle* AppRemoteDocumentWindow::activeSession() const
{
    DocumentView* view = m_window.activeView();
    return view ? &view->session() : nullptr;
}

void AppRemoteDocumentWindow::refreshActive()
{
    if (DocumentView* view = m_window.activeView())
        view->updateTitle();
    m_window.updateWindowTitle();
    m_window.scheduleActionUpdate();
}

bool AppRemoteDocumentWindow::saveAsProject(const QString& path, bool collectMedia)
{
    // The window's own project save, which logs its failure while remote control is on.
    if (!activeSession() || path.isEmpty() || !m_window.saveActiveProject(path, collectMedia))
        return false;
    refreshActive();
    return true;
}

bool AppRemoteDocumentWindow::saveInPlace()
{
    // The active window saves without a dialog; what would need the Save As dialog (no file yet,
    // a file of another format, a document that must become a project) fails, and so does a
    // failed save, which is logged.
    if (!m_window.saveFile())
        return false;
    refreshActive();
    return true;
}

bool AppRemoteDocumentWindow::addSecondTrack(const QString& path, bool align)
{
    SessionHandle* session = activeSession();
    if (!session)
        return false;
    const bool added = session->addTake(filePath(path), nullptr);
    if (added && align && !session->alignAddedTake(nullptr).valid)
        logWarningQString(QStringLiteral("The second track could not be aligned: %1").arg(path));
    if (!added)
        logErrorQString(QStringLiteral("Could not add the second track: %1").arg(path));
    refreshActive();
    return added;
}
