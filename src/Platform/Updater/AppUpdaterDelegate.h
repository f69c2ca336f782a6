#pragma once

// Writes one "Sparkle: " log line per event of an update check. This build
// never installs, so the install and relaunch events do not occur and
// updateInstallPending stays false. The lines go to the program's log at the
// message level.
//
// Threads: main thread only.

#include <QList>
#include <QString>

struct AppcastItem;

struct UpdaterError {
    QString domain;
    long long code = 0;
    QString localizedDescription;
};

class AppUpdaterDelegate {
public:
    void updaterWillCheckForUpdates(const QString& feedUrl);
    void userDidCancelDownload();
    // items may be null for an appcast that gave none.
    void didFinishLoadingAppcast(const QList<AppcastItem>* items);
    void didFindValidUpdate(const AppcastItem& item);
    void willDownloadUpdate(const AppcastItem& item, const QString& requestUrl, const QString& userAgent);
    void didDownloadUpdate(const AppcastItem& item);
    void didFailToCheckForUpdatesWithError(const UpdaterError& error);
    void didFailToDownloadUpdate(const AppcastItem& item, const UpdaterError& error);
    // After either failure: the update cycle ended without an update.
    void didAbortWithError(const UpdaterError& error);
};
