#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

#include <memory>

namespace SoundGeneratorPolicies {

// Multiplies each value by 2^(v / 1200), v the child's cents; render does
// the same as apply. Threads: as SoundRenderer.
class AddCentsToValue : public SoundRenderer {
public:
    AddCentsToValue(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> child);

    void reset() override { m_child->reset(); }
    void render(double* out, uint32_t frames) override { apply(out, frames); }
    void apply(double* buffer, uint32_t frames) override;

private:
    std::unique_ptr<SoundRenderer> m_child;
};

} // namespace SoundGeneratorPolicies
