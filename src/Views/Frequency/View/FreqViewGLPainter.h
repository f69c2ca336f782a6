#pragma once

// The painter of a frequency view that shows the spectrogram: the spectrogram itself from the
// window's published columns with the marks of their spectral peaks, the background lines, the
// selection edges, the view's cursor lines, the document's pitch track, the note sliders (bodies
// from the view's slider bitmap, the knobs of highlighted sliders through the view's handle
// overlay) and the outlines of the document's frequency-filter bands.
//
// Threads: render thread inside the pane's per-frame synchronisation under the global render lock,
// except the constructor, the first resize and setBackgroundLinePositions (inside the view's
// painter replacement, under the same lock). Owned by its view and deleted on the render thread.

#include "Core/Frames/FrameRange.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"
#include "Views/Frequency/Painters/BackgroundLinePainter.h"
#include "Views/Frequency/Painters/HandleOverlayPainter.h"
#include "Views/Frequency/Painters/PitchTrackPainter.h"
#include "Views/Frequency/Painters/SpectrogramPainter.h"
#include "Views/Frequency/Painters/SpectrogramPeakMarks.h"
#include "Views/Frequency/Painters/WindowHandleOverlay.h"
#include "Views/Frequency/View/FreqViewGLPainterBase.h"

#include <array>
#include <cstdint>
#include <vector>

class FrequencyViewSession;
class GLPainterParent;
class SpectrogramResultSlot;

class FreqViewGLPainter : public FreqViewGLPainterBase {
public:
    FreqViewGLPainter(GLPainterParent& parent, FrequencyViewSession& session, bool frequencyVertical);
    ~FreqViewGLPainter() override;

    void resize(int width, int height, double ratio) override;
    void initialize(RhiRenderContext& ctx) override;
    void renderFrame(RhiRenderContext& ctx) override;
    void renderOverlays(RhiRenderContext& ctx) override;
    // The spectrogram's painter, also while the spectrogram itself is not displayed.
    bool isSpectrumPainter() const override { return false; }
    bool builtForSpectrogram() const override { return m_builtForSpectrogram; }
    // Whether the pitch track is coloured by frequency ("colorPitchByFrequency" when made).
    bool hasPitchColorTexture() const override { return m_pitchColoured; }
    void updateColors() override;
    bool isFrequencyVertical() const override { return m_frequencyVertical; }
    void setBackgroundLinePositions(const std::vector<double>& positions) override;
    // "displaySpectrogram" now.
    virtual bool showsSpectrogram() const;

    const FrameRange& frameRangeShown() const { return m_frameRange; }
    double pixelsPerFrame() const { return m_pixelsPerFrame; }
    const SpectrogramPainter& spectrogramPainter() const { return m_spectrogram; }
    PitchTrackPainter& pitchPainter() { return m_pitch; }
    const LineSinkRhi& selectionSink() const { return m_selectionSink; }
    // Frames whose record could not be drawn (kept for the next frame).
    int failedFrames() const { return m_failedFrames; }

private:
    // Draws one record; false when the spectrogram could not be prepared.
    bool drawFrame(SpectrogramResultSlot& record, RhiRenderContext& ctx);
    void drawSelectionEdges(const SpectrogramResultSlot& record, int columnOffset, RhiRenderContext& ctx);
    // The pitch track over the spectrogram, when pitch is shown in the spectrogram pane.
    void drawPitch(const SpectrogramResultSlot& record, RhiRenderContext& ctx);
    // Places the record's rows (transform bins) on the window's frequency axis when the axis, the
    // rows or the rate changed.
    void updateAxisLayout(const SpectrogramResultSlot& record);
    // The background lines mark the vibrato cycles of the shown frames while that option is on.
    void setUpVibratoLines(const SpectrogramResultSlot& record);
    // The parent's frequency-filter bands over the spectrogram.
    void drawFilters(RhiRenderContext& ctx);

    GLPainterParent& m_parent;
    FrequencyViewSession& m_session;
    uint64_t m_generation = 0;
    bool m_synced = false;
    const bool m_frequencyVertical;
    int m_width = 0;
    int m_height = 100;
    const bool m_builtForSpectrogram;
    SpectrogramPainter m_spectrogram;
    uint32_t m_selectionColor = 0;
    float m_selectionWidth = 1.0f;
    LineSinkRhi m_selectionSink { 0 };
    ThickFrameSinkRhi m_filterFrames;
    LineSinkRhi m_filterLines { 0 };
    BackgroundLinePainter m_backgroundLines;
    PitchTrackPainter m_pitch;
    SpectrogramPeakMarks m_peaks;
    HandleOverlayPainter m_handles { 0, false };
    WindowHandleOverlay m_overlay;
    const bool m_pitchColoured;
    bool m_pitchShown = false;
    std::vector<double> m_linePositions;
    BackgroundLinePainter::VibratoMapping m_vibratoMapping;
    FrameRange m_frameRange;
    double m_pixelsPerFrame = 0.0;
    int m_failedFrames = 0;
    // What the axis layout was built for: rows, rate, axis start, end, pixels and scale mode.
    std::array<double, 6> m_axisKey {};
};
