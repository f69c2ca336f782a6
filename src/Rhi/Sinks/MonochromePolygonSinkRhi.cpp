/*
 * Fills the area under a curve in a single colour, looked up in the colour table at construction
 * and replaceable later. Initialising builds the uniform buffer, the bindings and then the
 * pipeline, since each needs the one before. The colour travels as the 16 extra bytes behind the
 * matrix in the shared uniform block.
 */
#include "Rhi/Sinks/MonochromePolygonSinkRhi.h"

#include "Rhi/Shaders/ShaderCache.h"
#include "Settings/Colors/ColorTable.h"

MonochromePolygonSinkRhi::MonochromePolygonSinkRhi(int colorId, bool blend)
    : m_blend(blend)
{
    const RgbaF c = ColorTable::getRgbaF(ColorTable::instance(), colorId);
    const float rgba[4] = { c.red, c.green, c.blue, c.alpha };
    setColor(rgba);
}

bool MonochromePolygonSinkRhi::initialize(QRhi* r, QRhiRenderTarget* renderTarget)
{
    freeResources();
    // Must be set before makeUniformBuffer, which creates its buffer from this member.
    rhi = r;
    if (!makeUniformBuffer())
        return false;
    shaderBindings = r->newShaderResourceBindings();
    shaderBindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(0,
        QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage, uniformBuffer) });
    shaderBindings->create();
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(PolygonSegment), QRhiVertexInputBinding::PerInstance) });
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0) });
    // Blending is fixed here: the flag picks both shaders and the blend state together, so
    // changing it takes another pipeline.
    pipeline = RhiResources::newPipeline(r, renderTarget, shaderFromCache(m_blend ? 10 : 44),
        shaderFromCache(m_blend ? 18 : 7), layout, shaderBindings,
        m_blend ? RhiResources::alphaBlend() : RhiResources::opaque());
    initialized = pipeline->create();
    return initialized;
}

void MonochromePolygonSinkRhi::upload(QRhiResourceUpdateBatch* batch)
{
    uploadCommon(batch, m_color);
}

void MonochromePolygonSinkRhi::setColor(const float* rgba)
{
    for (int i = 0; i < 4; ++i)
        m_color[i] = rgba[i];
    // The new colour reaches the GPU with the next upload that has a batch.
    uniformsDirty = true;
}

bool MonochromePolygonSinkRhi::matchesStyle(bool monochrome, bool) const
{
    return monochrome;
}
