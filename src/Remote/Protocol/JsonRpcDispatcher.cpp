/*
 * Maps method names to handlers and turns JSON-RPC 2.0 requests into replies. There are two ways
 * in: dispatch checks a full request object and returns a reply object, while answer takes a plain
 * request without parameters and writes the reply text directly. Both end in call, which runs the
 * guard, the handler and the epilogue in this order and turns exceptions into a failure. The
 * static helpers further down serve the handlers: schema builders describe parameters to clients,
 * and the require and optional readers throw RemoteError with -32602, which call turns into an
 * error reply.
 */
#include "Remote/Protocol/JsonRpcDispatcher.h"

#include "Remote/Protocol/PlainRequest.h"
#include "Remote/Protocol/RemoteError.h"

#include <QDir>
#include <QJsonDocument>

#include <cmath>
#include <exception>
#include <limits>

namespace {

// Qt removes a member that is set to undefined, so a missing id has to become null for the reply
// to keep its id.
QJsonValue replyId(const QJsonValue& id)
{
    return id.isUndefined() ? QJsonValue(QJsonValue::Null) : id;
}

// Judges the value, not its spelling: 3 and 3.0 pass, 3.5 does not.
bool isIntegral(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    return std::isfinite(number) && std::floor(number) == number;
}

// Whole numbers outside the 32-bit range are clamped; handlers range-check what they use.
int32_t toInt32(double number)
{
    // Compared as doubles before the cast, because casting a double outside the range is undefined
    // behaviour. 3e9 gives 2147483647 and -3e9 gives -2147483648. Callers have ruled out NaN with
    // isIntegral.
    if (number >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (number <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(number);
}

} // namespace

void JsonRpcDispatcher::addMethod(Method method)
{
    // Copied out first, because the next line moves the method that holds the name. Registering a
    // name again replaces the earlier method.
    const QString name = method.name;
    m_methods.insert_or_assign(name, std::move(method));
}

void JsonRpcDispatcher::addMethod(const QString& name, const QString& description, Handler handler)
{
    addMethod(Method { name, description, {}, {}, std::move(handler) });
}

bool JsonRpcDispatcher::hasMethod(const QString& name) const
{
    return m_methods.count(name) != 0;
}

void JsonRpcDispatcher::setMethodGuard(MethodGuard guard)
{
    m_guard = std::move(guard);
}

void JsonRpcDispatcher::setMethodEpilogue(MethodEpilogue epilogue)
{
    m_epilogue = std::move(epilogue);
}

QStringList JsonRpcDispatcher::methodNames() const
{
    QStringList names;
    for (const auto& entry : m_methods)
        names.append(entry.first);
    return names;
}

QJsonArray JsonRpcDispatcher::describe() const
{
    QJsonArray list;
    for (const auto& [name, method] : m_methods) {
        QJsonObject item;
        item.insert(QStringLiteral("name"), name);
        item.insert(QStringLiteral("description"), method.description);
        // A method without a parameter schema is described as taking an object with no properties,
        // so that clients find an object schema under params either way. An unknown result is left
        // out instead.
        if (method.params.isEmpty())
            item.insert(QStringLiteral("params"),
                QJsonObject { { QStringLiteral("type"), QStringLiteral("object") },
                    { QStringLiteral("properties"), QJsonObject() } });
        else
            item.insert(QStringLiteral("params"), method.params);
        if (!method.result.isEmpty())
            item.insert(QStringLiteral("result"), method.result);
        list.append(item);
    }
    return list;
}

// Copies the marked methods but neither the guard nor the epilogue, so calls through the part do
// not run these two. Methods added later do not appear in it.
JsonRpcDispatcher JsonRpcDispatcher::anyThreadMethods() const
{
    JsonRpcDispatcher part;
    for (const auto& [name, method] : m_methods) {
        if (method.anyThread)
            part.m_methods.emplace(name, method);
    }
    return part;
}

// An empty return means that no reply is due. Faults in id, jsonrpc or method are answered even
// without an id, since such a request is not a valid notification; from params on, a request
// without an id runs but gets no reply. An unknown method with id 7 gets -32601 with id 7, and
// without an id gets nothing.
std::optional<QJsonObject> JsonRpcDispatcher::dispatch(const QJsonObject& request) const
{
    const bool hasId = request.contains(QStringLiteral("id"));
    const QJsonValue rawId = request.value(QStringLiteral("id"));
    // An id of a wrong type cannot be echoed, so this reply carries null.
    if (hasId && !rawId.isString() && !rawId.isDouble() && !rawId.isNull())
        return makeErrorReply(
            QJsonValue::Null, -32600, QStringLiteral("id must be a string, a number or null"));
    const QJsonValue id = hasId ? rawId : QJsonValue(QJsonValue::Null);

    const QJsonValue version = request.value(QStringLiteral("jsonrpc"));
    if (!version.isString() || version.toString() != QLatin1String("2.0"))
        return makeErrorReply(id, -32600, QStringLiteral("jsonrpc must be \"2.0\""));

    const QJsonValue methodValue = request.value(QStringLiteral("method"));
    if (!methodValue.isString() || methodValue.toString().isEmpty())
        return makeErrorReply(id, -32600, QStringLiteral("method must be a non-empty string"));
    const QString name = methodValue.toString();

    auto reply = [&](QJsonObject object) -> std::optional<QJsonObject> {
        if (!hasId)
            return std::nullopt;
        return object;
    };

    QJsonObject params;
    // Missing params become an empty object, so handlers report missing values through their
    // readers. An array is refused, as parameters are read by name only.
    if (request.contains(QStringLiteral("params"))) {
        const QJsonValue value = request.value(QStringLiteral("params"));
        if (!value.isObject())
            return reply(makeErrorReply(id, -32602, QStringLiteral("params must be an object")));
        params = value.toObject();
    }

    const auto found = m_methods.find(name);
    if (found == m_methods.end())
        return reply(makeErrorReply(id, -32601, QStringLiteral("method not found: ") + name,
            QJsonObject { { QStringLiteral("method"), name } }));

    std::optional<RemoteError> failure;
    const QJsonValue result = call(found->second, params, failure);
    if (failure)
        return reply(makeErrorReply(id, failure->code, failure->message, failure->data));
    return reply(makeResultReply(id, result));
}

// An empty return means here that the method is unknown, not that no reply is due as in dispatch,
// so the caller has to tell the two apart.
std::optional<QByteArray> JsonRpcDispatcher::answer(const PlainRequest& request) const
{
    const auto found = m_methods.find(QLatin1StringView(request.method));
    if (found == m_methods.end())
        return std::nullopt;
    std::optional<RemoteError> failure;
    const QJsonValue result = call(found->second, QJsonObject(), failure);
    if (failure)
        return compactJson(makeErrorReply(request.id(), failure->code, failure->message, failure->data));
    // The members as the writer orders them: by name.
    static constexpr QByteArrayView head = "{\"id\":";
    static constexpr QByteArrayView middle = ",\"jsonrpc\":\"2.0\",\"result\":";
    const QByteArray value = compactJson(result);
    QByteArray text;
    text.reserve(head.size() + request.idText.size() + middle.size() + value.size() + 1);
    // The id text goes in as it stands, so it must already be valid JSON, with its quotes if it is
    // a string. The id text 7 and an empty result give {"id":7,"jsonrpc":"2.0","result":{}}.
    text.append(head).append(request.idText).append(middle).append(value).append('}');
    return text;
}

// Reports an error through failure and then returns undefined; on success failure stays untouched.
// A throw from the guard skips the handler, and a throw from either skips the epilogue.
QJsonValue JsonRpcDispatcher::call(
    const Method& method, const QJsonObject& params, std::optional<RemoteError>& failure) const
{
    try {
        if (m_guard)
            m_guard(method.name);
        // A copy: a method may take the dispatcher down with its owner.
        const MethodEpilogue epilogue = m_epilogue;
        const QJsonValue result = method.handler ? method.handler(params) : QJsonValue(QJsonValue::Undefined);
        if (epilogue)
            epilogue();
        // A handler with nothing to say yields an empty object, since an undefined result would
        // drop the result member from the reply.
        return result.isUndefined() ? QJsonValue(QJsonObject()) : result;
    } catch (const RemoteError& thrown) {
        // Caught first, so that its own code, message and data reach the client. Other standard
        // exceptions keep only their text, under -32000, and anything else becomes a plain
        // internal error.
        failure = thrown;
    } catch (const std::exception& thrown) {
        failure = RemoteError(-32000, QString::fromUtf8(thrown.what()));
    } catch (...) {
        failure = RemoteError(-32603, QStringLiteral("internal error"));
    }
    return QJsonValue(QJsonValue::Undefined);
}

QByteArray JsonRpcDispatcher::compactJson(const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return object.isEmpty() ? QByteArray("{}") : QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A document holds no bare value: the one of a one-element array, without its brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    // The value 5 is written as [5], three bytes, and the middle one is kept.
    return wrapped.mid(1, wrapped.size() - 2);
}

namespace {

// The reply shape with its members in place: a copy with two members set costs far less than an
// object built member by member, once per reply.
QJsonObject replyShape(const QString& member)
{
    return QJsonObject { { QStringLiteral("jsonrpc"), QStringLiteral("2.0") },
        { QStringLiteral("id"), QJsonValue::Null }, { member, QJsonValue::Null } };
}

QJsonObject fillReply(
    const QJsonObject& shape, const QString& member, const QJsonValue& id, const QJsonValue& value)
{
    // The copy detaches at the first write, so the shared shape keeps its nulls for the next
    // reply.
    QJsonObject reply = shape;
    reply[QStringLiteral("id")] = replyId(id);
    // The member must be the one the shape was made with, or the reply would carry an extra null
    // member.
    reply[member] = value;
    return reply;
}

} // namespace

QJsonObject JsonRpcDispatcher::makeErrorReply(
    const QJsonValue& id, int32_t code, const QString& message, const QJsonValue& data)
{
    // Built on the first call; the language guarantees that this happens once even if several
    // threads arrive together.
    static const QJsonObject shape = replyShape(QStringLiteral("error"));
    QJsonObject error { { QStringLiteral("code"), code }, { QStringLiteral("message"), message } };
    // Only undefined leaves data out; a null is sent as null.
    if (!data.isUndefined())
        error.insert(QStringLiteral("data"), data);
    return fillReply(shape, QStringLiteral("error"), id, error);
}

QJsonObject JsonRpcDispatcher::makeResultReply(const QJsonValue& id, const QJsonValue& result)
{
    static const QJsonObject shape = replyShape(QStringLiteral("result"));
    return fillReply(shape, QStringLiteral("result"), id, result);
}

QJsonObject JsonRpcDispatcher::paramSchema(const QString& type, const QString& description)
{
    return QJsonObject { { QStringLiteral("type"), type }, { QStringLiteral("description"), description } };
}

// The default only informs the client. The value used for a missing parameter is the fallback
// passed to the optional reader, so the two have to be kept equal.
QJsonObject JsonRpcDispatcher::paramSchemaWithDefault(
    const QString& type, const QString& description, const QJsonValue& value)
{
    QJsonObject schema = paramSchema(type, description);
    schema.insert(QStringLiteral("default"), value);
    return schema;
}

// Describes the allowed values but does not enforce them: the string readers below check only the
// type, so the handler has to compare the value itself.
QJsonObject JsonRpcDispatcher::enumParamSchema(const QStringList& allowed, const QString& description)
{
    QJsonObject schema = paramSchema(QStringLiteral("string"), description);
    schema.insert(QStringLiteral("enum"), QJsonArray::fromStringList(allowed));
    return schema;
}

QJsonObject JsonRpcDispatcher::arrayParamSchema(const QJsonObject& items, const QString& description)
{
    QJsonObject schema = paramSchema(QStringLiteral("array"), description);
    schema.insert(QStringLiteral("items"), items);
    return schema;
}

QJsonObject JsonRpcDispatcher::objectSchema(const QJsonObject& properties, const QStringList& required)
{
    QJsonObject schema { { QStringLiteral("type"), QStringLiteral("object") },
        { QStringLiteral("properties"), properties } };
    if (!required.isEmpty())
        schema.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    return schema;
}

// Does not return, and the readers rely on that: they go on to convert the value without another
// check. The text reads like: missing or non-string parameter "path".
void JsonRpcDispatcher::throwParamError(const QString& name, const QString& what)
{
    throw RemoteError(-32602, QStringLiteral("%1 parameter \"%2\"").arg(what, name),
        QJsonObject { { QStringLiteral("param"), name } });
}

// A missing key reads as undefined, which is no string, so one test covers both cases.
QString JsonRpcDispatcher::requireString(const QJsonObject& params, const QString& name)
{
    const QJsonValue value = params.value(name);
    if (!value.isString())
        throwParamError(name, QStringLiteral("missing or non-string"));
    return value.toString();
}

double JsonRpcDispatcher::requireNumber(const QJsonObject& params, const QString& name)
{
    const QJsonValue value = params.value(name);
    if (!value.isDouble())
        throwParamError(name, QStringLiteral("missing or non-numeric"));
    return value.toDouble();
}

// 2.5 is an error, but 1e10 is clamped to 2147483647 without one, so a handler must check its own
// range.
int32_t JsonRpcDispatcher::requireInt(const QJsonObject& params, const QString& name)
{
    const QJsonValue value = params.value(name);
    if (!isIntegral(value))
        throwParamError(name, QStringLiteral("missing or non-integer"));
    return toInt32(value.toDouble());
}

// The fallback stands in only for an absent key. A key that is present with null is an error, and
// the other optional readers follow the same rule.
QString JsonRpcDispatcher::optionalString(
    const QJsonObject& params, const QString& name, const QString& fallback)
{
    if (!params.contains(name))
        return fallback;
    const QJsonValue value = params.value(name);
    if (!value.isString())
        throwParamError(name, QStringLiteral("non-string"));
    return value.toString();
}

double JsonRpcDispatcher::optionalNumber(const QJsonObject& params, const QString& name, double fallback)
{
    if (!params.contains(name))
        return fallback;
    const QJsonValue value = params.value(name);
    if (!value.isDouble())
        throwParamError(name, QStringLiteral("non-numeric"));
    return value.toDouble();
}

int32_t JsonRpcDispatcher::optionalInt(const QJsonObject& params, const QString& name, int32_t fallback)
{
    if (!params.contains(name))
        return fallback;
    const QJsonValue value = params.value(name);
    if (!isIntegral(value))
        throwParamError(name, QStringLiteral("non-integer"));
    return toInt32(value.toDouble());
}

// Takes only true and false; the numbers 0 and 1 are errors.
bool JsonRpcDispatcher::optionalBool(const QJsonObject& params, const QString& name, bool fallback)
{
    if (!params.contains(name))
        return fallback;
    const QJsonValue value = params.value(name);
    if (!value.isBool())
        throwParamError(name, QStringLiteral("non-boolean"));
    return value.toBool();
}

// Tests the form of the path only and returns it as given; whether the file exists is left to the
// handler. clip.wav and ~/clip.wav are both refused.
QString JsonRpcDispatcher::requireAbsolutePath(const QJsonObject& params, const QString& name)
{
    const QString path = requireString(params, name);
    if (path.isEmpty() || path.startsWith(QLatin1Char('~')) || QDir::isRelativePath(path))
        throw RemoteError(-32602,
            QStringLiteral(
                "parameter \"%1\" must be an absolute path: a relative one would resolve against the "
                "app's own folder, and a leading ~ is not expanded")
                .arg(name),
            QJsonObject { { QStringLiteral("param"), name }, { QStringLiteral("path"), path } });
    return path;
}
