#pragma once

// Rectangular outlines of a given thickness, optionally with a bar across
// the middle; one instanced draw for all, always blended over.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/InstancedShapeSink.h"

#include <cstdint>

struct ThickFrameRecord {
    float left;
    float top;
    float right;
    float bottom;
    float thicknessX;
    float thicknessY;
    uint32_t color; // ARGB
};
static_assert(sizeof(ThickFrameRecord) == 28);

class ThickFrameSinkRhi : public InstancedShapeSink<ThickFrameRecord> {
public:
    ThickFrameSinkRhi() = default;

    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    // A rectangle in pixels (x, y, width, height) and a thickness in pixels.
    void addFrame(double x, double y, double width, double height, uint32_t color, bool middleBar, double thickness);

protected:
    QRhiGraphicsPipeline* makePipeline(QRhi* r, QRhiRenderTarget* renderTarget) override;
    quint32 indicesPerInstance() const override { return 24; }
};
