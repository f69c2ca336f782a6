// The bytes are a client's stream on the remote-control socket: cut into lines, parsed and
// dispatched to methods that read their parameters with every typed getter. No input may crash,
// every reply must be a well-formed JSON-RPC 2.0 reply object, and a line that the plain reader
// takes must be a request object whose reply it writes byte for byte as the parsed path does.
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/LineBuffer.h"
#include "Remote/Protocol/PlainRequest.h"
#include "Remote/Protocol/RemoteError.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

JsonRpcDispatcher& dispatcher()
{
    static JsonRpcDispatcher table = [] {
        using D = JsonRpcDispatcher;
        JsonRpcDispatcher made;
        made.addMethod("app.ping", "", [](const QJsonObject&) { return QJsonValue(QJsonObject()); });
        made.addMethod("t.read", "", [](const QJsonObject& params) {
            QJsonObject out;
            out.insert("s", D::optionalString(params, "s", ""));
            out.insert("n", D::optionalNumber(params, "n", 0.0));
            out.insert("i", D::optionalInt(params, "i", 0));
            out.insert("b", D::optionalBool(params, "b", false));
            if (params.contains("p"))
                out.insert("p", D::requireAbsolutePath(params, "p"));
            if (params.contains("r"))
                out.insert("r", D::requireInt(params, "r"));
            return QJsonValue(out);
        });
        made.addMethod("t.throw", "", [](const QJsonObject& params) -> QJsonValue {
            throw RemoteError(
                D::optionalInt(params, "code", -32000), D::optionalString(params, "m", "x"), params);
        });
        made.setMethodGuard([](const QString& name) {
            if (name == QLatin1String("t.guarded"))
                throw RemoteError(-32008, "guarded");
        });
        return made;
    }();
    return table;
}

void check(const QJsonObject& reply)
{
    const bool ok = reply.value("jsonrpc") == QJsonValue("2.0") && reply.contains("id")
        && (reply.value("id").isString() || reply.value("id").isDouble() || reply.value("id").isNull())
        && (reply.contains("result") != reply.contains("error"))
        && (!reply.contains("error")
            || (reply.value("error").isObject() && reply.value("error").toObject().value("code").isDouble()
                && reply.value("error").toObject().value("message").isString()));
    if (!ok)
        std::abort();
    // The reply must survive its own wire form.
    const QByteArray text = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    if (text.contains('\n') || !QJsonDocument::fromJson(text).isObject())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LineBuffer buffer(4096);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // Two chunks, so that lines also cross a read boundary.
    const qsizetype half = bytes.size() / 2;
    QList<QByteArray> lines = buffer.feed(bytes.left(half));
    lines += buffer.feed(bytes.mid(half));
    for (const QByteArray& line : lines) {
        if (line.size() > 4096)
            std::abort();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        const bool object = error.error == QJsonParseError::NoError && document.isObject();
        const std::optional<PlainRequest> plain = PlainRequest::scan(line);
        if (plain && !object)
            std::abort();
        if (!object)
            continue;
        const std::optional<QJsonObject> reply = dispatcher().dispatch(document.object());
        if (reply)
            check(*reply);
        if (plain) {
            if (!reply || plain->id() != document.object().value("id"))
                std::abort();
            const std::optional<QByteArray> answer = dispatcher().answer(*plain);
            if (answer && *answer != QJsonDocument(*reply).toJson(QJsonDocument::Compact))
                std::abort();
        }
    }
    return 0;
}
