/*
 * Rescales the values of a step curve linearly from the curve's own range to a target range. The
 * range is measured once, in the constructor, so the curve has to have its steps by then.
 */
#include "ToneGenerator/Modifiers/ModifierDependentStep.h"

#include "ToneGenerator/Modifiers/StepCurve.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

ModifierDependentStep::ModifierDependentStep(
    ScratchBufferStack* scratch, const StepCurve* curve, double from, double to)
    : SoundRenderer(scratch)
    , m_follower(curve)
{
    double low = 0.0;
    double high = 1.0;
    if (curve && !curve->steps.empty()) {
        const auto [minimum, maximum] = std::minmax_element(curve->steps.begin(), curve->steps.end());
        low = *minimum;
        // A flat curve gets a range of 1, which avoids a division by zero and maps its value to
        // from.
        high = *maximum == *minimum ? *minimum + 1.0 : *maximum;
    }
    m_sourceCentre = (low + high) / 2.0;
    m_targetCentre = (from + to) / 2.0;
    // Steps from 0 to 1200 onto 200 to 400: a step of 600 gives 300.
    m_scale = (to - from) / (high - low);
    m_follower.restart();
}

void ModifierDependentStep::render(double* out, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i)
        out[i] = (m_follower.next() - m_sourceCentre) * m_scale + m_targetCentre;
}

} // namespace SoundGeneratorPolicies
