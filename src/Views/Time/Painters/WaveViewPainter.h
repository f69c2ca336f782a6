#pragma once

#include "Rhi/Sinks/LineNormalSinkContinuous.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"
#include "Rhi/Sinks/WaveViewAggregateSink.h"
#include "Views/Time/Painters/WavePaintFrame.h"

#include <cstdint>
#include <memory>

struct RhiRenderContext;

// Draws one waveform lane of a wave view or of the time ruler: the samples as a line when zoomed
// in, else per-pixel columns of extremes and RMS; the hover crosshair, the edges of the
// spectrogram's range, the playback cursor and the lane dividers; the time ruler's box; the lane
// header icons and texts. Survives the loss of the graphics device: a new device generation
// initialises its sinks again.
// Threads: render thread only, in the synchronisation step under the render lock. Owned by its
// view; the sinks are owned by the painter.
class WaveViewPainter {
public:
    WaveViewPainter();
    ~WaveViewPainter();
    WaveViewPainter(const WaveViewPainter&) = delete;
    WaveViewPainter& operator=(const WaveViewPainter&) = delete;

    void resize(int width, int height, double devicePixelRatio);
    // The per-frame set-up: the aggregate sink for the amplitude mode, sinks rebuilt after a device
    // loss.
    void synchronize(RhiRenderContext& ctx, bool useDecibels);
    // One frame: refills the sinks and puts them on the frame's draw list.
    void paint(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void loadColours();
    // The opaque colour of a ColorTable entry as the sinks take it (0xFFrrggbb).
    static uint32_t opaqueArgb(int colourId);
    // True when the cursor line's width, rounded, is below 2 or odd.
    bool cursorLineWidthIsOdd() const;

    // The two ColorTable ids of the view's own RMS and min/max colours.
    void setColourIds(int rmsId, int minMaxId);
    void setTimeRulerMode(bool on) { m_timeRulerMode = on; }
    bool timeRulerMode() const { return m_timeRulerMode; }

    // The note sliders' bars (ARGB): an almost opaque near-white fill in a lighter frame.
    static constexpr uint32_t kNoteFill = 0xFAFAFAFFu;
    static constexpr uint32_t kNoteFrame = 0xA0FAFAFFu;

    // For tests and diagnostics.
    const WaveViewAggregateSink* aggregateSink() const { return m_aggregateSink.get(); }
    const LineNormalSinkContinuous& waveformSink() const { return m_waveformSink; }
    const LineSinkRhi& cursorLineSink() const { return m_cursorLineSink; }
    const ThickFrameSinkRhi& rangeFrameSink() const { return m_rangeFrameSink; }
    const LineSinkRhi& noteSink() const { return m_sliderSink; }
    uint64_t deviceGeneration() const { return m_deviceGeneration; }
    int colourLoads() const { return m_colourLoads; }

private:
    struct ColourF {
        float r, g, b, a;
    };
    struct Line {
        uint32_t colour = 0xFF000000u;
        float width = 1.0f;
    };

    void drawSampleLine(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void drawColumns(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void drawCursorLines(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void drawRangeFrame(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void drawNotes(RhiRenderContext& ctx, const WavePaintFrame& frame);
    void drawLaneHeader(const WavePaintFrame& frame);
    float mapValue(const WavePaintFrame& frame, float v) const;

    uint64_t m_deviceGeneration = 0;
    bool m_coloursLoaded = false;
    bool m_timeRulerMode = false;
    int m_width = 1;
    int m_height = 1;
    float m_pixelWidth = 1.0f;
    float m_amplitudeFactor = 1.0f;
    std::unique_ptr<WaveViewAggregateSink> m_aggregateSink;
    LineNormalSinkContinuous m_waveformSink { false, false };
    LineSinkRhi m_cursorLineSink { 0 };
    ThickFrameSinkRhi m_rangeFrameSink;
    LineSinkRhi m_sliderSink { 1 };

    ColourF m_viewRms {};
    ColourF m_viewMinMax {};
    ColourF m_waveViewRms {};
    ColourF m_waveViewMinMax {};
    ColourF m_timeRulerRms {};
    ColourF m_timeRulerMinMax {};
    int m_rmsColourId = 0;
    int m_minMaxColourId = 0;
    Line m_selectionLine;
    Line m_timeRangeSlider;
    Line m_playbackPositionLine;
    Line m_oszillogramLine;
    Line m_oszillogramLineMuted;
    Line m_timeCursorLine;
    uint32_t m_background = 0xFF000000u;
    int m_colourLoads = 0;
};
