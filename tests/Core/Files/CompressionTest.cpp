/*
 * Checks zlib packing and unpacking of strings, and above all what inflateString leaves in its
 * output when it returns false. A cut stream or a reached limit keeps the part expanded so far,
 * while input that is no zlib stream leaves the output empty. Callers therefore have to go by the
 * result, not by whether there is output.
 */
#include "Core/Files/Compression.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string compressed(const std::string& input)
{
    std::string out;
    EXPECT_TRUE(IO::deflateString(input, out));
    return out;
}

// Pseudo-random letters from a to g with a fixed start value, so equal lengths give equal text.
// They pack far less well than one repeated letter. The multiplication wraps at 32 bits by design,
// and the shift skips the low bits, which repeat soonest.
std::string mixedBytes(size_t n)
{
    std::string bytes(n, '\0');
    uint32_t state = 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>((state >> 16) % 7 + 'a');
    }
    return bytes;
}

TEST(Compression, RoundTrips)
{
    for (const std::string& input :
        { std::string(), std::string("x"), std::string(100000, 'z'), mixedBytes(200000) }) {
        const std::string packed = compressed(input);
        // Stops here if the header is missing, as the next lines read both of its bytes.
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0xDA); // level 9
        std::string out = "stale";
        EXPECT_TRUE(IO::inflateString(packed, out));
        EXPECT_EQ(out, input);
    }
}

TEST(Compression, CutStreamFailsAndKeepsWhatWasExpanded)
{
    const std::string input = mixedBytes(300000);
    const std::string packed = compressed(input);
    std::string out;
    EXPECT_FALSE(IO::inflateString(packed.substr(0, packed.size() / 2), out));
    EXPECT_FALSE(out.empty());
    EXPECT_LT(out.size(), input.size());
    // What came out before the cut has to be a true beginning of the input.
    EXPECT_EQ(out, input.substr(0, out.size()));
}

TEST(Compression, BytesAfterTheStreamAreIgnored)
{
    std::string out;
    EXPECT_TRUE(IO::inflateString(compressed("payload") + "trailing garbage", out));
    EXPECT_EQ(out, "payload");
}

TEST(Compression, NotZlibDataFails)
{
    std::string out = "stale";
    EXPECT_FALSE(IO::inflateString("plain text, no zlib header", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(IO::inflateString("", out));
}

// A small stream may expand to far more than anyone asked for; expansion stops
// at the limit instead of filling memory.
TEST(Compression, ExpansionBeyondTheLimitIsRefused)
{
    const std::string packed = compressed(std::string(1 << 20, '\0'));
    ASSERT_LT(packed.size(), 2000u);
    std::string out;
    // One byte below the real size of 1048576 is refused, with the output filled right up to the
    // limit. A limit equal to the size passes.
    EXPECT_FALSE(IO::inflateString(packed, out, (1 << 20) - 1));
    EXPECT_EQ(out.size(), size_t((1 << 20) - 1));
    EXPECT_TRUE(IO::inflateString(packed, out, 1 << 20));
    EXPECT_EQ(out.size(), size_t(1 << 20));
    EXPECT_FALSE(IO::inflateString(packed, out, 0));
    EXPECT_TRUE(out.empty());
}

} // namespace
