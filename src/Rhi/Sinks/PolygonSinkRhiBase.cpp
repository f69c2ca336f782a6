/*
 * Holds what the sinks that fill under a curve share: segment records, an 80-byte uniform block
 * and the instanced draw. Setters only store values and mark them dirty; a subclass's upload
 * passes its own 16 bytes to uploadCommon, which sends whatever changed. Drawing needs a pipeline,
 * which the subclass creates while initialising.
 */
#include "Rhi/Sinks/PolygonSinkRhiBase.h"
#include "Rhi/Base/RhiPassState.h"

#include <cstring>

PolygonSinkRhiBase::~PolygonSinkRhiBase()
{
    RhiResources::release(uniformBuffer);
}

void PolygonSinkRhiBase::render(QRhiCommandBuffer* cb)
{
    if (instanceCount < 1 || !pipeline || !vertexBuffer || !indexBuffer)
        return;
    RhiPassState::bindPipeline(cb, pipeline);
    // Without an argument this binds the resources the pipeline was created with.
    cb->setShaderResources();
    const QRhiCommandBuffer::VertexInput input(vertexBuffer, 0);
    cb->setVertexInput(0, 1, &input, indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
    // Six indices make the two triangles of a quad, repeated once per segment.
    cb->drawIndexed(6, quint32(instanceCount));
}

void PolygonSinkRhiBase::releaseGraphicsResources()
{
    RhiResources::release(uniformBuffer);
    InstancedShapeSink::releaseGraphicsResources();
}

void PolygonSinkRhiBase::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    if (!indexBuffer)
        indexBuffer = RhiResources::uploadIndices(rhi, batch, { 1, 3, 0, 3, 2, 0 });
}

// A sink that fills in one colour has no gradient to set.
void PolygonSinkRhiBase::setGradient(RhiRenderContext&, const ColorGradientModel&)
{
}

// Nor a threshold to place on it.
void PolygonSinkRhiBase::setThreshold(QRhiResourceUpdateBatch*, float)
{
}

void PolygonSinkRhiBase::setMVPMatrix(const QMatrix4x4& m)
{
    matrix = m;
    uniformsDirty = true;
}

void PolygonSinkRhiBase::setFillParameters(float origin, float scale)
{
    // uploadCommon sends neither of these values; it writes only the matrix and the bytes its
    // caller passes.
    fillOrigin = origin;
    fillScale = scale;
    uniformsDirty = true;
}

void PolygonSinkRhiBase::addSegment(float x0, float y0, float x1, float y1)
{
    pushRecord({ x0, y0, x1, y1 });
}

bool PolygonSinkRhiBase::makeUniformBuffer()
{
    RhiResources::release(uniformBuffer);
    uniformBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kUniformBytes);
    // A new buffer has no contents yet, so matrix and extra bytes must be written again even if
    // unchanged.
    uniformsDirty = true;
    return uniformBuffer != nullptr;
}

void PolygonSinkRhiBase::uploadCommon(QRhiResourceUpdateBatch* batch, const float extra[4])
{
    ensureBuffers();
    // Without a batch the dirty flags stay set, and the data goes out with a later call.
    if (!batch)
        return;
    if (verticesDirty && vertexBuffer) {
        const quint32 bytes = quint32(records.size() * sizeof(PolygonSegment)) & ~15u;
        RhiResources::updateDynamic(batch, vertexBuffer, 0, bytes, records.data());
        verticesDirty = false;
    }
    if (uniformsDirty && uniformBuffer) {
        char block[kUniformBytes];
        // The matrix takes bytes 0 to 63 in column-major order and the extra values 64 to 79,
        // which fills kUniformBytes exactly.
        std::memcpy(block, matrix.constData(), 64);
        std::memcpy(block + 64, extra, 16);
        RhiResources::updateDynamic(batch, uniformBuffer, 0, kUniformBytes, block);
        uniformsDirty = false;
    }
}
