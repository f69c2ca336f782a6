#pragma once

#include "ToneGenerator/Modifiers/MultiplyConstant.h"
#include "ToneGenerator/Render/SoundRenderer.h"

#include <memory>

namespace SoundGeneratorPolicies {

// A sine whose frequency follows a modifier: in cents mode the modifier
// yields cents around the base omega, otherwise omega per frame. An optional
// amplitude modifier applies to the sine, then the gain (a constant factor,
// never null). The phase runs on across reset. Threads: as SoundRenderer.
class GenerateSineWave : public SoundRenderer {
public:
    GenerateSineWave(ScratchBufferStack* scratch, double baseOmega, bool centsMode,
        std::unique_ptr<SoundRenderer> frequency, std::unique_ptr<SoundRenderer> amplitude,
        std::unique_ptr<MultiplyConstant> gain);

    void reset() override;
    void render(double* out, uint32_t frames) override;

private:
    double m_baseOmega;
    double m_phase = 0.0;
    bool m_centsMode;
    std::unique_ptr<SoundRenderer> m_frequency;
    std::unique_ptr<SoundRenderer> m_amplitude;
    std::unique_ptr<MultiplyConstant> m_gain;
};

} // namespace SoundGeneratorPolicies
