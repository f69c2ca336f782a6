/*
 * Steps along a noise curve one frame at a time, each block continuing at the position the last
 * one reached.
 */
#include "ToneGenerator/Render/GenerateNoise.h"

#include "ToneGenerator/Render/CoherentNoiseGenerator.h"

namespace SoundGeneratorPolicies {

void GenerateNoise::render(double* out, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i)
        out[i] = m_noise->valueAt(m_position + static_cast<int32_t>(i));
    m_position += static_cast<int32_t>(frames);
}

} // namespace SoundGeneratorPolicies
