#pragma once

// Filled axis-aligned rectangles (grid lines, cursors, rulers, bands), one
// instanced draw for all. Records hold normalised device coordinates.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/InstancedShapeSink.h"

#include <cstdint>

struct LineSinkRecord {
    float left;
    float y0;
    float right;
    float y1;
    uint32_t color; // ARGB
};
static_assert(sizeof(LineSinkRecord) == 20);

class LineSinkRhi : public InstancedShapeSink<LineSinkRecord> {
public:
    // 0 no blending, 1 over, 2 under what is drawn, others premultiplied over.
    explicit LineSinkRhi(int blendMode);

    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;

    void addRect(uint32_t color, float left, float right, float y0, float y1);
    // Integer pixels; a zero width covers one pixel rightward, a zero height one upward.
    void addPixelRect(int x0, int y0, int x1, int y1, uint32_t color);
    void addRectF(double x, double y, double width, double height, uint32_t color);
    void resizeRects(int count);
    // For owners that overwrite a fixed set of rectangles in place.
    LineSinkRecord& recordAt(int index)
    {
        recordsChanged = true;
        return records[size_t(index)];
    }

    double scaleX() const { return xScale; }
    double scaleY() const { return yScale; }
    int blendMode() const { return m_blendMode; }

    static QRhiGraphicsPipeline::TargetBlend blendFor(int mode);

protected:
    QRhiGraphicsPipeline* makePipeline(QRhi* r, QRhiRenderTarget* renderTarget) override;
    quint32 indicesPerInstance() const override { return 6; }

private:
    int m_blendMode;
};
