/*
 * Spaces partials by a constant ratio. prepare keeps a copy of the fundamental, because advance
 * multiplies the omega array in place while direct always starts from the copy.
 */
#include "ToneGenerator/Render/SpacingPolicyLacunarity.h"

#include <algorithm>
#include <cmath>

namespace SoundGeneratorPolicies {

SpacingPolicyLacunarity::SpacingPolicyLacunarity(double lacunarity)
    : m_lacunarity(lacunarity)
    , m_logLacunarity(std::log(lacunarity))
    , m_inverseLog(1.0 / m_logLacunarity)
{
}

void SpacingPolicyLacunarity::prepare(uint32_t frames)
{
    m_own.resize(std::max<std::size_t>(m_own.size(), frames));
    std::copy_n(m_omega, frames, m_own.begin());
}

void SpacingPolicyLacunarity::advance(uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i)
        m_omega[i] *= m_lacunarity;
}

double SpacingPolicyLacunarity::direct(uint32_t offset, uint32_t count, uint32_t partial)
{
    // The ratio is L^(k - 1): for L = 2, partial 4 gives 8.
    const double ratio = std::exp(m_logLacunarity * (double(partial) - 1.0));
    for (uint32_t i = 0; i < count; ++i)
        m_omega[offset + i] = m_own[offset + i] * ratio;
    return ratio;
}

uint32_t SpacingPolicyLacunarity::countBelow(double fundamental, double limit) const
{
    if (!(fundamental > 0.0) || !(limit > 0.0))
        return 0;
    // Solves f0 L^(k - 1) < limit for k. With f0 = 100, L = 2 and limit 800, exact arithmetic
    // gives 3 + 1 = 4, so 3 partials: 100, 200 and 400.
    return countFrom(std::log(limit / fundamental) * m_inverseLog + 1.0);
}

double SpacingPolicyLacunarity::frequencyOf(uint32_t partial, double fundamental) const
{
    return fundamental * std::exp(m_logLacunarity * (double(partial) - 1.0));
}

} // namespace SoundGeneratorPolicies
