#pragma once

// Small helpers of the sinks: checked creation of buffers, release of owned
// resources, blend states and pipelines.
//
// Threads: render thread; release on any thread, as it describes.

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRetiredResources.h"

#include <initializer_list>

namespace RhiResources {
// A created buffer, or null (logged) when create() failed.
QRhiBuffer* createBuffer(QRhi* rhi, QRhiBuffer::Type type, QRhiBuffer::UsageFlags usage, quint32 size);
// Test seam: the next n buffer creations fail as a lost device would make them.
void failNextBufferCreations(int n);

// Deletes the resource on its QRhi's thread; on another thread (a drawable resized or destroyed
// on the main thread while a frame may still use it) hands it to that thread (RhiRetiredResources).
template <typename T>
void release(T*& resource)
{
    RhiRetiredResources::release(resource);
    resource = nullptr;
}

// Blending off.
QRhiGraphicsPipeline::TargetBlend opaque();
// Colour source alpha / one minus source alpha, alpha one / one minus source alpha.
QRhiGraphicsPipeline::TargetBlend alphaBlend();

// A triangle pipeline for the render target (depth test and culling off),
// not yet created.
QRhiGraphicsPipeline* newPipeline(QRhi* rhi, QRhiRenderTarget* renderTarget, const QShader& vertex,
    const QShader& fragment, const QRhiVertexInputLayout& layout, QRhiShaderResourceBindings* bindings,
    const QRhiGraphicsPipeline::TargetBlend& blend);

// Queues a dynamic buffer update and counts its bytes.
void updateDynamic(QRhiResourceUpdateBatch* batch, QRhiBuffer* buffer, quint32 offset, quint32 size, const void* data);
// Bytes queued by updateDynamic since the start (diagnostics, benchmarks).
quint64 dynamicBytesUploaded();

// An immutable 16-bit index buffer with its indices queued as static data.
QRhiBuffer* uploadIndices(QRhi* rhi, QRhiResourceUpdateBatch* batch, std::initializer_list<quint16> indices);
}
