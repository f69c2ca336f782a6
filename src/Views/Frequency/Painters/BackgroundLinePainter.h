#pragma once

// The thin reference lines of a frequency view: note lines of the tempered
// scale or lines at a fixed frequency spacing, lines at positions the view
// gives and level lines in one LineSinkRhi, and vibrato-cycle lines in a second
// one that blends over the view's content. The lines are
// one device pixel wide and lie on device pixel boundaries; the list is
// rebuilt only when the frequency range, scale mode, orientation or line type
// changed, or when vibrato or level lines are drawn.
//
// Threads: render thread, inside the per-frame synchronisation under the
// global render lock. Owned by its frequency view painter; the positions and
// vibrato lists it points to are the owner's and must outlive the next draw.

#include "Rhi/Sinks/LineSinkRhi.h"

#include <cstdint>
#include <vector>

class LinLogConverter;
struct RhiRenderContext;

class BackgroundLinePainter {
public:
    // The level axis of a spectrum: a value v lies at (v - centre) x
    // pixelsPerDb + halfLength pixels along the level direction.
    struct LevelRange {
        double span = 0.0;
        double centre = 0.0;
        double pixelsPerDb = 0.0;
        double dbPerPixel = 0.0;
        double halfLength = 0.0;
    };
    // The time mapping the vibrato positions (in columns) are measured in.
    struct VibratoMapping {
        int rememberedIndex = 0;
        double firstColumn = 0.0;
        double lastColumn = 0.0;
        double centre = 0.0;
        double span = 0.0;
    };

    // sinkBlendMode: 2 over a spectrogram (lines show through its quiet
    // parts), else 0.
    explicit BackgroundLinePainter(int sinkBlendMode);

    void resize(int width, int height, double ratio);
    bool initialize(RhiRenderContext& ctx);
    // Re-reads the TemperedLine colour.
    void updateColor();
    // Positions in pixels along the frequency axis, used by line type 1; null for none.
    void setLinePositions(const std::vector<double>* positions) { m_positions = positions; }
    // Vibrato-cycle positions in columns (sorted), null for none.
    void setVibrato(const std::vector<double>* positions, VibratoMapping* mapping);
    // Draws (or keeps) the lines and enqueues the sink; levels may be null.
    void draw(const LinLogConverter& axis, bool frequencyVertical, RhiRenderContext& ctx, const LevelRange* levels);

    LineSinkRhi& sink() { return m_sink; }
    int lineCount() const { return m_lineCount; }
    uint32_t color() const { return m_color; }

private:
    void drawFrequencyLines(const LinLogConverter& axis, int lineType, bool frequencyVertical);
    void drawVibratoLines(bool frequencyVertical);
    void drawLevelLines(const LevelRange& levels, bool frequencyVertical);
    // A one-device-pixel line at device pixel p in the sink: across the view, horizontal when
    // horizontalLine.
    void addDeviceLine(double devicePixel, bool horizontalLine, LineSinkRhi& sink);

    double m_lowFrequency = -1.0;
    double m_highFrequency = -1.0;
    int m_scaleMode = -1;
    bool m_frequencyVertical = true;
    int m_lineType = -1;
    LineSinkRhi m_sink;
    // The vibrato-cycle lines, drawn over what is drawn: a spectrogram is opaque where the
    // framebuffer has no alpha for the main sink's lines to show through.
    LineSinkRhi m_cycleSink { 1 };
    int m_width = 0;
    int m_height = 0;
    double m_ndcPixelX = 0.0;
    double m_ndcPixelY = 0.0;
    double m_ratio = 1.0;
    uint32_t m_color = 0;
    const std::vector<double>* m_vibratoPositions = nullptr;
    VibratoMapping* m_vibratoMapping = nullptr;
    int m_lineCount = 0;
    const std::vector<double>* m_positions = nullptr;
};
