/*
 * Pins what a caller of JsonRpcDispatcher can observe: the exact reply to a request, whether a
 * handler ran, and how the guard and epilogue frame it. Before each fixture test SetUp registers
 * methods that end in different ways, and the tests send parsed text through dispatch and compare
 * compact JSON. One test sends the same lines through PlainRequest::scan and answer and requires
 * the same bytes as dispatch. The tests at the end call the static schema builders and parameter
 * getters, which need no dispatcher object.
 */
#include "Remote/Protocol/JsonRpcDispatcher.h"

#include "Remote/Protocol/PlainRequest.h"
#include "Remote/Protocol/RemoteError.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object, so a typo
// in a test literal shows up as {} in the comparison.
QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Objects print their keys in sorted order, so two values compare equal whatever order their
// members were written in. QJsonDocument takes an object or an array at the top, which is why a
// scalar is wrapped: 5 prints as [5].
std::string str(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
    return QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact).toStdString();
}

class JsonRpcDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter is the visible side effect of this handler. It tells a handler that ran from
        // one that was skipped, even where there is no reply to look at.
        dispatcher.addMethod(QStringLiteral("app.ping"), QStringLiteral("ping"), [this](const QJsonObject&) {
            ++calls;
            return QJsonValue(QJsonObject());
        });
        // Undefined and null are separate cases: the reply to this one carries "result":{}, while
        // t.null keeps "result":null.
        dispatcher.addMethod(QStringLiteral("t.undefined"), QString(),
            [](const QJsonObject&) { return QJsonValue(QJsonValue::Undefined); });
        dispatcher.addMethod(QStringLiteral("t.null"), QString(),
            [](const QJsonObject&) { return QJsonValue(QJsonValue::Null); });
        dispatcher.addMethod(QStringLiteral("t.echo"), QString(),
            [](const QJsonObject& params) { return QJsonValue(params); });
        // A RemoteError passes its code, message and data into the error object of the reply
        // unchanged.
        dispatcher.addMethod(QStringLiteral("t.remote"), QString(), [](const QJsonObject&) -> QJsonValue {
            throw RemoteError(-32004, QStringLiteral("absent"), QJsonObject { { QStringLiteral("k"), 1 } });
        });
        // A standard exception is reported as -32000 with its what() text as the message.
        dispatcher.addMethod(QStringLiteral("t.std"), QString(),
            [](const QJsonObject&) -> QJsonValue { throw std::runtime_error("disk full"); });
        // An int is not a std::exception, so nothing about it can be quoted: the reply is -32603
        // with the fixed text "internal error".
        dispatcher.addMethod(
            QStringLiteral("t.other"), QString(), [](const QJsonObject&) -> QJsonValue { throw 42; });
    }

    JsonRpcDispatcher dispatcher;
    // GoogleTest builds a new fixture object for each test, so the count starts at zero every
    // time.
    int calls = 0;
};

TEST_F(JsonRpcDispatcherTest, RequestsAndTheirExactReplies)
{
    struct Case {
        const char* request;
        const char* reply; // empty: no reply
    };
    // The rows also fix the order of the checks. An unknown method with array params gets -32602,
    // not -32601, so params are judged before the name is looked up. A missing id silences bad
    // params, an unknown method and a throwing handler, but a wrong jsonrpc or method member is
    // still answered, with a null id. An explicit "id":null is a request and gets its reply.
    const Case cases[] = {
        { R"({"jsonrpc":"2.0","method":"app.ping","id":1})", R"({"id":1,"jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","method":"app.ping","id":"a","extra":5})",
            R"({"id":"a","jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","method":"app.ping"})", "" },
        { R"({"jsonrpc":"2.0","method":"app.ping","id":null})",
            R"({"id":null,"jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","method":"app.ping","id":true})",
            R"({"error":{"code":-32600,"message":"id must be a string, a number or null"},"id":null,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"1.0","method":"app.ping"})",
            R"({"error":{"code":-32600,"message":"jsonrpc must be \"2.0\""},"id":null,"jsonrpc":"2.0"})" },
        { R"({"method":"app.ping","id":3})",
            R"({"error":{"code":-32600,"message":"jsonrpc must be \"2.0\""},"id":3,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"","id":3})",
            R"({"error":{"code":-32600,"message":"method must be a non-empty string"},"id":3,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":7})",
            R"({"error":{"code":-32600,"message":"method must be a non-empty string"},"id":null,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"app.ping","params":[]})", "" },
        { R"({"jsonrpc":"2.0","method":"no.such","params":[],"id":4})",
            R"({"error":{"code":-32602,"message":"params must be an object"},"id":4,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"no.such","id":5})",
            R"({"error":{"code":-32601,"data":{"method":"no.such"},"message":"method not found: no.such"},"id":5,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"no.such"})", "" },
        { R"({"jsonrpc":"2.0","method":"t.undefined","id":6})", R"({"id":6,"jsonrpc":"2.0","result":{}})" },
        { R"({"jsonrpc":"2.0","method":"t.null","id":6})", R"({"id":6,"jsonrpc":"2.0","result":null})" },
        { R"({"jsonrpc":"2.0","method":"t.echo","id":6,"params":{"a":[1]}})",
            R"({"id":6,"jsonrpc":"2.0","result":{"a":[1]}})" },
        { R"({"jsonrpc":"2.0","method":"t.remote","id":7})",
            R"({"error":{"code":-32004,"data":{"k":1},"message":"absent"},"id":7,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"t.remote"})", "" },
        { R"({"jsonrpc":"2.0","method":"t.std","id":8})",
            R"({"error":{"code":-32000,"message":"disk full"},"id":8,"jsonrpc":"2.0"})" },
        { R"({"jsonrpc":"2.0","method":"t.other","id":9})",
            R"({"error":{"code":-32603,"message":"internal error"},"id":9,"jsonrpc":"2.0"})" },
    };
    for (const Case& c : cases) {
        const std::optional<QJsonObject> reply = dispatcher.dispatch(parse(c.request));
        // The conversion to std::string compares the characters; comparing the two pointers would
        // say nothing about an empty text.
        if (std::string(c.reply).empty())
            EXPECT_FALSE(reply.has_value()) << c.request;
        else {
            // This has to be an ASSERT, because the next line dereferences the optional.
            ASSERT_TRUE(reply.has_value()) << c.request;
            // The expected text takes the same way through parse and str, so its spacing and
            // member order do not matter, while a differing or additional member does.
            EXPECT_EQ(str(*reply), str(parse(c.reply))) << c.request;
        }
    }
}

TEST_F(JsonRpcDispatcherTest, ANotificationRunsItsMethod)
{
    // The reply is empty with or without a call, so the counter is the evidence that the handler
    // ran.
    dispatcher.dispatch(parse(R"({"jsonrpc":"2.0","method":"app.ping"})"));
    EXPECT_EQ(calls, 1);
}

TEST_F(JsonRpcDispatcherTest, TheGuardRunsBeforeTheHandlerAndCanRefuse)
{
    // The guard refuses by throwing, and its RemoteError becomes the error reply just as one
    // thrown by a handler does. Returning normally lets the method run.
    dispatcher.setMethodGuard([](const QString& name) {
        if (name == QLatin1String("app.ping"))
            throw RemoteError(
                -32008, QStringLiteral("wait"), QJsonObject { { QStringLiteral("method"), name } });
    });
    const auto reply = dispatcher.dispatch(parse(R"({"jsonrpc":"2.0","method":"app.ping","id":1})"));
    ASSERT_TRUE(reply);
    // If there were no error member, value would give undefined and toInt 0, so the check would
    // fail with a plain mismatch.
    EXPECT_EQ(reply->value("error").toObject().value("code").toInt(), -32008);
    // Zero calls shows that the refusal came before the handler and did not merely replace its
    // result.
    EXPECT_EQ(calls, 0);
    // The guard stays installed but lets other names through. The result of t.null is null, so the
    // test asks for the key and not for a value.
    EXPECT_TRUE(
        dispatcher.dispatch(parse(R"({"jsonrpc":"2.0","method":"t.null","id":1})"))->contains("result"));
}

TEST_F(JsonRpcDispatcherTest, TheEpilogueRunsAfterEachMethodThatSucceeded)
{
    // Two callbacks below append to this local by reference, so they may not be called after the
    // test body has returned.
    QStringList order;
    dispatcher.addMethod(QStringLiteral("t.log"), QString(), [&order](const QJsonObject&) {
        order << QStringLiteral("method");
        return QJsonValue(1);
    });
    // The two schemas stay empty and the last member is set to true. This is the method called
    // further down on the copy from anyThreadMethods.
    dispatcher.addMethod(JsonRpcDispatcher::Method { QStringLiteral("t.anywhere"), QString(), {}, {},
        [](const QJsonObject&) { return QJsonValue(2); }, true });
    dispatcher.setMethodGuard([](const QString& name) {
        if (name == QLatin1String("app.ping"))
            throw RemoteError(-32008, QStringLiteral("wait"));
    });
    dispatcher.setMethodEpilogue([&order] { order << QStringLiteral("epilogue"); });

    EXPECT_EQ(
        dispatcher.dispatch(parse(R"({"jsonrpc":"2.0","method":"t.log","id":1})"))->value("result").toInt(),
        1);
    // The order of the two entries matters as much as their presence: the epilogue comes after the
    // handler.
    EXPECT_EQ(order, (QStringList { QStringLiteral("method"), QStringLiteral("epilogue") }));
    // A method the guard refused, one that failed and an unknown one leave it out.
    order.clear();
    // The names stand for the three ways to fail, in the order of the comment above: app.ping is
    // refused, t.remote throws, t.absent was never added. The array from toUtf8 lives until the
    // end of the full expression, so the pointer from constData stays valid while parse reads it.
    for (const char* method : { "app.ping", "t.remote", "t.absent" })
        dispatcher.dispatch(parse(QStringLiteral(R"({"jsonrpc":"2.0","method":"%1","id":1})")
                                      .arg(QLatin1String(method))
                                      .toUtf8()
                                      .constData()));
    EXPECT_TRUE(order.isEmpty()) << order.join(QLatin1Char(' ')).toStdString();
    // The socket thread's copy runs without it.
    const JsonRpcDispatcher anyThread = dispatcher.anyThreadMethods();
    EXPECT_EQ(anyThread.dispatch(parse(R"({"jsonrpc":"2.0","method":"t.anywhere","id":1})"))
                  ->value("result")
                  .toInt(),
        2);
    // The 2 above shows that the handler ran in the copy, and the list that is still empty shows
    // that no epilogue followed.
    EXPECT_TRUE(order.isEmpty());
}

TEST_F(JsonRpcDispatcherTest, AddingUnderAnExistingNameReplacesTheMethod)
{
    // The second argument of objectSchema names the required parameters, which end up in the
    // "required" array of the schema.
    dispatcher.addMethod(JsonRpcDispatcher::Method { QStringLiteral("app.ping"), QStringLiteral("new"),
        JsonRpcDispatcher::objectSchema({ { "x", JsonRpcDispatcher::paramSchema("integer", "X") } }, { "x" }),
        QJsonObject { { "type", "object" } }, [](const QJsonObject&) { return QJsonValue(5); } });
    // Replacing must not leave a second entry behind; a duplicate name would make this count 2.
    EXPECT_EQ(dispatcher.methodNames().count(QStringLiteral("app.ping")), 1);
    const QJsonArray described = dispatcher.describe();
    // Index 0 is app.ping because the descriptions come sorted by name and the other names in the
    // fixture begin with "t.". A result schema that was given appears as "result".
    EXPECT_EQ(
        str(described.at(0)), str(parse(R"({"name":"app.ping","description":"new","params":{"type":"object",
            "properties":{"x":{"type":"integer","description":"X"}},"required":["x"]},"result":{"type":"object"}})")));
    // The reply shows that the handler was exchanged too, not just the description.
    EXPECT_EQ(dispatcher.dispatch(parse(R"({"jsonrpc":"2.0","method":"app.ping","id":1})"))
                  ->value("result")
                  .toInt(),
        5);
}

TEST_F(JsonRpcDispatcherTest, DescribeListsMethodsSortedWithDefaultParams)
{
    const QStringList names = dispatcher.methodNames();
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
    const QJsonArray described = dispatcher.describe();
    // Checked with ASSERT so that at(0) below is not reached with a list of the wrong length.
    ASSERT_EQ(described.size(), names.size());
    const QJsonObject first = described.at(0).toObject();
    // A method added without schemas is described with an empty object schema for its params and
    // with no "result" member.
    EXPECT_EQ(str(first),
        str(parse(R"({"name":"app.ping","description":"ping","params":{"type":"object","properties":{}}})")));
}

TEST_F(JsonRpcDispatcherTest, PlainRequestsAreAnsweredByteForByteAsParsedOnes)
{
    // Together with the fixture's methods, these cover the kinds of result that answer has to
    // write: array, text, fraction and nested object.
    dispatcher.addMethod(QStringLiteral("t.array"), QString(),
        [](const QJsonObject&) { return QJsonValue(QJsonArray { 1, "two", QJsonValue::Null }); });
    // The text holds a quote, a backslash, a slash, a two-byte UTF-8 character and a line feed, so
    // any difference in escaping between the two paths shows.
    dispatcher.addMethod(QStringLiteral("t.text"), QString(),
        [](const QJsonObject&) { return QJsonValue(QString::fromUtf8("a\"b\\c/\xC3\xBC\n")); });
    dispatcher.addMethod(QStringLiteral("t.number"), QString(), [](const QJsonObject&) { return QJsonValue(1.5); });
    // The members are given as z, then a, but compact output sorts them, and the plain path has to
    // print them in that sorted order as well.
    dispatcher.addMethod(QStringLiteral("t.object"), QString(),
        [](const QJsonObject&) { return QJsonValue(QJsonObject { { "z", 1 }, { "a", QJsonObject() } }); });
    dispatcher.setMethodGuard([](const QString& name) {
        if (name == QLatin1String("t.guarded"))
            throw RemoteError(-32008, QStringLiteral("wait"), QJsonObject { { QStringLiteral("method"), name } });
    });
    dispatcher.addMethod(QStringLiteral("t.guarded"), QString(), [](const QJsonObject&) { return QJsonValue(1); });
    const char* const methods[] = { "app.ping", "t.undefined", "t.null", "t.echo", "t.remote", "t.std", "t.other",
        "t.array", "t.text", "t.number", "t.object", "t.guarded" };
    // Every form of the members that the scan takes, each with every kind of result.
    const char* const forms[] = {
        R"({"jsonrpc":"2.0","id":1,"method":"%1"})",
        R"({"method":"%1","id":0,"jsonrpc":"2.0"})",
        R"( { "id" : -42 , "jsonrpc" : "2.0" , "method" : "%1" , "params" : { } } )",
        "{\t\"jsonrpc\":\"2.0\",\"id\":999999999999999,\"method\":\"%1\",\"params\":{}}\r",
        R"({"jsonrpc":"2.0","id":-999999999999999,"method":"%1"})",
        R"({"jsonrpc":"2.0","id":null,"method":"%1"})",
        R"({"jsonrpc":"2.0","id":"","method":"%1"})",
        R"({"jsonrpc":"2.0","id":" !#$%&'()*+,-./09:;<=>?@AZ[]^_`az{|}~","method":"%1"})",
    };
    // Eight forms times twelve methods gives 96 lines. The ids include zero, both signs at fifteen
    // digits, null, an empty string and one full of punctuation.
    for (const char* form : forms) {
        for (const char* method : methods) {
            // arg replaces %1 and leaves the "%&" inside the last id alone, since a place marker
            // needs a digit after the percent sign.
            const QByteArray line = QString::fromLatin1(form).arg(QLatin1String(method)).toLatin1();
            const std::optional<PlainRequest> plain = PlainRequest::scan(line);
            ASSERT_TRUE(plain.has_value()) << line.toStdString();
            // Both paths run the handler, so each line calls its method twice.
            const std::optional<QJsonObject> parsed = dispatcher.dispatch(QJsonDocument::fromJson(line).object());
            ASSERT_TRUE(parsed.has_value()) << line.toStdString();
            const std::optional<QByteArray> answer = dispatcher.answer(*plain);
            ASSERT_TRUE(answer.has_value()) << line.toStdString();
            // Here the raw bytes are compared without parse and str in between. Member order,
            // spacing and escapes of answer must all match the compact output of QJsonDocument.
            EXPECT_EQ(answer->toStdString(), QJsonDocument(*parsed).toJson(QJsonDocument::Compact).toStdString())
                << line.toStdString();
        }
    }
    // app.ping appears once per form and runs through dispatch and through answer: 2 * 8 = 16
    // calls.
    EXPECT_EQ(calls, 2 * static_cast<int>(std::size(forms)));
    // For an unknown method answer gives no value even though the request has an id, where
    // dispatch would reply with -32601. An empty answer therefore does not mean that the request
    // was a notification.
    EXPECT_FALSE(dispatcher.answer(*PlainRequest::scan(R"({"jsonrpc":"2.0","id":1,"method":"no.such"})")));
}

TEST(JsonRpcSchemaTest, BuildersMakeTheirShapes)
{
    using D = JsonRpcDispatcher;
    // The expected texts in this test are not passed through parse, so they must be written
    // compactly and with sorted keys.
    EXPECT_EQ(str(D::paramSchemaWithDefault("integer", "T", 10000)),
        R"({"default":10000,"description":"T","type":"integer"})");
    EXPECT_EQ(str(D::enumParamSchema({ "a", "b" }, "E")),
        R"({"description":"E","enum":["a","b"],"type":"string"})");
    EXPECT_EQ(str(D::arrayParamSchema(D::paramSchema("string", "S"), "A")),
        R"({"description":"A","items":{"description":"S","type":"string"},"type":"array"})");
    // With no required names the "required" member is left out, while "properties" stays even when
    // empty.
    EXPECT_EQ(str(D::objectSchema({}, {})), R"({"properties":{},"type":"object"})");
}

TEST(JsonRpcGetterTest, TypedGettersAcceptAndRefuse)
{
    using D = JsonRpcDispatcher;
    const QJsonObject params = parse(R"({"s":"x","n":2.5,"i":3.0,"b":true,"one":1,"nul":null,"big":1e12})");
    EXPECT_EQ(D::requireString(params, "s"), "x");
    EXPECT_EQ(D::requireNumber(params, "n"), 2.5);
    // 3.0 counts as an integer because its value is whole; 2.5 is refused in the table below.
    EXPECT_EQ(D::requireInt(params, "i"), 3);
    EXPECT_EQ(D::optionalInt(params, "absent", 7), 7);
    EXPECT_EQ(D::optionalBool(params, "b", false), true);
    EXPECT_EQ(D::optionalString(params, "absent", "d"), "d");
    EXPECT_EQ(D::optionalNumber(params, "i", 0.0), 3.0);
    // A whole number beyond the range is clamped, not refused: 1e12 comes back as 2147483647.
    EXPECT_EQ(D::requireInt(params, "big"), std::numeric_limits<int32_t>::max());

    struct Case {
        std::function<void()> call;
        const char* message;
        const char* param;
    };
    // A default stands in for an absent parameter, not for a wrong one: a null that is present is
    // refused by the optional getters as well. Types are not converted either, so 1 is no boolean
    // and true is no number. Messages of the require getters begin with "missing or", since they
    // report both cases alike.
    const Case cases[] = {
        { [&] { D::optionalBool(params, "one", false); }, R"(non-boolean parameter "one")", "one" },
        { [&] { D::optionalInt(params, "n", 0); }, R"(non-integer parameter "n")", "n" },
        { [&] { D::optionalInt(params, "nul", 0); }, R"(non-integer parameter "nul")", "nul" },
        { [&] { D::requireInt(params, "absent"); }, R"(missing or non-integer parameter "absent")",
            "absent" },
        { [&] { D::requireString(params, "n"); }, R"(missing or non-string parameter "n")", "n" },
        { [&] { D::requireNumber(params, "s"); }, R"(missing or non-numeric parameter "s")", "s" },
        { [&] { D::optionalString(params, "nul", ""); }, R"(non-string parameter "nul")", "nul" },
        { [&] { D::optionalNumber(params, "b", 0); }, R"(non-numeric parameter "b")", "b" },
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached when the getter returned without throwing, which would otherwise let the row
            // pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const RemoteError& error) {
            EXPECT_EQ(error.code, -32602);
            EXPECT_EQ(error.message.toStdString(), c.message);
            // The data names the offending parameter, so a client need not take it out of the
            // message.
            EXPECT_EQ(str(error.data), str(QJsonObject { { "param", c.param } }));
        }
    }
}

TEST(JsonRpcGetterTest, AbsolutePathRefusesRelativeForms)
{
    // A leading ~ counts as relative and is not expanded, and the empty string is refused like any
    // other relative path.
    for (const char* path : { "~/a.wav", "a.wav", "", "dir/a.wav" }) {
        const QJsonObject params { { "path", path } };
        try {
            JsonRpcDispatcher::requireAbsolutePath(params, "path");
            ADD_FAILURE() << path;
        } catch (const RemoteError& error) {
            EXPECT_EQ(error.code, -32602) << path;
            // Just the start of the message is fixed; what follows it may change without breaking
            // this test.
            EXPECT_TRUE(error.message.startsWith(R"(parameter "path" must be an absolute path)")) << path;
            // The refused path is sent back exactly as it came in, next to the parameter name.
            EXPECT_EQ(str(error.data), str(QJsonObject { { "param", "path" }, { "path", path } })) << path;
        }
    }
    // The key "p" shows that the name comes from the argument, and the accepted path is returned
    // unchanged.
    EXPECT_EQ(
        JsonRpcDispatcher::requireAbsolutePath(QJsonObject { { "p", "/tmp/a.wav" } }, "p"), "/tmp/a.wav");
}

} // namespace
