/*
 * Draws waveform columns, one instance per record, with colours, scales and placement held in a
 * uniform block. The setters change only the CPU copy, and upload sends the block and the records
 * separately, each under its own dirty flag. initialize has to create the uniform buffer before
 * the bindings and the pipeline that depend on them.
 */
#include "Rhi/Sinks/WaveViewAggregateSink.h"
#include "Rhi/Base/RhiPassState.h"

#include "Rhi/Shaders/ShaderCache.h"

#include <cstring>

WaveViewAggregateSink::WaveViewAggregateSink(bool logScale)
    : m_logScale(logScale)
{
}

WaveViewAggregateSink::~WaveViewAggregateSink()
{
    RhiResources::release(m_uniformBuffer);
}

bool WaveViewAggregateSink::initialize(QRhi* r, QRhiRenderTarget* renderTarget)
{
    freeResources();
    RhiResources::release(m_uniformBuffer);
    rhi = r;
    m_uniformBuffer = RhiResources::createBuffer(r, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(m_block));
    if (!m_uniformBuffer)
        return false;
    // The new buffer is empty, so the block must be sent even if no setter runs again.
    m_uniformsDirty = true;
    shaderBindings = r->newShaderResourceBindings();
    shaderBindings->setBindings(
        { QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage, m_uniformBuffer) });
    shaderBindings->create();
    pipeline = makePipeline(r, renderTarget);
    initialized = pipeline->create();
    return initialized;
}

QRhiGraphicsPipeline* WaveViewAggregateSink::makePipeline(QRhi* r, QRhiRenderTarget* renderTarget)
{
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(WaveColumnRecord), QRhiVertexInputBinding::PerInstance) });
    // The record reaches the vertex shader as a single vector of four floats.
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0) });
    return RhiResources::newPipeline(r, renderTarget, shaderFromCache(m_logScale ? 33 : 43), shaderFromCache(36),
        layout, shaderBindings, RhiResources::alphaBlend());
}

void WaveViewAggregateSink::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    // Ten triangles forming a strip of five quads over 12 vertices, neighbours sharing an edge.
    // render draws exactly these 30 indices.
    if (!indexBuffer)
        indexBuffer = RhiResources::uploadIndices(rhi, batch,
            { 0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5, 4, 6, 5, 5, 6, 7, 6, 8, 7, 7, 8, 9, 8, 10, 9, 9, 10, 11 });
}

void WaveViewAggregateSink::onResize(int width, int height, double devicePixelRatio)
{
    InstancedShapeSink::onResize(width, height, devicePixelRatio);
    // The block has its own vertical scale, so a resize has to send the uniforms again.
    m_block.yScale = 2.0f / height;
    m_uniformsDirty = true;
}

void WaveViewAggregateSink::ensureBuffers()
{
    if (records.empty())
        return;
    // Placement is taken over only when there are records to draw, and comparing first avoids an
    // upload when nothing moved.
    if (m_block.columnOrigin != m_columnOrigin || m_block.columnStep != m_columnStep) {
        m_block.columnOrigin = m_columnOrigin;
        m_block.columnStep = m_columnStep;
        m_uniformsDirty = true;
    }
    InstancedShapeSink::ensureBuffers();
}

void WaveViewAggregateSink::upload(QRhiResourceUpdateBatch* batch)
{
    // Comes first because it may mark the uniforms dirty, which the test below then sees in the
    // same call.
    ensureBuffers();
    if (!batch)
        return;
    if (m_uniformsDirty && m_uniformBuffer) {
        RhiResources::updateDynamic(batch, m_uniformBuffer, 0, sizeof(m_block), &m_block);
        m_uniformsDirty = false;
    }
    if (verticesDirty && vertexBuffer) {
        // Rounds down to a multiple of 16 bytes, the size of the four floats that the pipeline
        // reads.
        const quint32 bytes = quint32(records.size() * sizeof(WaveColumnRecord)) & ~15u;
        RhiResources::updateDynamic(batch, vertexBuffer, 0, bytes, records.data());
        verticesDirty = false;
    }
}

void WaveViewAggregateSink::render(QRhiCommandBuffer* cb)
{
    // Without instances or with a resource missing the draw is skipped, so render may be called
    // before the first upload.
    if (instanceCount < 1 || !pipeline || !vertexBuffer || !indexBuffer)
        return;
    RhiPassState::bindPipeline(cb, pipeline);
    cb->setShaderResources(shaderBindings);
    const QRhiCommandBuffer::VertexInput input(vertexBuffer, 0);
    cb->setVertexInput(0, 1, &input, indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
    cb->drawIndexed(30, quint32(instanceCount));
}

void WaveViewAggregateSink::releaseGraphicsResources()
{
    RhiResources::release(m_uniformBuffer);
    InstancedShapeSink::releaseGraphicsResources();
}

void WaveViewAggregateSink::setColors(const float colors[4][4])
{
    // The size comes from the member, because the array parameter is only a pointer; the caller
    // must supply all four rows.
    std::memcpy(m_block.colors, colors, sizeof(m_block.colors));
    m_uniformsDirty = true;
}

void WaveViewAggregateSink::setAmplitudeScale(float scale, float offset)
{
    m_block.amplitudeScale = scale;
    m_block.amplitudeOffset = offset;
    m_uniformsDirty = true;
}

void WaveViewAggregateSink::setLogParameters(float p0, float p1, float p2, float p3)
{
    m_block.logParameters[0] = p0;
    m_block.logParameters[1] = p1;
    m_block.logParameters[2] = p2;
    m_block.logParameters[3] = p3;
    m_uniformsDirty = true;
}

// Sets no dirty flag: ensureBuffers notices the difference and copies the values into the block.
void WaveViewAggregateSink::setColumnPlacement(float origin, float step)
{
    m_columnOrigin = origin;
    m_columnStep = step;
}

// Values are stored as given, without the pixel conversion that other sinks do when adding.
void WaveViewAggregateSink::addColumn(float upper, float lower, float level, float highlight)
{
    pushRecord({ upper, lower, level, highlight });
}
