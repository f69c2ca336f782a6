#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// Every value is the constant. Threads: as SoundRenderer.
class GenerateConstant : public SoundRenderer {
public:
    GenerateConstant(ScratchBufferStack* scratch, double value)
        : SoundRenderer(scratch)
        , m_value(value)
    {
    }

    void render(double* out, uint32_t frames) override;

    void setValue(double value) { m_value = value; }

private:
    double m_value;
};

} // namespace SoundGeneratorPolicies
