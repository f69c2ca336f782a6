/*
 * Writes the service addresses and the token into QSettings and removes them at the end. Tool
 * state is cleared at both ends, so it neither reaches this object's test nor outlives it.
 */
#include "Support/OnlineSettings.h"

#include <QSettings>

namespace OnlineTest {

OnlineSettings::OnlineSettings(const QString& releaseApiBase, const QString& toolInfoEndpoint, const QString& token)
{
    clearToolState();
    QSettings settings;
    settings.beginGroup("OnlineServices");
    settings.setValue("releaseApiBase", releaseApiBase);
    settings.setValue("toolInfoEndpoint", toolInfoEndpoint);
    settings.setValue("toolInfoToken", token);
}

OnlineSettings::~OnlineSettings()
{
    clearToolState();
    QSettings().remove("OnlineServices");
}

void OnlineSettings::clearToolState()
{
    QSettings settings;
    settings.remove("VideoDownloader");
    settings.remove("JsRuntime");
}

} // namespace OnlineTest
