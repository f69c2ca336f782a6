/*
 * Collects coloured rectangles as instance records and supplies the vertex layout, blend state and
 * indices to draw them as quads. Callers may give device coordinates directly, or pixels, which
 * are scaled and flipped so that y grows downwards from the top edge. Both pixel forms end in
 * addRect, which pushes one record. An owner with a fixed set of rectangles sizes the list once
 * and then overwrites records in place.
 */
#include "Rhi/Sinks/LineSinkRhi.h"

#include "Rhi/Shaders/ShaderCache.h"

#include <algorithm>

LineSinkRhi::LineSinkRhi(int blendMode)
    : m_blendMode(blendMode)
{
}

QRhiGraphicsPipeline::TargetBlend LineSinkRhi::blendFor(int mode)
{
    QRhiGraphicsPipeline::TargetBlend blend;
    switch (mode) {
    case 0:
        return blend;
    case 1:
        return RhiResources::alphaBlend();
    case 2:
        // The target keeps its full value and new colour gets only the share its alpha leaves
        // open: at a target alpha of 0.25 the source counts 75%, at 1 nothing.
        blend.enable = true;
        blend.srcColor = QRhiGraphicsPipeline::OneMinusDstAlpha;
        blend.dstColor = QRhiGraphicsPipeline::One;
        blend.srcAlpha = QRhiGraphicsPipeline::OneMinusDstAlpha;
        blend.dstAlpha = QRhiGraphicsPipeline::One;
        return blend;
    default:
        blend.enable = true;
        blend.srcColor = QRhiGraphicsPipeline::One;
        blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
        blend.srcAlpha = QRhiGraphicsPipeline::One;
        blend.dstAlpha = QRhiGraphicsPipeline::OneMinusSrcAlpha;
        return blend;
    }
}

QRhiGraphicsPipeline* LineSinkRhi::makePipeline(QRhi* r, QRhiRenderTarget* renderTarget)
{
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(LineSinkRecord), QRhiVertexInputBinding::PerInstance) });
    // The attributes must follow LineSinkRecord: four floats from byte 0, then the colour at byte
    // 16 as four bytes scaled to 0..1.
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0),
        QRhiVertexInputAttribute(0, 1, QRhiVertexInputAttribute::UNormByte4, 16) });
    return RhiResources::newPipeline(r, renderTarget, shaderFromCache(45), shaderFromCache(0), layout,
        shaderBindings, blendFor(m_blendMode));
}

void LineSinkRhi::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    if (!indexBuffer)
        indexBuffer = RhiResources::uploadIndices(rhi, batch, { 1, 3, 0, 3, 2, 0 });
}

void LineSinkRhi::addRect(uint32_t color, float left, float right, float y0, float y1)
{
    pushRecord({ left, y0, right, y1, color });
}

void LineSinkRhi::addPixelRect(int x0, int y0, int x1, int y1, uint32_t color)
{
    // With scales of 0.02, x0 = x1 = 10 gives right = 11 and spans -0.8 to -0.78; y0 = y1 = 20
    // gives second = 19 and spans 0.6 to 0.62.
    const int right = x0 == x1 ? x1 + 1 : x1;
    const int second = y0 == y1 ? y1 - 1 : y1;
    addRect(color, float(x0 * xScale - 1.0), float(right * xScale - 1.0), float(1.0 - y0 * yScale),
        float(1.0 - second * yScale));
}

void LineSinkRhi::addRectF(double x, double y, double width, double height, uint32_t color)
{
    addRect(color, float(x * xScale - 1.0), float((x + width) * xScale - 1.0), float(1.0 - y * yScale),
        float(1.0 - (y + height) * yScale));
}

void LineSinkRhi::resizeRects(int count)
{
    // Against the records, not the last upload: frames that were not uploaded
    // must still be cut back.
    if (size_t(std::max(count, 0)) == records.size())
        return;
    // Growing adds zeroed records without area, and existing ones keep their values.
    records.resize(size_t(std::max(count, 0)), LineSinkRecord {});
    recordsChanged = true;
    instanceCount = count;
}
