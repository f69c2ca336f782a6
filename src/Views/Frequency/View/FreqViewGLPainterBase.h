#pragma once

// The painter of one frequency view: it draws the view on the render thread through the RHI
// framework. A view owns one painter and replaces it under the global render lock; the old one is
// deleted on the render thread.
// Threads: the constructor, the first resize and setBackgroundLinePositions run inside the view's
// replacement under the render lock; everything else on the render thread inside the pane's
// per-frame synchronisation.

#include <vector>

struct RhiRenderContext;

class FreqViewGLPainterBase {
public:
    virtual ~FreqViewGLPainterBase() = default;

    // The view size in device pixels and the device pixel ratio.
    virtual void resize(int width, int height, double ratio) = 0;
    // (Re)creates the graphics resources when the device generation changed.
    virtual void initialize(RhiRenderContext& ctx) = 0;
    virtual void renderFrame(RhiRenderContext& ctx) = 0;
    // Lines, handles and filters over the content.
    virtual void renderOverlays(RhiRenderContext& ctx) = 0;
    virtual bool isSpectrumPainter() const = 0;
    // "displaySpectrogram" when the painter was made (false for a spectrum painter).
    virtual bool builtForSpectrogram() const = 0;
    virtual bool hasPitchColorTexture() const = 0;
    virtual void updateColors() = 0;
    virtual bool isFrequencyVertical() const = 0;
    // Pixel positions of background lines along the frequency axis.
    virtual void setBackgroundLinePositions(const std::vector<double>& positions) = 0;
};
