#pragma once

#include "Analysis/Spectrum/FreqViewModelSpectrum.h"

// A window's spectrum model with the main-thread side the update managers use (the spectrum view
// implements it).
// Threads: acquireNewestSpectrum and currentPitchFrequency run on the main thread and take the
// model's mutex; the rest is driven by the spectrum update thread.
class SpectrumViewModel : public FreqViewModelSpectrum {
public:
    // Makes a newer finished spectrum, when there is one, the displayed one.
    virtual void acquireNewestSpectrum() = 0;
    // Pitch in Hz of the displayed spectrum; 0 or less for none.
    virtual double currentPitchFrequency() const = 0;
};
