#pragma once

// The main window's "Check for Updates": the feed URL of the maker's appcast
// and the check itself through the update service of src/Platform/Updater.
// Hosts and the feed's public key are settings of the group "OnlineServices".
//
// Threads: main thread only.

#include "Platform/Updater/Updater.h"

#include <QString>

#include <memory>

namespace UpdateCheck {

constexpr int kProductNumber = 18;

// "https://<host>/appcast.php?pid=18&lang=<lang>&build=<build>", the staging
// API host when staging is set.
QString feedUrl(bool staging, const QString& twoLetterLanguage, int buildNumber);

// The service's set-up for this program: its build, the feed's public key, a user agent.
UpdaterConfig config(UpdaterUserDriver* driver = nullptr);

// Makes the updater on first use (kept in updater), sets the feed URL again and
// starts the user-initiated check.
void checkForUpdates(std::unique_ptr<Updater>& updater, bool staging, const QString& twoLetterLanguage,
    const UpdaterConfig& config);

} // namespace UpdateCheck
