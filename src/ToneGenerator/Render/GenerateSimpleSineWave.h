#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// amplitude * sin(phase), the phase rotating by 2 pi * cyclesPerFrame per
// frame; each block starts exactly where the previous one ended.
// Threads: as SoundRenderer.
class GenerateSimpleSineWave : public SoundRenderer {
public:
    GenerateSimpleSineWave(ScratchBufferStack* scratch, double cyclesPerFrame, double amplitude);

    void render(double* out, uint32_t frames) override;

    double phase() const { return m_phase; }

private:
    double m_phase = 0.0;
    double m_cyclesPerFrame;
    double m_amplitude;
};

} // namespace SoundGeneratorPolicies
