/*
 * Renders a ramp up and back down from a position kept between blocks, then holds the start value.
 */
#include "ToneGenerator/Modifiers/ModifierLinearGradientReturn.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

ModifierLinearGradientReturn::ModifierLinearGradientReturn(
    ScratchBufferStack* scratch, double from, double to, uint32_t frames)
    : SoundRenderer(scratch)
    , m_start(from)
    , m_frames(frames)
    , m_half(frames / 2)
{
    // A pass of one frame has no half to ramp over: it holds `from`.
    m_step = m_half > 0 ? (to - from) / double(m_half) : 0.0;
    // The peak falls on frame m_half, the first of the way down: 0 to 1 over 5 frames gives 0,
    // 0.5, 1, 0.5, 0. With 4 frames the last is 0.5, and the hold after it brings the 0.
    m_peak = from + m_step * double(m_half);
}

void ModifierLinearGradientReturn::render(double* out, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i) {
        const uint64_t p = uint64_t(m_position) + i;
        if (p < m_half)
            out[i] = m_start + m_step * double(p);
        else if (p < m_frames)
            out[i] = m_peak - m_step * double(p - m_half);
        else
            out[i] = m_start;
    }
    // Saturates so that the hold does not wrap into a new ramp.
    m_position = uint32_t(std::min<uint64_t>(uint64_t(m_position) + frames, 0xffffffffu));
}

} // namespace SoundGeneratorPolicies
