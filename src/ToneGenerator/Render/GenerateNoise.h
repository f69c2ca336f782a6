#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

class CoherentNoiseGenerator;

// The values of a coherent noise curve frame by frame from a position that
// reset returns to 0. The noise generator is not owned.
// Threads: as SoundRenderer.
class GenerateNoise : public SoundRenderer {
public:
    GenerateNoise(ScratchBufferStack* scratch, const CoherentNoiseGenerator* noise)
        : SoundRenderer(scratch)
        , m_noise(noise)
    {
    }

    void reset() override { m_position = 0; }
    void render(double* out, uint32_t frames) override;

private:
    const CoherentNoiseGenerator* m_noise;
    int32_t m_position = 0;
};

} // namespace SoundGeneratorPolicies
