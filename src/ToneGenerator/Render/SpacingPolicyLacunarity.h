#pragma once

#include "ToneGenerator/Render/SpacingPolicy.h"

#include <vector>

namespace SoundGeneratorPolicies {

// Multiplicative spacing: partial k at f0 L^(k - 1); L = 2 gives octaves.
// Threads: as SpacingPolicy.
class SpacingPolicyLacunarity : public SpacingPolicy {
public:
    explicit SpacingPolicyLacunarity(double lacunarity);

    void prepare(uint32_t frames) override;
    void advance(uint32_t frames) override;
    double direct(uint32_t offset, uint32_t count, uint32_t partial) override;
    uint32_t countBelow(double fundamental, double limit) const override;
    double frequencyOf(uint32_t partial, double fundamental) const override;

private:
    double m_lacunarity;
    double m_logLacunarity;
    double m_inverseLog;
    std::vector<double> m_own;
};

} // namespace SoundGeneratorPolicies
