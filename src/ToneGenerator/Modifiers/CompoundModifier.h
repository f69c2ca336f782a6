#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

#include <memory>

namespace SoundGeneratorPolicies {

// The first child renders, then the second applies to the result; apply
// does the same. Threads: as SoundRenderer.
class CompoundModifier : public SoundRenderer {
public:
    CompoundModifier(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> first,
        std::unique_ptr<SoundRenderer> second)
        : SoundRenderer(scratch)
        , m_first(std::move(first))
        , m_second(std::move(second))
    {
    }

    void reset() override
    {
        m_first->reset();
        m_second->reset();
    }
    void render(double* out, uint32_t frames) override
    {
        m_first->render(out, frames);
        m_second->apply(out, frames);
    }
    void apply(double* buffer, uint32_t frames) override { render(buffer, frames); }

private:
    std::unique_ptr<SoundRenderer> m_first;
    std::unique_ptr<SoundRenderer> m_second;
};

} // namespace SoundGeneratorPolicies
