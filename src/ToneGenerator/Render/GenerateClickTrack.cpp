/*
 * Writes a short sine at the start of each beat and silence after it. m_beat and m_position carry
 * over between render calls, so a block may end in mid-click and the next one continues it.
 */
#include "ToneGenerator/Render/GenerateClickTrack.h"

#include <algorithm>
#include <cmath>

namespace SoundGeneratorPolicies {

GenerateClickTrack::GenerateClickTrack(ScratchBufferStack* scratch, const Settings& settings)
    : SoundRenderer(scratch)
    , m_settings(settings)
{
    // At least one frame per beat, so that the beat walk always moves on.
    m_settings.samplesPerBeat = std::max(m_settings.samplesPerBeat, 1.0);
}

int64_t GenerateClickTrack::beatStart(int64_t beat) const
{
    // Rounded from the beat number, not added up, so errors don't build: 100.4 frames per beat
    // gives 0, 100, 201, 301.
    return std::llround(double(beat) * m_settings.samplesPerBeat);
}

void GenerateClickTrack::render(double* out, uint32_t frames)
{
    int64_t next = beatStart(m_beat + 1);
    for (uint32_t i = 0; i < frames; ++i, ++m_position) {
        while (m_position >= next) {
            ++m_beat;
            next = beatStart(m_beat + 1);
        }
        const int measure = m_settings.beatsPerMeasure;
        // With 4 beats per measure, beats 0, 4 and 8 are accented; with 0, just the first beat.
        const bool accent = measure > 0 ? m_beat % measure == 0 : m_beat == 0;
        const int64_t j = m_position - beatStart(m_beat);
        const uint32_t length = accent ? m_settings.accentLength : m_settings.beatLength;
        const double omega = accent ? m_settings.accentOmega : m_settings.beatOmega;
        out[i] = j < int64_t(length) ? std::sin(double(j) * omega) : 0.0;
    }
}

} // namespace SoundGeneratorPolicies
