#pragma once

#include "Diagnostics/Signals/TestToneRenderer.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include <memory>

// The benchmark's test signals from the program's tone generator: the settings become generator
// settings (read from their XML when they carry it), rendered block by block through the
// resonance filter stage.
// Threads: made, used and dropped on one thread (the benchmark's, the main thread).
class ToneGeneratorTestRenderer : public TestToneRenderer {
public:
    // blockLength 0 renders in the generator's own chunks; filterFlag goes to the filter stage.
    ToneGeneratorTestRenderer(int blockLength, bool filterFlag);

    int64_t startJob(const TestToneSettings& settings, int sampleRate, uint32_t seed) override;
    int renderNextBuffer(WaveViewLoadListener* listener) override;
    const float* buffer() const override { return m_stage.output(); }
    int bufferLength() const override { return m_lastFrames; }
    bool noteSequence(const TestToneSettings& settings, int points, std::vector<TestToneNote>& notes,
        int& glidePoints) const override;

    // The generator settings of a test signal.
    static Options::ToneGeneratorOptions generatorOptions(const TestToneSettings& settings);

private:
    SoundGenerator m_generator;
    ResonanceFilterStage m_stage;
    int m_lastFrames = 0;
};
