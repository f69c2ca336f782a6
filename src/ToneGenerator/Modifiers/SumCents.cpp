/*
 * Renders the first child straight into out, so a lone child needs no scratch buffer, then adds
 * the further children one after the other.
 */
#include "ToneGenerator/Modifiers/SumCents.h"

#include "ToneGenerator/Render/ScratchBufferStack.h"

namespace SoundGeneratorPolicies {

SumCents::SumCents(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> first)
    : SoundRenderer(scratch)
    , m_first(std::move(first))
{
}

void SumCents::reset()
{
    m_first->reset();
    for (const auto& item : m_further)
        item->reset();
}

void SumCents::render(double* out, uint32_t frames)
{
    m_first->render(out, frames);
    if (m_further.empty())
        return;
    // One lease serves all further children, since each child's values are added to out before the
    // next overwrites them.
    const ScratchBufferStack::Lease values = m_scratch->take(frames);
    for (const auto& item : m_further) {
        item->render(values.data(), frames);
        for (uint32_t i = 0; i < frames; ++i)
            out[i] += values.data()[i];
    }
}

} // namespace SoundGeneratorPolicies
