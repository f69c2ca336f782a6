/*
 * Renders a raised cosine frame by frame from a position kept between blocks, then holds an end
 * value until reset rewinds it.
 */
#include "ToneGenerator/Modifiers/ModifierBellCurve2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGeneratorPolicies {

ModifierBellCurve2::ModifierBellCurve2(
    ScratchBufferStack* scratch, double from, double to, uint32_t frames, bool returnToStart)
    : SoundRenderer(scratch)
    , m_from(from)
    , m_to(to)
    , m_half((to - from) / 2.0)
    , m_centre(from + (to - from) / 2.0)
    , m_frames(frames)
    , m_return(returnToStart)
{
    // With the return the last frame completes the circle: 5 frames give from, centre, to, centre,
    // from. Without it the last frame stops just short of half a circle. A span of 0 or less gives
    // step 0, which holds from.
    const double span = returnToStart ? double(frames) - 1.0 : 2.0 * double(frames) - 1.0;
    m_angularStep = span > 0.0 ? 2.0 * std::numbers::pi / span : 0.0;
}

void ModifierBellCurve2::render(double* out, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i) {
        const uint64_t p = uint64_t(m_position) + i;
        if (p < m_frames)
            out[i] = m_centre - m_half * std::cos(m_angularStep * double(p));
        else
            out[i] = m_return ? m_from : m_to;
    }
    // Saturates, since a wrapped position would start the curve again.
    m_position = uint32_t(std::min<uint64_t>(uint64_t(m_position) + frames, 0xffffffffu));
}

} // namespace SoundGeneratorPolicies
