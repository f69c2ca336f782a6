#pragma once

class LinLogConverter;

// The column store of a spectrogram model, as the spectrogram update thread uses it. The
// implementation guards itself with its own mutex; both calls may come from the update thread
// (the first with the analyzer's lock held, the second without it).
class SpectrogramData {
public:
    virtual ~SpectrogramData() = default;
    // Copies the axis and advances the generation, so that every column buffer is recomputed.
    virtual void changeFrequencyRange(const LinLogConverter& axis) = 0;
    // Whether work remains; swaps the write and read buffers when the written one is complete.
    virtual bool commitWriteBuffer() = 0;
};
