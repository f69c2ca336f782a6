/*
 * When updatedSpectrum is emitted, the newest spectrum is acquired before the listeners are told,
 * so that they see it.
 */
#include "Analysis/SpectrumUpdateManager.h"

#include "Analysis/SpectrumViewModel.h"

SpectrumUpdateManager::SpectrumUpdateManager(SpectrumViewModel& model)
    : m_model(model)
{
    connect(this, &SpectrumUpdateManager::updatedSpectrum, this, &SpectrumUpdateManager::deliver);
}

void SpectrumUpdateManager::deliver()
{
    m_model.acquireNewestSpectrum();
    m_listeners.forEach([](SpectrumUpdateUIListener& l) { l.spectrumUpdated(); });
}
