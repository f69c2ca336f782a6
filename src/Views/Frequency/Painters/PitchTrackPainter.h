#pragma once

// The pitch track over a spectrogram: breakable polylines in one line sink
// when there is one pitch value per column, points in one particle sink
// otherwise. With "colorPitchByFrequency" the line takes its colour from a
// texture whose row 0 holds a colour per pixel of the frequency axis,
// depending only on the pitch class, so the same note has the same colour in
// every octave (rows 1 and 2: the MeanPitchLine and ReferencePitchLine
// colours).
//
// Threads: render thread, inside the per-frame synchronisation. Owned by the
// frequency view painter; the pitch arrays it is given are read during the
// call only.

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Sinks/LineNormalSinkWithBreaks.h"
#include "Rhi/Sinks/ParticleSinkRhi.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

class ColorGradientModel;
class LinLogConverter;
struct RhiRenderContext;

class PitchTrackPainter {
public:
    // Pitch in Hz per column (1.0 or less: none) and a second value per
    // column whose value 800 or more breaks the line.
    struct Track {
        const float* pitch = nullptr;
        const float* breaks = nullptr;
        int pitchCount = 0;
        int breakCount = 0;
    };
    // The columns to draw and their time coordinate: for a vertical frequency
    // axis x = (column - origin) x scale + offset, for a horizontal one
    // y = (column - origin) x (-2 / span).
    struct Mapping {
        int firstColumn = 0;
        int columnCount = 0;
        int step = 1;
        double span = 0.0;
        double origin = 0.0;
        double scale = 0.0;
        double offset = 0.0;
    };
    // The colour map of a name, or null when there is none.
    using ColorMapLookup = std::function<const ColorGradientModel*(const std::string& name)>;

    PitchTrackPainter();
    ~PitchTrackPainter();

    void setColorMapLookup(ColorMapLookup lookup) { m_lookup = std::move(lookup); }
    // Makes both sinks anew (the line sink with a three-row colour texture
    // when colouredByFrequency) and initialises them.
    void initialize(RhiRenderContext& ctx, bool colouredByFrequency);
    void resize(int width, int height, double ratio, bool frequencyVertical);
    void releaseColorTexture();
    // Reads the PitchLine colour and width.
    void updateColors();

    // Builds (or reuses) the colour texture for the frequency axis and queues its image.
    void buildColorTexture(const LinLogConverter& axis, RhiRenderContext& ctx);
    bool colorTextureBuilt() const { return m_textureBuilt; }
    void clearColorTextureBuilt() { m_textureBuilt = false; }
    bool hasColorTexture() const { return m_colorTexture != nullptr; }
    const QImage& colorImage() const { return m_colorImage; }

    void drawLines(const Track& track, const Mapping& mapping, const LinLogConverter& axis, RhiRenderContext& ctx);
    void drawPoints(const Track& track, const Mapping& mapping, const LinLogConverter& axis, RhiRenderContext& ctx);

    LineNormalSinkWithBreaks* lineSink() { return m_lineSink.get(); }
    ParticleSinkRhi* pointSink() { return m_pointSink.get(); }

private:
    float frequencyNdc(const LinLogConverter& axis, double frequency) const;

    std::unique_ptr<LineNormalSinkWithBreaks> m_lineSink;
    std::unique_ptr<ParticleSinkRhi> m_pointSink;
    QRhiTexture* m_colorTexture = nullptr;
    QImage m_colorImage;
    bool m_textureBuilt = false;
    bool m_frequencyVertical = true;
    int m_width = 0;
    int m_height = 0;
    double m_ratio = 1.0;
    uint32_t m_color = 0xFFFFFFFFu;
    float m_lineWidth = 1.0f;
    ColorMapLookup m_lookup;
};
