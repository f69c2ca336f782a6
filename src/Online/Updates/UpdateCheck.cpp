#include "Online/Updates/UpdateCheck.h"

#include "Core/Xml/LoadableFromXML.h"

#include <QSettings>

namespace UpdateCheck {

namespace {

QString setting(const char* key, const char* fallback)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("OnlineServices"));
    return settings.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

} // namespace

QString feedUrl(bool staging, const QString& twoLetterLanguage, int buildNumber)
{
    const QString host = staging ? setting("stagingApiHost", "staging-api.wendo-software.com")
                                 : setting("apiHost", "api.wendo-software.com");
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
    if (!updater)
        updater = createUpdater(config);
    updater->setFeedURL(feedUrl(staging, twoLetterLanguage, config.buildNumber).toUtf8().constData());
    updater->checkForUpdates();
}

} // namespace UpdateCheck
