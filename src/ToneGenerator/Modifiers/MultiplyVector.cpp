/*
 * Scales a buffer in place by factors that a child renders for the same frames.
 */
#include "ToneGenerator/Modifiers/MultiplyVector.h"

#include "ToneGenerator/Render/ScratchBufferStack.h"

namespace SoundGeneratorPolicies {

MultiplyVector::MultiplyVector(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> child)
    : SoundRenderer(scratch)
    , m_child(std::move(child))
{
}

void MultiplyVector::apply(double* buffer, uint32_t frames)
{
    // The factors need room of their own, since buffer holds the values to scale.
    const ScratchBufferStack::Lease factors = m_scratch->take(frames);
    m_child->render(factors.data(), frames);
    for (uint32_t i = 0; i < frames; ++i)
        buffer[i] *= factors.data()[i];
}

} // namespace SoundGeneratorPolicies
