#pragma once

// The base of sinks that draw several batches of one primitive in a frame,
// each batch with its own uniforms: every batch has a buffer set (uniform
// blocks on the CPU and their buffers, the records and their vertex buffer)
// and costs one instanced draw. Buffer sets are kept across frames; clear
// only empties their records.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Base/RhiDrawableItem.h"
#include "Rhi/Base/RhiPassState.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Sinks/RhiResources.h"

#include <vector>

template <typename VertexUniforms, typename FragmentUniforms, typename Record>
class RhiMultiBufferDrawable : public RhiDrawableItem {
public:
    struct BufferSet {
        VertexUniforms vertexUniforms {};
        FragmentUniforms fragmentUniforms {};
        std::vector<Record> vertices;
        QRhiBuffer* vertexUniformBuffer = nullptr;
        QRhiBuffer* fragmentUniformBuffer = nullptr;
        QRhiBuffer* vertexBuffer = nullptr;
        bool uniformsDirty = false;
        bool verticesDirty = false;
        quint32 vertexBufferCapacity = 0;

        void releaseBuffers()
        {
            RhiResources::release(vertexUniformBuffer);
            RhiResources::release(fragmentUniformBuffer);
            RhiResources::release(vertexBuffer);
            vertexBufferCapacity = 0;
            uniformsDirty = false;
            verticesDirty = false;
        }
    };

    ~RhiMultiBufferDrawable() override { freeBaseResources(); }

    void clear() override
    {
        for (BufferSet& set : bufferSets)
            set.vertices.clear();
        usedBufferSets = 0;
        queuedThisFrame = false;
    }

    bool hasContent() const override
    {
        for (const BufferSet& set : bufferSets)
            if (!set.vertices.empty())
                return true;
        return false;
    }

    void upload(QRhiResourceUpdateBatch* batch) override
    {
        if (!batch || !rhi)
            return;
        for (BufferSet& set : bufferSets) {
            if (set.verticesDirty && !set.vertices.empty() && set.vertexBuffer) {
                const quint32 bytes = quint32(set.vertices.size() * sizeof(Record)) & ~3u;
                RhiResources::updateDynamic(batch, set.vertexBuffer, 0, bytes, set.vertices.data());
                set.verticesDirty = false;
            }
            if (set.uniformsDirty && set.vertexUniformBuffer && set.fragmentUniformBuffer) {
                RhiResources::updateDynamic(batch, set.vertexUniformBuffer, 0, sizeof(VertexUniforms), &set.vertexUniforms);
                RhiResources::updateDynamic(batch, 
                    set.fragmentUniformBuffer, 0, sizeof(FragmentUniforms), &set.fragmentUniforms);
                set.uniformsDirty = false;
            }
        }
    }

    void render(QRhiCommandBuffer* cb) override
    {
        if (!hasContent() || !pipeline || !indexBuffer)
            return;
        RhiPassState::bindPipeline(cb, pipeline);
        for (BufferSet& set : bufferSets) {
            if (set.vertices.empty() || !set.vertexBuffer)
                continue;
            cb->setShaderResources(shaderResourcesFor(set));
            bindVertexInput(cb, set);
            cb->drawIndexed(indexCount(), quint32(set.vertices.size()), 0, 0, 0);
        }
    }

    void releaseGraphicsResources() override
    {
        freeBaseResources();
        RhiDrawableItem::releaseGraphicsResources();
    }

    // Makes the active set's vertex buffer hold its records. A buffer that
    // cannot be made leaves the drawable uninitialised so that its owner
    // builds it again; the set draws nothing meanwhile.
    void ensureBuffers() override
    {
        if (bufferSets.empty())
            return;
        BufferSet& set = bufferSets[size_t(activeBufferSet)];
        if (set.vertices.empty())
            return;
        const quint32 bytes = quint32(set.vertices.size() * sizeof(Record));
        if (set.vertexBuffer && bytes <= set.vertexBufferCapacity) {
            set.verticesDirty = true;
            return;
        }
        if (!makeVertexBuffer(set, bytes))
            initialized = false;
    }

    bool initialize(QRhi* r, QRhiRenderTarget* renderTarget) override
    {
        rhi = r;
        if (bufferSets.empty()) {
            bufferSets.emplace_back();
            activeBufferSet = 0;
        }
        for (BufferSet& set : bufferSets) {
            if (!makeUniformBuffers(set))
                return false;
            if (!set.vertices.empty()) {
                RhiResources::release(set.vertexBuffer);
                if (!makeVertexBuffer(set, quint32(set.vertices.size() * sizeof(Record)) & ~3u))
                    return false;
            }
        }
        return createPipeline(r, renderTarget);
    }

    virtual bool createPipeline(QRhi* r, QRhiRenderTarget* renderTarget) = 0;
    virtual QRhiShaderResourceBindings* shaderResourcesFor(BufferSet& set) = 0;
    virtual quint32 indexCount() const = 0;

    // A new buffer set with default uniforms; its uniform buffers are made at
    // once when a QRhi is present.
    int appendBufferSet()
    {
        bufferSets.emplace_back();
        if (rhi)
            makeUniformBuffers(bufferSets.back());
        return int(bufferSets.size()) - 1;
    }

    // Takes the next buffer set of the frame and makes it active.
    int beginBufferSet()
    {
        const int index = usedBufferSets++;
        if (index >= int(bufferSets.size()))
            appendBufferSet();
        activeBufferSet = index;
        return index;
    }

    BufferSet& activeSet() { return bufferSets[size_t(activeBufferSet)]; }
    const std::vector<BufferSet>& sets() const { return bufferSets; }
    int activeIndex() const { return activeBufferSet; }
    int usedSets() const { return usedBufferSets; }
    int setIndex(const BufferSet& set) const { return int(&set - bufferSets.data()); }

    void appendRecord(const Record& record) { activeSet().vertices.push_back(record); }

protected:
    // Binds the set's records (binding 0); sinks with their own geometry override.
    virtual void bindVertexInput(QRhiCommandBuffer* cb, BufferSet& set)
    {
        const QRhiCommandBuffer::VertexInput input(set.vertexBuffer, 0);
        cb->setVertexInput(0, 1, &input, indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
    }

    bool makeUniformBuffers(BufferSet& set)
    {
        RhiResources::release(set.vertexUniformBuffer);
        RhiResources::release(set.fragmentUniformBuffer);
        set.vertexUniformBuffer = RhiResources::createBuffer(
            rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(VertexUniforms));
        set.fragmentUniformBuffer = RhiResources::createBuffer(
            rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, sizeof(FragmentUniforms));
        set.uniformsDirty = true;
        return set.vertexUniformBuffer && set.fragmentUniformBuffer;
    }

    bool makeVertexBuffer(BufferSet& set, quint32 bytes)
    {
        RhiResources::release(set.vertexBuffer);
        set.vertexBufferCapacity = 0;
        set.verticesDirty = false;
        set.vertexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, bytes);
        if (!set.vertexBuffer)
            return false;
        set.vertexBufferCapacity = bytes;
        set.verticesDirty = true;
        return true;
    }

    void freeBaseResources()
    {
        for (BufferSet& set : bufferSets)
            set.releaseBuffers();
        RhiResources::release(pipeline);
        RhiResources::release(indexBuffer);
    }

    QRhiGraphicsPipeline* pipeline = nullptr;
    QRhiBuffer* indexBuffer = nullptr;
    std::vector<BufferSet> bufferSets;
    int activeBufferSet = 0;
    int usedBufferSets = 0;
};
