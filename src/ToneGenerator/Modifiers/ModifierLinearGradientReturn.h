#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// A ramp from `from` up to `to` over the first half of frames and back over
// the second, then `from` held. Threads: as SoundRenderer.
class ModifierLinearGradientReturn : public SoundRenderer {
public:
    ModifierLinearGradientReturn(ScratchBufferStack* scratch, double from, double to, uint32_t frames);

    void reset() override { m_position = 0; }
    void render(double* out, uint32_t frames) override;

private:
    double m_start;
    double m_step;
    double m_peak;
    uint32_t m_frames;
    uint32_t m_half;
    uint32_t m_position = 0;
};

} // namespace SoundGeneratorPolicies
