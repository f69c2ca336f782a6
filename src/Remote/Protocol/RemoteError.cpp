/*
 * Builds the exception, giving what() a UTF-8 copy of the message beside the QString.
 */
#include "Remote/Protocol/RemoteError.h"

RemoteError::RemoteError(int32_t code, const QString& message, const QJsonValue& data)
    : std::runtime_error(message.toStdString())
    , code(code)
    , message(message)
    , data(data)
{
}

RemoteError::~RemoteError() = default;
