#pragma once

#include <functional>
#include <optional>
#include <vector>

// The system's "pinch to zoom" trackpad setting, as stored values of the trackpad preference
// domains. This system keeps no such setting, so nothing is found unless a reader is installed.
//
// Threads: main thread only.
namespace TrackpadPinchSetting {

// One domain's stored value.
struct Value {
    enum Kind { Number, Boolean, Other };
    Kind kind = Other;
    long long number = 0;
    bool boolean = false;
};

// The values of the domains in their order; a domain without the value gives none.
using Reader = std::function<std::vector<std::optional<Value>>()>;

// Null restores the built-in reader, which finds nothing.
void installReader(Reader reader);
// On when no domain holds the value, or when any value present is on: a number other than 0, a
// true boolean, or a value of another type.
bool isPinchEnabled();

} // namespace TrackpadPinchSetting
