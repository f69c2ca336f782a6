#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// Multiplies each value by a constant factor. Threads: as SoundRenderer.
class MultiplyConstant : public SoundRenderer {
public:
    MultiplyConstant(ScratchBufferStack* scratch, double factor)
        : SoundRenderer(scratch)
        , m_factor(factor)
    {
    }

    void apply(double* buffer, uint32_t frames) override
    {
        for (uint32_t i = 0; i < frames; ++i)
            buffer[i] *= m_factor;
    }

private:
    double m_factor;
};

} // namespace SoundGeneratorPolicies
