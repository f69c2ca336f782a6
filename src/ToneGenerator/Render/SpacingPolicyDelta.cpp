/*
 * Spaces partials evenly by a fixed multiple of the fundamental. prepare saves the step in m_own,
 * since advance overwrites the omega array by adding that step to it. Both advance and direct
 * therefore need prepare first, for at least as many frames.
 */
#include "ToneGenerator/Render/SpacingPolicyDelta.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

void SpacingPolicyDelta::prepare(uint32_t frames)
{
    // Grows only, so later blocks of the same or a smaller size do not allocate.
    m_own.resize(std::max<std::size_t>(m_own.size(), frames));
    std::copy_n(m_omega, frames, m_own.begin());
    if (m_delta != 1.0) {
        for (uint32_t i = 0; i < frames; ++i)
            m_own[i] *= m_delta;
    }
    m_exactFundamental = m_delta == 1.0;
}

void SpacingPolicyDelta::advance(uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i)
        m_omega[i] += m_own[i];
}

double SpacingPolicyDelta::direct(uint32_t offset, uint32_t count, uint32_t partial)
{
    if (!m_exactFundamental) {
        for (uint32_t i = offset; i < offset + count; ++i)
            m_own[i] /= m_delta;
        m_exactFundamental = true;
    }
    const double ratio = 1.0 + m_delta * (double(partial) - 1.0);
    for (uint32_t i = 0; i < count; ++i)
        m_omega[offset + i] = ratio * m_own[offset + i];
    return ratio;
}

uint32_t SpacingPolicyDelta::countBelow(double fundamental, double limit) const
{
    if (!(fundamental > 0.0))
        return 0;
    // Solves f0 (1 + d (k - 1)) < limit for k. With f0 = 100, d = 0.5 and limit 250 this is 200 /
    // 50 = 4, so 3 partials: 100, 150 and 200.
    return countFrom(((m_delta - 1.0) * fundamental + limit) / (fundamental * m_delta));
}

double SpacingPolicyDelta::frequencyOf(uint32_t partial, double fundamental) const
{
    return fundamental * (1.0 + m_delta * (double(partial) - 1.0));
}

} // namespace SoundGeneratorPolicies
