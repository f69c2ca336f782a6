/*
 * Builds the addresses of the update service and starts its two requests: a version query that
 * answers through a callback, and the check that the updater carries out. Both addresses take
 * their host from apiHost, so staging and a configured host affect them alike.
 */
#include "Online/Updates/UpdateCheck.h"

#include "Core/Xml/LoadableFromXML.h"
#include "Online/Http/HttpClient.h"

#include <QSettings>
#include <QUrl>

namespace UpdateCheck {

namespace {

// The fallback is used only when the key is absent, not when its value is empty.
QString setting(const char* key, const char* fallback)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("OnlineServices"));
    return settings.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

constexpr int kVersionQueryTimeoutMs = 30000;

QString apiHost(bool staging)
{
    return staging ? setting("stagingApiHost", "staging-api.wendo-software.com")
                   : setting("apiHost", "api.wendo-software.com");
}

} // namespace

QString versionQueryUrl(bool staging, int buildNumber)
{
    // Each arg call fills the lowest marker left, so the calls must keep this order. Build 1234
    // ends the address in "pid=18&build=1234".
    return QStringLiteral("https://%1/version.php?pid=%2&build=%3")
        .arg(apiHost(staging))
        .arg(kProductNumber)
        .arg(buildNumber);
}

void queryVersion(bool staging, QObject* context, std::function<void(bool reached, const QJsonObject& answer)> done)
{
    HttpClient::getJsonAsync(QUrl(versionQueryUrl(staging, LoadableFromXML::kBuildNumber)), kVersionQueryTimeoutMs,
        context, std::move(done));
}

QString feedUrl(bool staging, const QString& twoLetterLanguage, int buildNumber)
{
    const QString host = apiHost(staging);
    return QStringLiteral("https://%1/appcast.php?pid=%2&lang=%3&build=%4")
        .arg(host)
        .arg(kProductNumber)
        .arg(twoLetterLanguage)
        .arg(buildNumber);
}

UpdaterConfig config(UpdaterUserDriver* driver)
{
    UpdaterConfig result;
    result.buildNumber = LoadableFromXML::kBuildNumber;
    result.publicEdKey
        = setting("updateEdPublicKey", "96CIwsdjMOmgHRmNx2/vQU+aVTlsOTOOGt92s7BGSC8=").toLatin1();
    result.userAgent = QStringLiteral("Tonaspect Video/%1").arg(LoadableFromXML::kBuildNumber);
    result.userDriver = driver;
    return result;
}

void checkForUpdates(std::unique_ptr<Updater>& updater, bool staging, const QString& twoLetterLanguage,
    const UpdaterConfig& config)
{
    // A later call reuses the updater and takes only the build number from config; its other
    // fields matter at creation alone.
    if (!updater)
        updater = createUpdater(config);
    // Set before every check, so a change of staging, language or host takes effect without a new
    // updater.
    updater->setFeedURL(feedUrl(staging, twoLetterLanguage, config.buildNumber).toUtf8().constData());
    updater->checkForUpdates();
}

} // namespace UpdateCheck
