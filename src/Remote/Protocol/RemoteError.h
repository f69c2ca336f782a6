#pragma once

#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <stdexcept>

// The error a remote method throws: a JSON-RPC error code, its message and
// optional data (undefined: the error object carries no "data").
class RemoteError : public std::runtime_error {
public:
    RemoteError(
        int32_t code, const QString& message, const QJsonValue& data = QJsonValue(QJsonValue::Undefined));
    ~RemoteError() override;

    int32_t code;
    QString message;
    QJsonValue data;
};
