#pragma once

#include "Platform/Updater/AppUpdaterDelegate.h"
#include "Platform/Updater/Appcast.h"
#include "Platform/Updater/Updater.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

// The update service over Qt Network: fetches the appcast (https only),
// reports what it found and, when the user asks, downloads the newest
// release, checks its Ed25519 signature and hands the verified file to the
// user driver. One check runs at a time; checkFinished follows every check.
// Threads: main thread only. The user driver is not owned.
class UpdaterImpl : public QObject, public Updater {
    Q_OBJECT
public:
    explicit UpdaterImpl(const UpdaterConfig& config);

    void setFeedURL(const char* utf8Url) override;
    void checkForUpdates() override;
    QUrl feedURL() const { return m_feedUrl; }
    bool isChecking() const { return m_reply != nullptr; }

signals:
    void checkFinished();

private:
    void onAppcastFinished();
    void onDownloadFinished();
    void fail(const UpdaterError& error, bool checking);
    void end();
    QNetworkReply* get(const QUrl& url);

    UpdaterConfig m_config;
    UpdaterUserDriver* m_driver;
    AppUpdaterDelegate m_delegate;
    QNetworkAccessManager m_manager;
    QUrl m_feedUrl;
    QNetworkReply* m_reply = nullptr;
    AppcastItem m_item;
};
