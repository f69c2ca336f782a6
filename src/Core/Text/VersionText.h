#pragma once

// Version texts and leading numbers.
//
// Threads: stateless; any thread.

#include <QString>

#include <optional>

// a <= b by their leading dot-separated numbers; any suffix is ignored.
bool versionNotNewer(const QString& a, const QString& b);
// The leading decimal digits as an int: none when the text does not begin
// with a digit, 0 when the value does not fit.
std::optional<int> leadingInteger(const QString& text);
