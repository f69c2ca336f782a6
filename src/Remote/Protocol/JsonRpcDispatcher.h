#pragma once

#include "Remote/Protocol/RemoteError.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

struct PlainRequest;

// The table of remote-control methods: checks one JSON-RPC 2.0 request
// object, runs its handler and builds the reply. Also the typed parameter
// getters and schema builders that every method set uses.
// Threads: one thread per dispatcher: the program's on the GUI thread, with
// registration and the guard set before serving; the server's copy of the
// any-thread methods on its socket thread.
class JsonRpcDispatcher {
public:
    using Handler = std::function<QJsonValue(const QJsonObject&)>;
    // Returns to let the call go on; throws RemoteError to refuse it.
    using MethodGuard = std::function<void(const QString&)>;
    // Runs after each method that succeeded, before its reply is built.
    using MethodEpilogue = std::function<void()>;

    struct Method {
        QString name;
        QString description;
        QJsonObject params;
        QJsonObject result;
        Handler handler;
        // The handler reads nothing of the program's state: the server may answer the method
        // on its socket thread, outside the queue and the method guard, which must therefore
        // let it through at any time.
        bool anyThread = false;
    };

    // Adds the method, or replaces every field of the one of the same name.
    void addMethod(Method method);
    void addMethod(const QString& name, const QString& description, Handler handler);
    bool hasMethod(const QString& name) const;
    void setMethodGuard(MethodGuard guard);
    void setMethodEpilogue(MethodEpilogue epilogue);
    QStringList methodNames() const;
    QJsonArray describe() const;
    // A dispatcher of the methods that may run on any thread, without the guard and the epilogue.
    JsonRpcDispatcher anyThreadMethods() const;

    // The reply, or nothing for a notification. Never throws.
    std::optional<QJsonObject> dispatch(const QJsonObject& request) const;
    // The reply's compact JSON text, byte for byte what dispatch's reply would be written as, or
    // nothing when the method is not in this table. Never throws.
    std::optional<QByteArray> answer(const PlainRequest& request) const;
    // Compact JSON text of any value, as it stands inside a written document.
    static QByteArray compactJson(const QJsonValue& value);

    static QJsonObject makeErrorReply(const QJsonValue& id, int32_t code, const QString& message,
        const QJsonValue& data = QJsonValue(QJsonValue::Undefined));
    static QJsonObject makeResultReply(const QJsonValue& id, const QJsonValue& result);

    // Parameter schemas.
    static QJsonObject paramSchema(const QString& type, const QString& description);
    static QJsonObject paramSchemaWithDefault(
        const QString& type, const QString& description, const QJsonValue& value);
    static QJsonObject enumParamSchema(const QStringList& allowed, const QString& description);
    static QJsonObject arrayParamSchema(const QJsonObject& items, const QString& description);
    static QJsonObject objectSchema(const QJsonObject& properties, const QStringList& required);

    // Typed getters; a bad value throws -32602 with data {"param": name}.
    [[noreturn]] static void throwParamError(const QString& name, const QString& what);
    static QString requireString(const QJsonObject& params, const QString& name);
    static double requireNumber(const QJsonObject& params, const QString& name);
    static int32_t requireInt(const QJsonObject& params, const QString& name);
    static QString optionalString(const QJsonObject& params, const QString& name, const QString& fallback);
    static double optionalNumber(const QJsonObject& params, const QString& name, double fallback);
    static int32_t optionalInt(const QJsonObject& params, const QString& name, int32_t fallback);
    static bool optionalBool(const QJsonObject& params, const QString& name, bool fallback);
    static QString requireAbsolutePath(const QJsonObject& params, const QString& name);

private:
    // Runs the method under the guard, then the epilogue: its result, or undefined with the error
    // it ended in.
    QJsonValue call(const Method& method, const QJsonObject& params, std::optional<RemoteError>& failure) const;

    // Transparent: a plain request's method is looked up without a copy.
    std::map<QString, Method, std::less<>> m_methods;
    MethodGuard m_guard;
    MethodEpilogue m_epilogue;
};
