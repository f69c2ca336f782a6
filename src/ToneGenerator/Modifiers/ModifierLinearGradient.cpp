/*
 * Renders a straight ramp from a position kept between blocks, then holds its end value.
 */
#include "ToneGenerator/Modifiers/ModifierLinearGradient.h"

#include <algorithm>

namespace SoundGeneratorPolicies {

ModifierLinearGradient::ModifierLinearGradient(
    ScratchBufferStack* scratch, double from, double to, uint32_t frames)
    : SoundRenderer(scratch)
    , m_start(from)
    , m_end(to)
    , m_step(frames > 0 ? (to - from) / double(frames) : 0.0)
    , m_frames(frames)
{
}

void ModifierLinearGradient::render(double* out, uint32_t frames)
{
    for (uint32_t i = 0; i < frames; ++i) {
        const uint64_t p = uint64_t(m_position) + i;
        // The end is first reached one frame after the ramp: 0 to 1 over 4 frames gives 0, 0.25,
        // 0.5, 0.75, then 1.
        out[i] = p < m_frames ? m_start + m_step * double(p) : m_end;
    }
    // Saturates so that a long hold does not wrap into a new ramp.
    m_position = uint32_t(std::min<uint64_t>(uint64_t(m_position) + frames, 0xffffffffu));
}

} // namespace SoundGeneratorPolicies
