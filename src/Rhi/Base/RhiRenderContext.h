#pragma once

// What one frame's synchronisation hands to the graph window, its panes and
// their drawables. The resource update batch is submitted by the renderer
// at the end of the step.

class QRhi;
class QRhiRenderTarget;
class QRhiResourceUpdateBatch;
class RhiRenderer;

struct RhiRenderContext {
    RhiRenderer* renderer = nullptr;
    QRhi* rhi = nullptr;
    QRhiRenderTarget* renderTarget = nullptr;
    QRhiResourceUpdateBatch* resourceUpdates = nullptr;
};
