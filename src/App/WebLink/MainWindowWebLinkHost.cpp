/*
 * Passes the web-link command's requests on: tool installs go to WebLinkToolInstall, and a
 * downloaded file opens in the window, which is held by reference and must outlive this object.
 */
#include "App/WebLink/MainWindowWebLinkHost.h"

#include "MainWindow/Window/MainWindow.h"
#include "Online/WebLink/WebLinkToolInstall.h"

MainWindowWebLinkHost::MainWindowWebLinkHost(MainWindow& window)
    : m_window(window)
{
}

bool MainWindowWebLinkHost::installYtDlp(QWidget* parent)
{
    return WebLinkToolInstall::installYtDlp(parent);
}

bool MainWindowWebLinkHost::installJsRuntime(QWidget* parent)
{
    return WebLinkToolInstall::installJsRuntime(parent);
}

bool MainWindowWebLinkHost::openFile(const QString& path, const QString& audioPath)
{
    return m_window.openFile(path, audioPath, 0, 0);
}
