/*
 * Produces a sine by rotating a sine and cosine pair, so that std::sin and std::cos run per block
 * and not per frame. The phase carried between calls restarts the pair, which keeps rounding
 * errors from building up across blocks.
 */
#include "ToneGenerator/Render/GenerateSimpleSineWave.h"

#include <cmath>
#include <numbers>

namespace SoundGeneratorPolicies {

GenerateSimpleSineWave::GenerateSimpleSineWave(
    ScratchBufferStack* scratch, double cyclesPerFrame, double amplitude)
    : SoundRenderer(scratch)
    , m_cyclesPerFrame(cyclesPerFrame)
    , m_amplitude(amplitude)
{
}

void GenerateSimpleSineWave::render(double* out, uint32_t frames)
{
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const double omega = twoPi * m_cyclesPerFrame;
    const double s = std::sin(omega);
    const double h = std::sin(omega / 2.0);
    // Equals 1 - cos(omega), without the cancellation that form suffers at small angles.
    const double k = 2.0 * h * h;
    double sine = std::sin(m_phase);
    double cosine = std::cos(m_phase);
    // A rotation by omega in the form that stays stable over long blocks.
    for (uint32_t i = 0; i < frames; ++i) {
        out[i] = m_amplitude * sine;
        const double d = k * sine - s * cosine;
        // The line above must come first, as it needs the old cosine.
        cosine -= k * cosine + s * sine;
        sine -= d;
    }
    m_phase = std::fmod(m_phase + double(frames) * omega, twoPi);
}

} // namespace SoundGeneratorPolicies
