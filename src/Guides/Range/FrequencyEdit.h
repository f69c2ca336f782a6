#pragma once

// What the frequency-range controller needs of a bound editor (a number editor in Hz with a
// logarithmic slider): set-up, value, a silent set and the callback of the user's edits. The
// widget library's number editor is joined to it by a small adapter; tests use doubles.
//
// Threads: main thread only.

#include <functional>

class FrequencyEdit {
public:
    virtual ~FrequencyEdit() = default;

    // Unit Hz, no decimals, a logarithmic slider; emits nothing.
    virtual void init(double minimum, double maximum, double value, double step) = 0;
    // Sets the value without telling the callback.
    virtual void setValue(double value) = 0;
    virtual double value() const = 0;
    // Called with the new value after each edit by the user.
    virtual void setValueChangedCallback(std::function<void(double)> callback) = 0;
};
