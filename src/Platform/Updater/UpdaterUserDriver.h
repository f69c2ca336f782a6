#pragma once

// What the update service tells the user and asks of them. The default driver
// uses message boxes and opens a verified download with the desktop's handler
// (xdg-open).
//
// Threads: main thread only.

#include <QString>

struct AppcastItem;

class UpdaterUserDriver {
public:
    virtual ~UpdaterUserDriver() = default;
    virtual void showUpToDate() = 0;
    // True when the user wants the release downloaded.
    virtual bool askToDownload(const AppcastItem& item) = 0;
    virtual void showDownloaded(const QString& path) = 0;
    virtual void showError(const QString& text) = 0;

    static UpdaterUserDriver& standard();
};
