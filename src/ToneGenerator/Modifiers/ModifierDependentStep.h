#pragma once

#include "ToneGenerator/Modifiers/StepCurveFollower.h"
#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

class StepCurve;

// Follows another object's step curve and maps its range onto from .. to,
// so that a gradient moves in step with the notes.
// Threads: as SoundRenderer; the curve is not owned.
class ModifierDependentStep : public SoundRenderer {
public:
    ModifierDependentStep(ScratchBufferStack* scratch, const StepCurve* curve, double from, double to);

    void reset() override { m_follower.restart(); }
    void render(double* out, uint32_t frames) override;

private:
    StepCurveFollower m_follower;
    double m_sourceCentre;
    double m_scale;
    double m_targetCentre;
};

} // namespace SoundGeneratorPolicies
