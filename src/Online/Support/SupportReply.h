#pragma once

// The outcome of a support request as the service's JSON reply tells it.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

struct SupportReply {
    bool sent = false;
    int supportId = 0;
    // Why it was not sent: the reply's "msg", or the HTTP client's "errMsg".
    QString reason;

    // requestOk is the HTTP client's result for reply.
    static SupportReply interpret(bool requestOk, const QJsonObject& reply);
    // The raw answer of a request that arrived, parsed as the HTTP client does.
    static SupportReply fromRaw(const QByteArray& raw);
};
