/*
 * Checks Base64 in both directions, including the padding forms and the last two characters of the
 * alphabet. Decoding reports no error: it returns what it had when it met a character outside the
 * alphabet.
 */
#include "Core/Files/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, EncodesTheRfcVectors)
{
    const struct {
        const char* bytes;
        const char* text;
    } cases[] = {
        { "", "" },
        { "f", "Zg==" },
        { "fo", "Zm8=" },
        { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" },
        { "foobar", "Zm9vYmFy" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base64Encode(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByte)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    // Lengths 0, 37, 74 and so on to 222 leave all three remainders by 3, so each padding form
    // occurs.
    for (size_t length = 0; length <= bytes.size(); length += 37) {
        const std::string part = bytes.substr(bytes.size() - length);
        EXPECT_EQ(base64Decode(base64Encode(part)), part) << length;
    }
    // The bits split into 62, 63 and 60, which are '+', '/' and '8'.
    EXPECT_EQ(base64Encode("\xFB\xFF"), "+/8=");
}

TEST(Base64, DecodingStopsAtTheFirstForeignCharacter)
{
    EXPECT_EQ(base64Decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(base64Decode("Zm9v YmFy"), "foo");
    EXPECT_EQ(base64Decode("Zg"), "f"); // no padding needed
    EXPECT_EQ(base64Decode("Zm8"), "fo");
    EXPECT_EQ(base64Decode("Z"), ""); // six bits make no byte
    EXPECT_EQ(base64Decode("=Zm9v"), "");
}

} // namespace
