#pragma once

#include "Engine/States/SoundRenderer.h"
#include "ToneGenerator/Engine/SoundGenerator.h"
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

class NoteSliderSink;
class WaveViewLoadListener;

// The generated sound that an insert appends to a document: a whole preset
// rendered one-shot through the resonance filter stage (normalized there),
// at the document's rate, the mono sound copied to every channel.
// Threads: the thread of the insert command (main thread). The progress
// listener is not owned and may be null.
class GeneratedSoundRenderer : public SoundRenderer {
public:
    GeneratedSoundRenderer(const Options::ToneGeneratorOptions& settings, double sampleRate, int channels,
        WaveViewLoadListener* progress);

    int64_t totalFrames() const override { return m_generator.plannedFrames(); }
    int32_t render(float* buffer, int32_t maxFrames) override;
    // The generator normalises as its settings ask while it renders: nothing is left to do after.
    bool needsNormalising() const override { return false; }
    float peakMagnitude() const override { return 1.0f; }
    // A snapshot on the timeline of one slider per generated note from startSeconds on, as
    // fillNoteSliders gives them; null when the settings ask for none.
    std::unique_ptr<SliderSnapshot> noteSliders(double startSeconds) override;
    // One slider per generated note when the settings ask for them; false otherwise.
    bool fillNoteSliders(NoteSliderSink& sink, double startSeconds) const;

private:
    SoundGenerator m_generator;
    ResonanceFilterStage m_stage;
    WaveViewLoadListener* m_progress;
    int m_channels;
    uint32_t m_pending = 0;
    uint32_t m_readPosition = 0;
};
