/*
 * Turns a block of frequencies into a block of sine samples, using the output buffer for every
 * stage. The buffer holds in turn the frequency values, the phases, the sines and the scaled
 * result, so the order of the passes matters. Only the phase is carried from one block to the
 * next.
 */
#include "ToneGenerator/Render/GenerateSineWave.h"

#include "ToneGenerator/Render/CentsMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SoundGeneratorPolicies {

GenerateSineWave::GenerateSineWave(ScratchBufferStack* scratch, double baseOmega, bool centsMode,
    std::unique_ptr<SoundRenderer> frequency, std::unique_ptr<SoundRenderer> amplitude,
    std::unique_ptr<MultiplyConstant> gain)
    : SoundRenderer(scratch)
    , m_baseOmega(baseOmega)
    , m_centsMode(centsMode)
    , m_frequency(std::move(frequency))
    , m_amplitude(std::move(amplitude))
    , m_gain(std::move(gain))
{
}

void GenerateSineWave::reset()
{
    if (m_frequency)
        m_frequency->reset();
    if (m_amplitude)
        m_amplitude->reset();
    m_gain->reset();
}

void GenerateSineWave::render(double* out, uint32_t frames)
{
    // Without a modifier the fill is neutral: 0 cents in cents mode, otherwise the base omega
    // itself.
    if (m_frequency)
        m_frequency->render(out, frames);
    else
        std::fill_n(out, frames, m_centsMode ? 0.0 : m_baseOmega);
    double phase = m_phase;
    for (uint32_t i = 0; i < frames; ++i) {
        const double omega = m_centsMode ? m_baseOmega * centsToFactor(out[i]) : out[i];
        // The frequency is read before its slot is overwritten, and the phase is stored before it
        // advances.
        out[i] = phase;
        phase += omega;
    }
    m_phase = std::fmod(phase, 2.0 * std::numbers::pi);
    for (uint32_t i = 0; i < frames; ++i)
        out[i] = std::sin(out[i]);
    if (m_amplitude)
        m_amplitude->apply(out, frames);
    m_gain->apply(out, frames);
}

} // namespace SoundGeneratorPolicies
