#pragma once

// Fills the area between a curve and the view's bottom edge (before the
// matrix), one instanced quad per curve segment. The monochrome and the
// gradient sink derive from it.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/InstancedShapeSink.h"

#include <QMatrix4x4>

class ColorGradientModel;
struct RhiRenderContext;

struct PolygonSegment {
    float x0;
    float y0;
    float x1;
    float y1;
};
static_assert(sizeof(PolygonSegment) == 16);

class PolygonSinkRhiBase : public InstancedShapeSink<PolygonSegment> {
public:
    static constexpr quint32 kUniformBytes = 80;

    ~PolygonSinkRhiBase() override;

    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;
    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    // The segments are in view coordinates mapped by the matrix: a resize changes nothing here.
    void onResize(int, int, double) override {}

    // Only the textured sink fills by a gradient above a threshold; the others ignore both.
    virtual void setGradient(RhiRenderContext& ctx, const ColorGradientModel& gradient);
    virtual void setThreshold(QRhiResourceUpdateBatch* batch, float threshold);
    virtual bool matchesStyle(bool monochrome, bool blend) const = 0;

    void setMVPMatrix(const QMatrix4x4& matrix);
    void setFillParameters(float origin, float scale);
    void addSegment(float x0, float y0, float x1, float y1);

protected:
    // The monochrome and textured sinks build their pipelines when they initialise.
    QRhiGraphicsPipeline* makePipeline(QRhi*, QRhiRenderTarget*) override { return nullptr; }
    quint32 indicesPerInstance() const override { return 6; }
    // Writes the staging block (matrix, then 16 sink-specific bytes) when dirty.
    void uploadCommon(QRhiResourceUpdateBatch* batch, const float extra[4]);
    bool makeUniformBuffer();

    QRhiBuffer* uniformBuffer = nullptr;
    float fillOrigin = 0.0f;
    float fillScale = 0.0f;
    QMatrix4x4 matrix;
    bool uniformsDirty = false;
};
