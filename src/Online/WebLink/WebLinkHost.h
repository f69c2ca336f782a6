#pragma once

// What the web-link dialog and its hand-over need of the main window: the
// checked installation of the downloader and of its JavaScript runtime, and
// opening a downloaded file as a document. The main window implements it and
// installs it at start-up; without one, installations fail and nothing opens.
//
// Threads: main thread only.

#include <QString>

class QWidget;

class WebLinkHost {
public:
    virtual ~WebLinkHost();

    // True when the downloader is installed and verified afterwards.
    virtual bool installYtDlp(QWidget* parent) = 0;
    // True when the runtime is ready afterwards.
    virtual bool installJsRuntime(QWidget* parent) = 0;
    // Opens the media file as a document; audioPath, when not empty, is its separate audio stream.
    virtual bool openFile(const QString& path, const QString& audioPath) = 0;

    // Null when none is installed.
    static WebLinkHost* instance();
    static void setInstance(WebLinkHost* host);
};
