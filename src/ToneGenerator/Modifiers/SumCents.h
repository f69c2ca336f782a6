/*
 * Lets several renderers stand in for one by adding their outputs frame by frame. The first child
 * is kept apart because it is required: reset and render call it without a null check.
 */
#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

#include <memory>
#include <vector>

namespace SoundGeneratorPolicies {

// The sum of its children's values (cents). Threads: as SoundRenderer.
class SumCents : public SoundRenderer {
public:
    SumCents(ScratchBufferStack* scratch, std::unique_ptr<SoundRenderer> first);

    void append(std::unique_ptr<SoundRenderer> item) { m_further.push_back(std::move(item)); }

    void reset() override;
    void render(double* out, uint32_t frames) override;

    std::size_t childCount() const { return 1 + m_further.size(); }

private:
    std::unique_ptr<SoundRenderer> m_first;
    std::vector<std::unique_ptr<SoundRenderer>> m_further;
};

} // namespace SoundGeneratorPolicies
