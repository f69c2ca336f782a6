#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// A ramp from `from` by (to - from) / frames per frame, then `to` held.
// Threads: as SoundRenderer.
class ModifierLinearGradient : public SoundRenderer {
public:
    ModifierLinearGradient(ScratchBufferStack* scratch, double from, double to, uint32_t frames);

    void reset() override { m_position = 0; }
    void render(double* out, uint32_t frames) override;

private:
    double m_start;
    double m_end;
    double m_step;
    uint32_t m_frames;
    uint32_t m_position = 0;
};

} // namespace SoundGeneratorPolicies
