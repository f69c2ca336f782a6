/*
 * Turns an updatedSpectrum signal into a refresh of the model followed by the listeners' calls.
 */
#include "Analysis/Updates/SpectrumUpdateManager.h"

#include "Analysis/Spectrum/SpectrumViewModel.h"

SpectrumUpdateManager::SpectrumUpdateManager(SpectrumViewModel& model)
    : m_model(model)
{
    connect(this, &SpectrumUpdateManager::updatedSpectrum, this, &SpectrumUpdateManager::deliver);
}

void SpectrumUpdateManager::deliver()
{
    // Must come first, or listeners reading the model would still find the previous spectrum.
    m_model.acquireNewestSpectrum();
    m_listeners.forEach([](SpectrumUpdateUIListener& l) { l.spectrumUpdated(); });
}
