#pragma once

#include "ToneGenerator/Render/SoundRenderer.h"

namespace SoundGeneratorPolicies {

// A click track: on every beat a sine burst from phase 0 (the accent's
// frequency on the first beat of a measure), then silence until the next
// beat. Beat k starts at round(k * samplesPerBeat). The track position runs
// on across calls, so any block sizes give the same frames.
// Threads: as SoundRenderer.
class GenerateClickTrack : public SoundRenderer {
public:
    struct Settings {
        double accentOmega = 0.0;
        double beatOmega = 0.0;
        double samplesPerBeat = 1.0;
        uint32_t accentLength = 0;
        uint32_t beatLength = 0;
        int beatsPerMeasure = 4;
    };

    GenerateClickTrack(ScratchBufferStack* scratch, const Settings& settings);

    void render(double* out, uint32_t frames) override;

private:
    int64_t beatStart(int64_t beat) const;

    Settings m_settings;
    int64_t m_beat = 0;
    int64_t m_position = 0;
};

} // namespace SoundGeneratorPolicies
