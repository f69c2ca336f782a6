#pragma once

// Hears a new spectrum, on the main thread.
class SpectrumUpdateUIListener {
public:
    virtual ~SpectrumUpdateUIListener() = default;
    virtual void spectrumUpdated() = 0;
};
