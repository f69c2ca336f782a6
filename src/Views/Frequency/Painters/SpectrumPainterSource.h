#pragma once

// What the spectrum painter reads of its view's window each frame, beyond the
// view itself (GLPainterParent): the spectrum, the axes, the filters and the
// tone generator's resonances. The frequency view implements it over its
// document.
//
// Threads: called on the render thread inside the pane's per-frame
// synchronisation, under the global render lock.

#include <vector>

class ButtonPositions;
class FrequencyFilterData;
class LinLogConverter;
struct SpectrumRecord;

class SpectrumPainterSource {
public:
    virtual ~SpectrumPainterSource() = default;

    // The spectrum record readers use now (dB per analysis bin), or null.
    virtual const SpectrumRecord* currentSpectrum() = 0;
    // The window's frequency axis of this view.
    virtual const LinLogConverter& frequencyAxis() = 0;
    virtual double binsPerHz() = 0;
    // The analyzer's bin count (harmonic labels need a spectrum of that size).
    virtual int analyzerBinCount() = 0;
    // The input model's level top and range in dB.
    virtual double levelTop() = 0;
    virtual double levelRange() = 0;
    // The document's frequency filters are applied (the unfiltered spectrum is then shown).
    virtual bool filtersActive() { return false; }
    virtual const FrequencyFilterData* filters() { return nullptr; }
    virtual const ButtonPositions* filterLayout() { return nullptr; }
    // The resonance model's base frequency and one level per harmonic; false when there is none.
    virtual bool resonance(double& baseFrequency, std::vector<float>& levels)
    {
        (void)baseFrequency;
        (void)levels;
        return false;
    }
};
