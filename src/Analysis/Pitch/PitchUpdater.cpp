/*
 * Passes the model's current pitch frequency on to the manager whenever a spectrum update is
 * reported.
 */
#include "Analysis/Pitch/PitchUpdater.h"

#include "Analysis/Spectrum/SpectrumViewModel.h"
#include "Analysis/Updates/TimeRulerEventManager.h"

PitchUpdater::PitchUpdater(TimeRulerEventManager& manager, const SpectrumViewModel& model)
    : m_manager(manager)
    , m_model(model)
{
}

void PitchUpdater::spectrumUpdated()
{
    m_manager.setCurrentPitch(m_model.currentPitchFrequency());
}
