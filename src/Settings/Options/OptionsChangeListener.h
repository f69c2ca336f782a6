#pragma once

namespace Options {

// Told when options of the option set changed.
// Registers with the registered option set (KalventGraphOptions::registered)
// on construction and removes itself on destruction; with none registered at
// that moment it does neither.
// Threads: main thread only.
class OptionsChangeListener {
public:
    OptionsChangeListener();
    virtual ~OptionsChangeListener();
    OptionsChangeListener(const OptionsChangeListener&) = delete;
    OptionsChangeListener& operator=(const OptionsChangeListener&) = delete;

    virtual void optionsChanged() = 0;
};

} // namespace Options
