#pragma once

// The main window's "Check for Updates": the feed URL of the maker's appcast
// and the check itself through the update service of src/Platform/Updater.
// Hosts and the feed's public key are settings of the group "OnlineServices".
//
// Threads: main thread only.

#include "Platform/Updater/Updater.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace UpdateCheck {

constexpr int kProductNumber = 18;

// "https://<host>/appcast.php?pid=18&lang=<lang>&build=<build>", the staging
// API host when staging is set.
QString feedUrl(bool staging, const QString& twoLetterLanguage, int buildNumber);

// The version query of the update service: "https://<host>/version.php?pid=18&build=<build>",
// the staging API host when staging is set.
QString versionQueryUrl(bool staging, int buildNumber);

// Runs the version query without waiting; done as HttpClient::getJsonAsync.
void queryVersion(bool staging, QObject* context, std::function<void(bool reached, const QJsonObject& answer)> done);

// The service's set-up for this program: its build, the feed's public key, a user agent.
UpdaterConfig config(UpdaterUserDriver* driver = nullptr);

// Makes the updater on first use (kept in updater), sets the feed URL again and
// starts the user-initiated check.
void checkForUpdates(std::unique_ptr<Updater>& updater, bool staging, const QString& twoLetterLanguage,
    const UpdaterConfig& config);

} // namespace UpdateCheck
