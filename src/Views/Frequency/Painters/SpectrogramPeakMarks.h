#pragma once

// The marks of the spectral peaks over the spectrogram: each column of the published records
// carries its strongest peaks as (Hz, dB) pairs in its secondary rows; the marks keep them in a
// ring of the view's columns, as the spectrogram's ring texture keeps the levels (the same ring
// rows, so that a scroll brings only the entering columns), and draw a dot at every peak of the
// visible columns in the "Peaks Line" colour and width.
//
// Threads: render thread, inside the per-frame synchronisation under the global render lock.
// Owned by the spectrogram view's painter.

#include "Rhi/Sinks/ParticleSinkRhi.h"

#include <cstdint>
#include <memory>
#include <vector>

class LinLogConverter;
class SpectrogramResultSlot;
struct RhiRenderContext;

class SpectrogramPeakMarks {
public:
    explicit SpectrogramPeakMarks(bool frequencyVertical);

    // A new device: a new sink.
    void initialize(RhiRenderContext& ctx);
    void resize(int width, int height, double ratio);
    void updateColors();
    // Takes the peaks of the record's new columns into the ring.
    void take(const SpectrogramResultSlot& record);
    // Draws the marks of the record's visible columns, the first of them columnOffset columns
    // into the view, over the frequency axis; nothing when shown is false.
    void draw(const SpectrogramResultSlot& record, int columnOffset, const LinLogConverter& axis, bool shown,
        RhiRenderContext& ctx);

private:
    const bool m_frequencyVertical;
    std::unique_ptr<ParticleSinkRhi> m_sink;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
    unsigned int m_color = 0;
    float m_size = 1.0f;
    // Ring row r holds m_rows floats: the pairs of one column.
    std::vector<float> m_ring;
    int m_ringSize = 0;
    int m_rows = 0;
    // The ring row of the first visible column, as of the last record that brought columns.
    int m_ringStart = 0;
};
