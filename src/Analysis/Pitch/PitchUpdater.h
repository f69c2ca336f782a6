#pragma once

#include "Analysis/Updates/SpectrumUpdateUIListener.h"

class SpectrumViewModel;
class TimeRulerEventManager;

// Takes the pitch of every new spectrum as the window's current pitch. The first spectrum
// listener, so that it runs before the views. Main thread; nothing owned.
class PitchUpdater : public SpectrumUpdateUIListener {
public:
    PitchUpdater(TimeRulerEventManager& manager, const SpectrumViewModel& model);
    void spectrumUpdated() override;

private:
    TimeRulerEventManager& m_manager;
    const SpectrumViewModel& m_model;
};
