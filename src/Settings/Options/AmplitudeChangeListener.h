#pragma once

namespace Options {

// Told when the amplitude scale changed.
// Registers with the registered option set (KalventGraphOptions::registered)
// on construction and removes itself on destruction; with none registered at
// that moment it does neither.
// Threads: main thread only.
class AmplitudeChangeListener {
public:
    AmplitudeChangeListener();
    virtual ~AmplitudeChangeListener();
    AmplitudeChangeListener(const AmplitudeChangeListener&) = delete;
    AmplitudeChangeListener& operator=(const AmplitudeChangeListener&) = delete;

    virtual void amplitudeChanged() = 0;
};

} // namespace Options
