/*
 * Converts between bytes and Base64 text by shifting input into a bit buffer and taking groups of
 * 6 or 8 bits off its top. In both directions count is the number of bits not yet written out;
 * older bits above them are masked away or shifted out.
 */
#include "Core/Files/Base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string base64Encode(const std::string& bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(c);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += kAlphabet[(bits >> count) & 63u];
        }
    }
    // Leftover bits are filled with zeros on the right. The single byte "M" (77) gives 19, "T",
    // and leaves the bits 01, which become 16, "Q"; padding then makes "TQ==".
    if (count > 0)
        text += kAlphabet[(bits << (6 - count)) & 63u];
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

std::string base64Decode(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = sextet(c);
        if (value < 0)
            break;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        // For "TQ==" the two sextets give 12 bits: one byte, 77, is written, and the last 4 bits
        // are dropped at the padding.
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFFu);
        }
    }
    return bytes;
}
