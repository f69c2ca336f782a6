#pragma once

// The request signature of HttpClient: HMAC-SHA256 (RFC 2104) over the
// values of a parameter map, concatenated in key order without keys or
// separators, the form that the receiving service checks.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace HttpClient {

QByteArray hmacSha256(const QByteArray& key, const QByteArray& message);
QByteArray signParameters(const QByteArray& key, const QMap<QString, QString>& parameters);

} // namespace HttpClient
