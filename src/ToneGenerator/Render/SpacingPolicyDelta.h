#pragma once

#include "ToneGenerator/Render/SpacingPolicy.h"

#include <vector>

namespace SoundGeneratorPolicies {

// Additive spacing: partial k at f0 (1 + d (k - 1)); d = 1 is the harmonic
// series. Threads: as SpacingPolicy.
class SpacingPolicyDelta : public SpacingPolicy {
public:
    explicit SpacingPolicyDelta(double delta)
        : m_delta(delta)
    {
    }

    void prepare(uint32_t frames) override;
    void advance(uint32_t frames) override;
    double direct(uint32_t offset, uint32_t count, uint32_t partial) override;
    uint32_t countBelow(double fundamental, double limit) const override;
    double frequencyOf(uint32_t partial, double fundamental) const override;

private:
    double m_delta;
    // Set while m_own holds the fundamental itself rather than d times it.
    bool m_exactFundamental = false;
    std::vector<double> m_own;
};

} // namespace SoundGeneratorPolicies
