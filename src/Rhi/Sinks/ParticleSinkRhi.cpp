/*
 * Draws batches of equally sized discs by instancing one shared fan mesh, with a centre and weight
 * per instance. Each batch lives in a buffer set of the base class, and the setters for matrix,
 * size and colour write to the active set only, so a set must be made active before they are
 * called. Shader bindings are cached per set, since each has its own uniform buffers. Nothing is
 * drawn until the static mesh and its indices exist.
 */
#include "Rhi/Sinks/ParticleSinkRhi.h"

#include "Rhi/Shaders/ShaderCache.h"

#include <cstring>

ParticleSinkRhi::~ParticleSinkRhi()
{
    freeOwnResources();
}

void ParticleSinkRhi::freeOwnResources()
{
    for (QRhiShaderResourceBindings*& srb : m_shaderBindings)
        RhiResources::release(srb);
    m_shaderBindings.clear();
    RhiResources::release(m_discVertexBuffer);
}

std::array<QVector2D, ParticleSinkRhi::kDiscVertices> ParticleSinkRhi::discMesh()
{
    constexpr float kCos30 = 0.8660253882408142f;
    constexpr float kTan30 = 0.57735026918962576f;
    std::array<QVector2D, kDiscVertices> mesh;
    mesh[0] = QVector2D(0, 0);
    QVector2D v(1, 0);
    for (int k = 1; k < kDiscVertices; ++k) {
        mesh[size_t(k)] = v;
        const QVector2D perpendicular(-v.y(), v.x());
        // Turns v by 30 degrees without trigonometric calls: adding the perpendicular times tan 30
        // gives the direction, and cos 30 brings the length back to 1. From (1, 0) this yields (1,
        // 0.577) * 0.866 = (0.866, 0.5). Twelve turns bring the last point back to the first, up
        // to rounding.
        v = (v + perpendicular * kTan30) * kCos30;
    }
    return mesh;
}

void ParticleSinkRhi::setMVPMatrix(const QMatrix4x4& matrix)
{
    std::memcpy(activeSet().vertexUniforms.mvp, matrix.constData(), sizeof(float) * 16);
    activeSet().uniformsDirty = true;
}

void ParticleSinkRhi::setPointSize(float pixels)
{
    m_pointSize = pixels;
    BufferSet& set = activeSet();
    // Half the size in device pixels, divided by the pixel ratio and scaled to normalised
    // coordinates. For 4 pixels at ratio 2 in a width of 800: 4 * 0.5 / 2 * 2 / 800 = 0.0025.
    set.vertexUniforms.halfSizeX = pixels * 0.5f / m_devicePixelRatio * m_xScale;
    set.vertexUniforms.halfSizeY = pixels * 0.5f / m_devicePixelRatio * m_yScale;
    set.uniformsDirty = true;
}

void ParticleSinkRhi::setColor(unsigned int rgb)
{
    float* color = activeSet().fragmentUniforms.color;
    color[0] = float((rgb >> 16) & 0xFF) / 255.0f;
    color[1] = float((rgb >> 8) & 0xFF) / 255.0f;
    color[2] = float(rgb & 0xFF) / 255.0f;
    color[3] = 1.0f;
    activeSet().uniformsDirty = true;
}

void ParticleSinkRhi::onResize(int width, int height, double devicePixelRatio)
{
    // Normalised coordinates span 2 units across the view. Only the factors change here; sizes
    // already stored in the sets stay as they are until setPointSize is called again.
    m_xScale = 2.0f / width;
    m_yScale = 2.0f / height;
    m_devicePixelRatio = float(devicePixelRatio);
}

void ParticleSinkRhi::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    // Mesh and indices are kept only as a pair. If either is missing, both are released and
    // rebuilt.
    if (m_discVertexBuffer && indexBuffer)
        return;
    RhiResources::release(m_discVertexBuffer);
    RhiResources::release(indexBuffer);
    const auto mesh = discMesh();
    m_discVertexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Immutable, QRhiBuffer::VertexBuffer,
        quint32(sizeof(QVector2D) * mesh.size()));
    if (m_discVertexBuffer && batch)
        batch->uploadStaticBuffer(m_discVertexBuffer, mesh.data());
    indexBuffer = RhiResources::uploadIndices(rhi, batch,
        { 0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9, 0, 9, 10, 0, 10, 11, 0, 11, 12, 0,
            12, 13 });
    // Twelve triangles of three indices. A zero count makes render skip the draw if either buffer
    // could not be made.
    m_discIndexCount = (m_discVertexBuffer && indexBuffer) ? 36 : 0;
}

bool ParticleSinkRhi::createPipeline(QRhi* r, QRhiRenderTarget* renderTarget)
{
    BufferSet& active = activeSet();
    const float white[4] = { 1, 1, 1, 1 };
    std::memcpy(active.fragmentUniforms.color, white, sizeof(white));
    active.vertexUniforms.shapeParameter = m_shapeParameter;
    const QMatrix4x4 identity;
    std::memcpy(active.vertexUniforms.mvp, identity.constData(), sizeof(float) * 16);
    active.uniformsDirty = true;

    // The base class has just recreated the uniform buffers of the sets when it calls this from
    // initialize, so bindings that name the old buffers must go.
    for (QRhiShaderResourceBindings*& srb : m_shaderBindings)
        RhiResources::release(srb);
    m_shaderBindings.clear();
    // The first set stands in for the others when the pipeline is built: their bindings differ
    // only in the buffers, not in slots or stages. initialize makes sure that at least one set
    // exists.
    QRhiShaderResourceBindings* layoutBindings = shaderResourcesFor(bufferSets[0]);

    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(QVector2D)),
        QRhiVertexInputBinding(sizeof(QVector3D), QRhiVertexInputBinding::PerInstance) });
    // Location 0 is the fan corner and advances per vertex; location 1 is the record and advances
    // per disc.
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float2, 0),
        QRhiVertexInputAttribute(1, 1, QRhiVertexInputAttribute::Float3, 0) });
    RhiResources::release(pipeline);
    pipeline = RhiResources::newPipeline(r, renderTarget, shaderFromCache(5), shaderFromCache(31), layout,
        layoutBindings, RhiResources::alphaBlend());
    return pipeline->create();
}

QRhiShaderResourceBindings* ParticleSinkRhi::shaderResourcesFor(BufferSet& set)
{
    // Cached by index, not address, because the vector of sets may move its elements when it
    // grows. The set must be an element of that vector, as the index comes from pointer
    // subtraction.
    const size_t i = size_t(setIndex(set));
    if (m_shaderBindings.size() <= i)
        m_shaderBindings.resize(i + 1, nullptr);
    if (!m_shaderBindings[i]) {
        QRhiShaderResourceBindings* srb = rhi->newShaderResourceBindings();
        srb->setBindings(
            { QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage, set.vertexUniformBuffer),
                QRhiShaderResourceBinding::uniformBuffer(
                    1, QRhiShaderResourceBinding::FragmentStage, set.fragmentUniformBuffer) });
        srb->create();
        m_shaderBindings[i] = srb;
    }
    return m_shaderBindings[i];
}

void ParticleSinkRhi::render(QRhiCommandBuffer* cb)
{
    // The count keeps its value when the buffers are released, so the mesh buffer is tested as
    // well.
    if (m_discIndexCount == 0 || !m_discVertexBuffer)
        return;
    RhiMultiBufferDrawable::render(cb);
}

void ParticleSinkRhi::bindVertexInput(QRhiCommandBuffer* cb, BufferSet& set)
{
    // The order must match the bindings in createPipeline: mesh first, then records.
    const QRhiCommandBuffer::VertexInput inputs[] = { { m_discVertexBuffer, 0 }, { set.vertexBuffer, 0 } };
    cb->setVertexInput(0, 2, inputs, indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
}

void ParticleSinkRhi::releaseGraphicsResources()
{
    // The bindings refer to uniform buffers that the base class frees, so they go first.
    freeOwnResources();
    RhiMultiBufferDrawable::releaseGraphicsResources();
}
