/*
 * Reads each value from the settings store when it is asked for, so a changed setting takes effect
 * at the next call.
 */
#include "Online/Support/SupportRequestSettings.h"

#include <QSettings>

namespace SupportRequestSettings {

namespace {

// The fallback serves only when the key is absent; a key stored with an empty value yields an
// empty string.
QString setting(const char* key, const char* fallback)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("OnlineServices"));
    return settings.value(QLatin1String(key), QString::fromLatin1(fallback)).toString();
}

} // namespace

QString endpointUrl()
{
    return QStringLiteral("https://%1/sendsupportrequest2.php")
        .arg(setting("supportApiHost", "api.wendo-software.com"));
}

QByteArray signatureKey()
{
    return setting("supportSignatureKey", "t4k8w2m9q7x3v5n1p6r0s8d2f4g7h9j3k5l1m0b6c2").toUtf8();
}

QString supportEmail()
{
    return setting("supportEmail", "support@wendo-software.com");
}

} // namespace SupportRequestSettings
