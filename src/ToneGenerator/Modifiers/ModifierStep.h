#pragma once

#include "ToneGenerator/Modifiers/StepCurve.h"
#include "ToneGenerator/Modifiers/StepCurveFollower.h"
#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// The values of its step curve, one per frame; all 0 in the no-glide state.
// Threads: as SoundRenderer; the curve is changed only between blocks.
class ModifierStep : public SoundRenderer {
public:
    ModifierStep(ScratchBufferStack* scratch, bool noGlide);

    void reset() override { m_follower.restart(); }
    void render(double* out, uint32_t frames) override;

    bool noGlide() const { return m_noGlide; }
    void setNoGlide(bool noGlide) { m_noGlide = noGlide; }
    StepCurve& curve() { return m_curve; }
    const StepCurve& curve() const { return m_curve; }

private:
    bool m_noGlide;
    StepCurve m_curve;
    StepCurveFollower m_follower { &m_curve };
};

} // namespace SoundGeneratorPolicies
