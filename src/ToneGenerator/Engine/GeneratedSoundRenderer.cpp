/*
 * Adapts the generator's block-wise mono output to a caller that asks for any number of
 * interleaved frames. The filter stage is configured once, then hands out blocks; m_pending and
 * m_readPosition hold what is left of the current one between calls. The note sliders come from
 * the same configured generator, so they describe the sound being rendered.
 */
#include "ToneGenerator/Engine/GeneratedSoundRenderer.h"

#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"
#include "ToneGenerator/Modifiers/NoteSliderSink.h"

#include <algorithm>

namespace {

// The generated notes as the entries of a document's slider snapshot on the timeline.
class SnapshotNotes : public NoteSliderSink {
public:
    void resetForNotes() override { snapshot->reset(true); }
    void addSlider(float frequency, float startSeconds, float endSeconds) override
    {
        SliderSnapshotEntry entry;
        entry.frequency = frequency;
        entry.begin = startSeconds;
        entry.end = endSeconds;
        snapshot->addSlider(entry);
    }

    std::unique_ptr<SliderDataSnapshot> snapshot = std::make_unique<SliderDataSnapshot>(true);
};

} // namespace

GeneratedSoundRenderer::GeneratedSoundRenderer(const Options::ToneGeneratorOptions& settings,
    double sampleRate, int channels, WaveViewLoadListener* progress)
    : m_stage(&m_generator, false)
    , m_progress(progress)
    , m_channels(std::max(channels, 1))
{
    m_stage.configure(settings, static_cast<uint32_t>(settings.rngSeedValue), sampleRate);
}

int32_t GeneratedSoundRenderer::render(float* buffer, int32_t maxFrames)
{
    int32_t done = 0;
    while (done < maxFrames) {
        // A new block is fetched once the last is used up. With blocks of 1000 frames and requests
        // of 600, the first call leaves 400 pending at position 600; the second takes those and
        // then 200 of the next block.
        if (m_pending == 0) {
            m_readPosition = 0;
            m_pending = m_stage.render(m_progress);
            // An empty block ends the sound, so the caller gets a short count, or 0.
            if (m_pending == 0)
                break;
        }
        const auto k = static_cast<int32_t>(std::min<uint32_t>(uint32_t(maxFrames - done), m_pending));
        const float* from = m_stage.output() + m_readPosition;
        for (int32_t i = 0; i < k; ++i)
            std::fill_n(buffer + std::size_t(done + i) * m_channels, m_channels, from[i]);
        m_readPosition += uint32_t(k);
        m_pending -= uint32_t(k);
        done += k;
    }
    return done;
}

std::unique_ptr<SliderSnapshot> GeneratedSoundRenderer::noteSliders(double startSeconds)
{
    SnapshotNotes notes;
    if (!fillNoteSliders(notes, startSeconds) || notes.snapshot->isEmpty())
        return nullptr;
    return std::move(notes.snapshot);
}

bool GeneratedSoundRenderer::fillNoteSliders(NoteSliderSink& sink, double startSeconds) const
{
    return m_generator.options().addSliderPerNote && m_generator.fillNoteSliders(sink, startSeconds);
}
