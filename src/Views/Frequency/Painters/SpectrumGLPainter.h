#pragma once

// The painter of a frequency view that shows the spectrum: the current
// spectrum as a curve and/or a filled area, the unfiltered spectrum, the
// smoothed curve, the resonance curve, background note and level lines, the
// view's cursor lines, the note sliders (from the view's slider bitmap), the
// filter handles and the places of the harmonic labels. Everything is drawn
// in renderOverlays; renderFrame does nothing.
//
// Threads: render thread inside the pane's per-frame synchronisation under the
// global render lock, except the constructor, the first resize and
// setBackgroundLinePositions (inside the view's painter replacement, under the
// same lock). Owned by its view and deleted on the render thread; parent and
// source are the view's and outlive it.

#include "Rhi/Sinks/LineNormalSinkWithBreaks.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/PolygonSinkRhiBase.h"
#include "Views/Frequency/Painters/BackgroundLinePainter.h"
#include "Views/Frequency/Painters/HandleOverlayPainter.h"
#include "Views/Frequency/Painters/WindowHandleOverlay.h"
#include "Views/Frequency/View/FreqViewGLPainterBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class GLPainterParent;
class SpectrumPainterSource;
struct SpectrumRecord;

class SpectrumGLPainter : public FreqViewGLPainterBase {
public:
    SpectrumGLPainter(GLPainterParent& parent, SpectrumPainterSource& source, bool frequencyVertical, int laneIndex);
    ~SpectrumGLPainter() override;

    void resize(int width, int height, double ratio) override;
    void initialize(RhiRenderContext& ctx) override;
    // Everything is drawn with the overlays: the frame step draws nothing.
    void renderFrame(RhiRenderContext& ctx) override { (void)ctx; }
    void renderOverlays(RhiRenderContext& ctx) override;
    // The spectrum's painter: never built for the spectrogram, and no pitch colour texture.
    bool isSpectrumPainter() const override { return true; }
    bool builtForSpectrogram() const override { return false; }
    bool hasPitchColorTexture() const override { return false; }
    void updateColors() override;
    bool isFrequencyVertical() const override { return m_frequencyVertical; }
    void setBackgroundLinePositions(const std::vector<double>& positions) override;

    // The level axis in dB as drawn this frame.
    double levelTopDb() const { return m_top; }
    double levelBottomDb() const { return m_bottom; }
    // Whether this frame's display type draws a fill and a curve.
    bool drawsFill() const;
    bool drawsCurve() const;
    LineNormalSinkWithBreaks& curveSink() { return m_curveSink; }
    LineNormalSinkWithBreaks& secondCurveSink() { return m_secondCurveSink; }
    PolygonSinkRhiBase* fillSink() { return m_fillSink.get(); }
    int harmonicLabelsPlaced() const { return m_labelsPlaced; }

private:
    void prepareFill(RhiRenderContext& ctx);
    void updateLevelAxis();
    float levelNdc(double level) const;
    float frequencyNdc(double frequency) const;
    // One polyline through the levels of the spectrum's bins.
    void drawCurve(LineNormalSinkWithBreaks& sink, const std::vector<float>& levels, uint32_t color, float width,
        RhiRenderContext& ctx);
    void drawFill(const std::vector<float>& levels, RhiRenderContext& ctx);
    void drawResonance(RhiRenderContext& ctx);
    void placeHarmonicLabels(const std::vector<float>& levels, double f0);
    // The spectrum's level in dB at a frequency: its nearest bin, 0 outside the spectrum.
    double levelAt(const SpectrumRecord& record, double frequency);

    GLPainterParent& m_parent;
    SpectrumPainterSource& m_source;
    uint64_t m_generation = 0;
    bool m_synced = false;
    const bool m_frequencyVertical;
    bool m_transparency = true;
    int m_width = 0;
    int m_height = 100;
    double m_ratio = 1.0;
    int m_spectrumType = -1;

    uint32_t m_spectrumColor = 0;
    float m_spectrumWidth = 1.0f;
    uint32_t m_unfilteredColor = 0;
    float m_unfilteredWidth = 1.0f;
    uint32_t m_resonanceColor = 0;
    float m_resonanceWidth = 1.0f;
    uint32_t m_smoothedColor = 0;
    float m_smoothedWidth = 1.0f;

    std::unique_ptr<PolygonSinkRhiBase> m_fillSink;
    LineNormalSinkWithBreaks m_curveSink { false, false };
    LineNormalSinkWithBreaks m_secondCurveSink { false, false };
    LineSinkRhi m_cursorSink { 1 };
    BackgroundLinePainter m_backgroundLines { 0 };
    HandleOverlayPainter m_handles;
    // The view's handle overlay: knobs, filter handles and resonance marks in view pixels.
    WindowHandleOverlay m_overlay;
    std::vector<double> m_linePositions;
    std::vector<float> m_resonanceLevels;

    double m_top = 0.0;
    double m_bottom = -100.0;
    int m_labelsPlaced = 0;
};
