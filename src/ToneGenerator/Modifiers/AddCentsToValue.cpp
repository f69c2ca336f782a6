/*
 * Scales a buffer in place by cents that a child renders for the same frames: 1200 doubles a
 * value, -1200 halves it, 0 leaves it.
 */
#include "ToneGenerator/Modifiers/AddCentsToValue.h"

#include "ToneGenerator/Render/CentsMath.h"
#include "ToneGenerator/Render/ScratchBufferStack.h"

namespace SoundGeneratorPolicies {

AddCentsToValue::AddCentsToValue(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> child)
    : SoundRenderer(scratch)
    , m_child(std::move(child))
{
}

void AddCentsToValue::apply(double* buffer, uint32_t frames)
{
    // The cents need room of their own, since buffer holds the values to scale.
    const ScratchBufferStack::Lease cents = m_scratch->take(frames);
    m_child->render(cents.data(), frames);
    for (uint32_t i = 0; i < frames; ++i)
        buffer[i] *= centsToFactor(cents.data()[i]);
}

} // namespace SoundGeneratorPolicies
