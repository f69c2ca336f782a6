/*
 * Creates buffers and pipelines for the sinks, defines their common blend states and counts the
 * bytes sent to dynamic buffers. Buffer creation goes through one function, which reports failure
 * as null and can be told to fail on purpose. The two counters are atomic and shared by the whole
 * process.
 */
#include "Rhi/Sinks/RhiResources.h"

#include "Rhi/Shaders/RhiDiagnostics.h"

#include <QString>

#include <atomic>
#include <vector>

namespace {
std::atomic<int> g_failNext { 0 };
std::atomic<quint64> g_dynamicBytes { 0 };
}

QRhiBuffer* RhiResources::createBuffer(QRhi* rhi, QRhiBuffer::Type type, QRhiBuffer::UsageFlags usage, quint32 size)
{
    if (!rhi)
        return nullptr;
    QRhiBuffer* buffer = rhi->newBuffer(type, usage, size);
    bool forcedFailure = false;
    // Takes one forced failure if any are left. A failed exchange reloads n, so the loop retries
    // until it has taken one or the count is zero; after failNextBufferCreations(2), two calls
    // fail and the third proceeds normally.
    for (int n = g_failNext.load(); n > 0 && !forcedFailure;)
        forcedFailure = g_failNext.compare_exchange_weak(n, n - 1);
    if (forcedFailure || !buffer->create()) {
        logRhi(QStringLiteral("buffer create() failed (%1 bytes)").arg(size));
        delete buffer;
        return nullptr;
    }
    return buffer;
}

void RhiResources::failNextBufferCreations(int n)
{
    // Replaces the remaining count instead of adding to it, so 0 cancels pending failures.
    g_failNext.store(n);
}

QRhiGraphicsPipeline::TargetBlend RhiResources::opaque()
{
    return {};
}

QRhiGraphicsPipeline::TargetBlend RhiResources::alphaBlend()
{
    QRhiGraphicsPipeline::TargetBlend blend;
    blend.enable = true;
    blend.srcColor = QRhiGraphicsPipeline::SrcAlpha;
    blend.dstColor = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    // Alpha uses One where colour uses SrcAlpha, so coverage adds up properly: alpha 0.5 over an
    // opaque target gives 0.5 + 1 * 0.5 = 1, and the target stays opaque.
    blend.srcAlpha = QRhiGraphicsPipeline::One;
    blend.dstAlpha = QRhiGraphicsPipeline::OneMinusSrcAlpha;
    return blend;
}

QRhiGraphicsPipeline* RhiResources::newPipeline(QRhi* rhi, QRhiRenderTarget* renderTarget, const QShader& vertex,
    const QShader& fragment, const QRhiVertexInputLayout& layout, QRhiShaderResourceBindings* bindings,
    const QRhiGraphicsPipeline::TargetBlend& blend)
{
    // The pipeline is only described here. The caller owns it and must call create() before
    // drawing with it.
    QRhiGraphicsPipeline* pipeline = rhi->newGraphicsPipeline();
    pipeline->setShaderStages(
        { { QRhiShaderStage::Vertex, vertex }, { QRhiShaderStage::Fragment, fragment } });
    pipeline->setVertexInputLayout(layout);
    pipeline->setShaderResourceBindings(bindings);
    // Render pass and sample count come from the target, because a pipeline works only with
    // targets compatible in both.
    pipeline->setRenderPassDescriptor(renderTarget->renderPassDescriptor());
    pipeline->setSampleCount(renderTarget->sampleCount());
    pipeline->setTopology(QRhiGraphicsPipeline::Triangles);
    pipeline->setTargetBlends({ blend });
    return pipeline;
}

QRhiBuffer* RhiResources::uploadIndices(QRhi* rhi, QRhiResourceUpdateBatch* batch, std::initializer_list<quint16> indices)
{
    const std::vector<quint16> data(indices);
    // The size is in bytes: six indices take 12. Draws must bind the result as 16-bit indices.
    QRhiBuffer* buffer = createBuffer(rhi, QRhiBuffer::Immutable, QRhiBuffer::IndexBuffer,
        quint32(data.size() * sizeof(quint16)));
    if (buffer && batch)
        batch->uploadStaticBuffer(buffer, data.data());
    return buffer;
}

void RhiResources::updateDynamic(
    QRhiResourceUpdateBatch* batch, QRhiBuffer* buffer, quint32 offset, quint32 size, const void* data)
{
    batch->updateDynamicBuffer(buffer, offset, size, data);
    // Relaxed order is enough, as the total guards no other data. It is never reset, so a rate
    // needs the difference of two readings.
    g_dynamicBytes.fetch_add(size, std::memory_order_relaxed);
}

quint64 RhiResources::dynamicBytesUploaded()
{
    return g_dynamicBytes.load(std::memory_order_relaxed);
}
