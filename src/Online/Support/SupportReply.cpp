/*
 * Turns the service's answer into one result: raw bytes are parsed first and then judged by the
 * same rules as a reply that is already an object.
 */
#include "Online/Support/SupportReply.h"

#include <QJsonDocument>

SupportReply SupportReply::interpret(bool requestOk, const QJsonObject& reply)
{
    SupportReply result;
    if (!requestOk) {
        result.reason = reply.value(QStringLiteral("errMsg")).toString();
        return result;
    }
    // toInt gives 0 for a missing or non-numeric value, so a reply without "result" counts as not
    // sent.
    if (reply.value(QStringLiteral("result")).toInt() == 1) {
        result.sent = true;
        result.supportId = reply.value(QStringLiteral("supportId")).toInt();
        return result;
    }
    result.reason = reply.value(QStringLiteral("msg")).toString();
    return result;
}

SupportReply SupportReply::fromRaw(const QByteArray& raw)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(raw, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return interpret(
            false, { { QStringLiteral("errMsg"), QStringLiteral("Unexpected reply from the server") } });
    return interpret(true, doc.object());
}
