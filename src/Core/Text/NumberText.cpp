/*
 * Prints values with snprintf into stack buffers and returns them as strings. A result too long
 * for its buffer is cut, never written past the end. The two short forms also pass through
 * trimmedDecimals, which drops needless zeros.
 */
#include "Core/Text/NumberText.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr int kIntBuffer = 30;
constexpr int kHexBuffer = 20;
constexpr int kLengthBuffer = 32;
constexpr int kFloatBuffer = 50;

std::string formatInt(int32_t value)
{
    char buffer[kIntBuffer];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// Removes the zeros at the end that stand two or more places after the ".".
std::string trimmedDecimals(const char* text)
{
    std::string out(text);
    const size_t dot = out.find('.');
    // Text without "." comes back unchanged; this covers "inf", "nan" and numeric locales with
    // another decimal separator.
    if (dot == std::string::npos)
        return out;
    size_t end = out.size();
    // The digit right after the point is kept even when it is zero: "2.500000" becomes "2.5" and
    // "3.000000" becomes "3.0".
    while (end > dot + 2 && out[end - 1] == '0')
        --end;
    out.resize(end);
    return out;
}

} // namespace

std::string intToStdString(int32_t value)
{
    return formatInt(value);
}

std::string intToStdString2(int32_t value)
{
    return formatInt(value);
}

std::string intToStdString3(int32_t value)
{
    return formatInt(value);
}

std::string doubleToShortString(double value)
{
    char buffer[kFloatBuffer];
    // Eighteen decimals also show the binary rounding of a double: 0.1 gives
    // "0.100000000000000006".
    std::snprintf(buffer, sizeof buffer, "%.18f", value);
    return trimmedDecimals(buffer);
}

std::string floatToShortString(float value)
{
    char buffer[kFloatBuffer];
    std::snprintf(buffer, sizeof buffer, "%.6f", static_cast<double>(value));
    return trimmedDecimals(buffer);
}

std::string formatFixed(int decimals, double value)
{
    char buffer[kFloatBuffer];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string formatFixedWidth(int decimals, int width, double value)
{
    char buffer[kFloatBuffer];
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
    return buffer;
}

std::string hexString8(uint64_t value)
{
    char buffer[kHexBuffer];
    std::snprintf(buffer, sizeof buffer, "%" PRIx64, value);
    std::string digits(buffer);
    // 0x1A2B gives "00001a2b"; values above 32 bits keep all their digits, at most sixteen.
    if (digits.size() < 8)
        digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

int decimalLength(int64_t value)
{
    char buffer[kLengthBuffer];
    // The result is what snprintf returns, the length of the text without its terminator: -120
    // gives 4.
    return std::snprintf(buffer, sizeof buffer, "%" PRId64, value);
}

std::string boolToString(bool value)
{
    return value ? "true" : "false";
}

std::string formatMegaGiga(uint64_t bytes)
{
    const double mebibytes = static_cast<double>(bytes) / 1048576.0;
    const double gibibytes = mebibytes / 1024.0;
    // Strictly greater, so exactly 1024 MiB is still "1024.0 MB", while 1536 MiB is "1.5 GB".
    const bool giga = gibibytes > 1.0;
    char buffer[kFloatBuffer];
    std::snprintf(buffer, sizeof buffer, "%.*f", 1, giga ? gibibytes : mebibytes);
    return std::string(buffer) + (giga ? " GB" : " MB");
}

const QString& degreeSign()
{
    // Built on the first call; the language makes this initialisation happen once even when
    // threads race for it.
    static const QString sign = QString::fromUtf8("\xC2\xB0");
    return sign;
}
