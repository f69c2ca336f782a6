#pragma once

// Short texts of numbers and flags, formatted with the C library into fixed
// buffers. The decimal separator of the floating-point forms is that of the
// current numeric locale; callers that need "." hold the C locale.
//
// Threads: stateless apart from the shared degree sign; any thread.

#include <QString>

#include <cstdint>
#include <string>

std::string intToStdString(int32_t value);
std::string intToStdString2(int32_t value);
std::string intToStdString3(int32_t value);

// "%.18f" (cut at 49 characters), trailing zeros removed down to one decimal.
std::string doubleToShortString(double value);
// "%.6f", trailing zeros removed down to one decimal.
std::string floatToShortString(float value);

// Exactly `decimals` decimals.
std::string formatFixed(int decimals, double value);
// Exactly `decimals` decimals, padded on the left with blanks to `width`.
std::string formatFixedWidth(int decimals, int width, double value);

// Lower-case hexadecimal, at least eight digits.
std::string hexString8(uint64_t value);
// Characters of the value in decimal, the minus sign included.
int decimalLength(int64_t value);

std::string boolToString(bool value);

// "12.5 MB" or "1.5 GB" (binary units, one decimal).
std::string formatMegaGiga(uint64_t bytes);

// "°", one shared string for the whole process.
const QString& degreeSign();
