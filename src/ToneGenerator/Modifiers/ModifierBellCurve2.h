#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// A raised cosine: with returnToStart from `from` up to `to` at the middle
// and back, else a ramp from `from` to nearly `to`; afterwards `from` (with
// the return) or `to` held. Threads: as SoundRenderer.
class ModifierBellCurve2 : public SoundRenderer {
public:
    ModifierBellCurve2(
        ScratchBufferStack* scratch, double from, double to, uint32_t frames, bool returnToStart);

    void reset() override { m_position = 0; }
    void render(double* out, uint32_t frames) override;

private:
    double m_from;
    double m_to;
    double m_half;
    double m_angularStep;
    double m_centre;
    uint32_t m_frames;
    uint32_t m_position = 0;
    bool m_return;
};

} // namespace SoundGeneratorPolicies
