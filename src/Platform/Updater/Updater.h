#pragma once

// The update service: a feed URL, a user-initiated check, and the events of
// the check in the log ("Sparkle: " lines). This build reads the appcast
// itself over Qt Network, tells the user what it found and, when asked,
// downloads the release and opens it with the desktop's handler once its
// Ed25519 signature from the appcast has been verified. It installs nothing:
// the system's packages do.
//
// Threads: main thread only; the check runs asynchronously on the event loop.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

class UpdaterUserDriver;

// Set once the update framework is about to replace or relaunch the program;
// never cleared. This build never installs, so nothing here sets it.
extern std::atomic<bool> updateInstallPending;

class Updater {
public:
    virtual ~Updater() = default;
    virtual void setFeedURL(const char* utf8Url) = 0;
    virtual void checkForUpdates() = 0;
};

struct UpdaterConfig {
    // The running program's build number; appcast items of higher builds are updates.
    int buildNumber = 0;
    // The feed's Ed25519 public key, 32 bytes in base64 (the appcast signs each download with it).
    QByteArray publicEdKey;
    QString userAgent;
    // Where verified downloads are saved; empty for the user's download folder.
    QString downloadFolder;
    // Not owned; null for the message boxes of the default driver.
    UpdaterUserDriver* userDriver = nullptr;
};

std::unique_ptr<Updater> createUpdater(const UpdaterConfig& config);
