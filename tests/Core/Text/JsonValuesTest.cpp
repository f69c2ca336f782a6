/*
 * Pins down how values are read from JSON objects and variant maps with a default, and how blanks
 * are taken out of strings and of raw JSON text. The parse helper turns literals into objects for
 * the input and for the expected result, so the trimming test compares values and not their text
 * form.
 */
#include "Core/Text/JsonValues.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}

TEST(JsonValues, StringValue)
{
    const QJsonObject object = parse(R"({"name":"x","count":5,"none":null})");
    EXPECT_EQ(jsonStringValue(object, "name", "d"), "x");
    // A key that is present wins over the default even when its value is no string: 5 and null
    // both give an empty text.
    EXPECT_EQ(jsonStringValue(object, "count", "d"), "");
    EXPECT_EQ(jsonStringValue(object, "none", "d"), "");
    EXPECT_EQ(jsonStringValue(object, "missing", "d"), "d");
}

TEST(JsonValues, MapValueIsCaseSensitive)
{
    const QVariantMap map { { "Key", 12 } };
    // The map lookup converts where the JSON one does not: the integer 12 comes back as "12".
    EXPECT_EQ(mapStringValue(map, "Key", "d"), "12");
    EXPECT_EQ(mapStringValue(map, "key", "d"), "d");
    EXPECT_EQ(mapStringValue({}, "Key", "d"), "d");
}

TEST(JsonValues, TrimsNestedStringsOnly)
{
    QJsonObject object
        = parse(R"({"a":" x ","n":3,"b":true,"z":null,"o":{"list":[" y\t",{"deep":"\n z "},7]}})");
    trimJsonObjectStrings(object);
    EXPECT_EQ(object, parse(R"({"a":"x","n":3,"b":true,"z":null,"o":{"list":["y",{"deep":"z"},7]}})"));

    QJsonArray array = QJsonDocument::fromJson(R"([" a ",[" b "],1])").array();
    trimJsonArrayStrings(array);
    EXPECT_EQ(array, QJsonDocument::fromJson(R"(["a",["b"],1])").array());
}

TEST(JsonValues, RemoveBlanksOutsideQuotes)
{
    // An unclosed quote protects everything up to the end of the text, so the two blanks in the
    // second case stay.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "{ \"a key\" :\t\"a value\" ,\n \"n\": 1 }", "{\"a key\":\"a value\",\"n\":1}" },
        { "x \"open  to end", "x\"open  to end" },
        { "\"a\\\" b\" c", "\"a\\\"b\" c" }, // the quote after the backslash ends the stretch
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(removeBlanksOutsideQuotes(c.in), c.out) << c.in;
}

} // namespace
