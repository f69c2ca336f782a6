/*
 * Checks which request lines PlainRequest::scan accepts and what it reads from them. An accepted
 * line yields the method and the id, both as raw text and as a JSON value. For any line in the
 * second table scan returns no value, including valid JSON that it does not handle.
 */
#include "Remote/Protocol/PlainRequest.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainRequestTest, ReadsTheIdAsWrittenAndTheMethod)
{
    struct Case {
        const char* line;
        const char* idText;
        QJsonValue id;
    };
    // idText keeps the id as it stood in the line, so a string id includes its quotes: "a b" is
    // five bytes, while id() gives the three characters inside. Member order, spaces between
    // tokens and an empty params object do not matter.
    const Case cases[] = {
        { R"({"jsonrpc":"2.0","id":1,"method":"app.ping"})", "1", QJsonValue(1) },
        { R"({"method":"app.ping","params":{},"jsonrpc":"2.0","id":-7})", "-7", QJsonValue(-7) },
        { R"({ "jsonrpc" : "2.0", "id" : 0 , "method" : "app.ping" })", "0", QJsonValue(0) },
        { R"({"jsonrpc":"2.0","id":"a b","method":"app.ping"})", R"("a b")", QJsonValue("a b") },
        { R"({"jsonrpc":"2.0","id":null,"method":"app.ping"})", "null", QJsonValue(QJsonValue::Null) },
    };
    for (const Case& c : cases) {
        const std::optional<PlainRequest> request = PlainRequest::scan(c.line);
        // The checks below dereference the optional, so a declined line must end the test here.
        ASSERT_TRUE(request.has_value()) << c.line;
        EXPECT_EQ(request->idText, QByteArray(c.idText)) << c.line;
        EXPECT_EQ(request->id(), c.id) << c.line;
        EXPECT_EQ(request->method, QByteArray("app.ping")) << c.line;
    }
}

// Each is left to the JSON parser: it is no JSON, or its reply could differ from the plain one.
TEST(PlainRequestTest, EveryOtherLineIsLeftToTheParser)
{
    // Many rows are one step away from an accepted line. A sixteen-digit id is declined where
    // fifteen digits are taken, and so are -0, 01, fractions and exponents. Strings with a
    // backslash, a control character or a byte outside ASCII are declined, as are repeated or
    // unknown members and params with content. A line without an id is left out as well, so
    // notifications take the parser's way.
    const char* const lines[] = {
        R"({"jsonrpc":"2.0","method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1})",
        R"({"id":1,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1,"method":""})",
        R"({"jsonrpc":"1.0","id":1,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping","params":{"a":1}})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping","params":[]})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping","extra":1})",
        R"({"jsonrpc":"2.0","id":1,"id":2,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping","method":"app.info"})",
        R"({"jsonrpc":"2.0","id":1.5,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1e3,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":-0,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":01,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":1234567890123456,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":true,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":nullx,"method":"app.ping"})",
        R"({"jsonrpc":"2.0","id":"a\"b","method":"app.ping"})",
        "{\"jsonrpc\":\"2.0\",\"id\":\"\xC3\xBC\",\"method\":\"app.ping\"}",
        "{\"jsonrpc\":\"2.0\",\"id\":\"a\tb\",\"method\":\"app.ping\"}",
        R"({"jsonrpc":"2.0","id":1,"method":"app\u002eping"})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping"} x)",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping"},)",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping",})",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping")",
        R"({"jsonrpc":"2.0","id":1,"method":"app.ping)",
        R"({"jsonrpc":"2.0" "id":1,"method":"app.ping"})",
        R"([{"jsonrpc":"2.0","id":1,"method":"app.ping"}])",
        R"({})",
        "",
    };
    // No value is the whole result; scan does not tell broken JSON from valid JSON that it leaves
    // alone.
    for (const char* line : lines)
        EXPECT_FALSE(PlainRequest::scan(line).has_value()) << line;
}

} // namespace
