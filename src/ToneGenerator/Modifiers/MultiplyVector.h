#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

#include <memory>

namespace SoundGeneratorPolicies {

// Multiplies each value by the child's value (a factor).
// Threads: as SoundRenderer.
class MultiplyVector : public SoundRenderer {
public:
    MultiplyVector(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> child);

    void reset() override { m_child->reset(); }
    void apply(double* buffer, uint32_t frames) override;

private:
    std::unique_ptr<SoundRenderer> m_child;
};

} // namespace SoundGeneratorPolicies
