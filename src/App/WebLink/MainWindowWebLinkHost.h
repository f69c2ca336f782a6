#pragma once

#include "Online/WebLink/WebLinkHost.h"

class MainWindow;

// The main window as the web-link command's host: the downloader and its runtime are installed
// only after their checksums match, and a downloaded file opens as a document of the window.
// Threads: main thread. Made by the program's main-window services for the window's life.
class MainWindowWebLinkHost : public WebLinkHost {
public:
    explicit MainWindowWebLinkHost(MainWindow& window);

    bool installYtDlp(QWidget* parent) override;
    bool installJsRuntime(QWidget* parent) override;
    bool openFile(const QString& path, const QString& audioPath) override;

private:
    MainWindow& m_window;
};
