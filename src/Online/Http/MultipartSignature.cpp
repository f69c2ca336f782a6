/*
 * Computes the HMAC-SHA256 of a message, or of a parameter map's joined values, with Qt's message
 * authentication class.
 */
#include "Online/Http/MultipartSignature.h"

#include <QMessageAuthenticationCode>

namespace HttpClient {

QByteArray hmacSha256(const QByteArray& key, const QByteArray& message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray signParameters(const QByteArray& key, const QMap<QString, QString>& parameters)
{
    QByteArray message;
    // QMap iterates by ascending key, so {b: 2, a: 1} gives 12.
    for (const QString& value : parameters)
        message.append(value.toUtf8());
    return hmacSha256(key, message);
}

} // namespace HttpClient
