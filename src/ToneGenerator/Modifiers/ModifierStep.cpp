/*
 * Writes the next value of a step curve for each frame, or zeros while gliding is off.
 */
#include "ToneGenerator/Modifiers/ModifierStep.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

ModifierStep::ModifierStep(ScratchBufferStack* scratch, bool noGlide)
    : SoundRenderer(scratch)
    , m_noGlide(noGlide)
{
}

void ModifierStep::render(double* out, uint32_t frames)
{
    if (m_noGlide) {
        // The follower is not advanced here, so it keeps its place in the curve.
        std::fill_n(out, frames, 0.0);
        return;
    }
    for (uint32_t i = 0; i < frames; ++i)
        out[i] = m_follower.next();
}

} // namespace SoundGeneratorPolicies
