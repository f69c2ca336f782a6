/*
 * Packs each frame into one record and supplies the pipeline and indices that draw it as an
 * instance. Pixels are converted when a frame is added, so the scales must be set by then.
 */
#include "Rhi/Sinks/ThickFrameSinkRhi.h"

#include "Rhi/Shaders/ShaderCache.h"

QRhiGraphicsPipeline* ThickFrameSinkRhi::makePipeline(QRhi* r, QRhiRenderTarget* renderTarget)
{
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(ThickFrameRecord), QRhiVertexInputBinding::PerInstance) });
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0),
        QRhiVertexInputAttribute(0, 1, QRhiVertexInputAttribute::Float2, 16),
        QRhiVertexInputAttribute(0, 2, QRhiVertexInputAttribute::UNormByte4, 24) });
    return RhiResources::newPipeline(r, renderTarget, shaderFromCache(40), shaderFromCache(0), layout,
        shaderBindings, RhiResources::alphaBlend());
}

void ThickFrameSinkRhi::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    // Eight triangles, two per side, joining each corner n to corner n + 4 and leaving the middle
    // open. Their 24 indices must agree with indicesPerInstance().
    if (!indexBuffer)
        indexBuffer = RhiResources::uploadIndices(rhi, batch,
            { 0, 4, 1, 1, 4, 5, 1, 5, 3, 3, 5, 7, 3, 7, 2, 2, 7, 6, 0, 4, 2, 2, 4, 6 });
}

void ThickFrameSinkRhi::addFrame(
    double x, double y, double width, double height, uint32_t color, bool middleBar, double thickness)
{
    pushRecord({ float(x * xScale - 1.0), float(1.0 - y * yScale), float((x + width) * xScale - 1.0),
        float(1.0 - (y + height) * yScale), float(thickness * xScale), float(thickness * yScale), color });
    // The bar is a frame whose half thickness closes its middle: for height 100 and thickness 4 it
    // starts 48 down, is 4 high and has borders of 2. Passing false ends the recursion.
    if (middleBar)
        addFrame(x + thickness, y + height / 2 - thickness / 2, width - 2 * thickness, thickness, color, false,
            thickness / 2);
}
