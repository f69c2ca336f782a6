#pragma once

// Where support requests go and how they are signed: settings of the group
// "OnlineServices" in the platform store, with the service's own values as
// defaults. The key is shared with the support service, which checks each
// request's signature with it.

#include <QByteArray>
#include <QString>

namespace SupportRequestSettings {

// "https://<supportApiHost>/sendsupportrequest2.php".
QString endpointUrl();
QByteArray signatureKey();
QString supportEmail();

} // namespace SupportRequestSettings
