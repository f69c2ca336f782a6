/*
 * Keeps a list of records on the CPU and draws them as instances of one indexed mesh. Records
 * added with pushRecord mark the list as changed; upload sizes the vertex buffer through
 * ensureBuffers and copies the data, and render then draws instanceCount instances. A subclass
 * supplies the pipeline and the index count. The records outlive the graphics objects, so after a
 * release and a new initialize they are uploaded again without being rebuilt.
 */
#pragma once

// The shared body of the flat shape sinks: one record list drawn with one
// instanced, indexed draw, one dynamic vertex buffer grown to exactly the
// records' size, one pipeline without shader resources.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Base/RhiDrawableItem.h"
#include "Rhi/Base/RhiPassState.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Sinks/RhiResources.h"

#include <vector>

template <typename Record>
class InstancedShapeSink : public RhiDrawableItem {
public:
    // The call is not virtual and touches members of this class alone, so it works although the
    // subclass part is already destroyed.
    ~InstancedShapeSink() override { freeResources(); }

    void clear() override
    {
        records.clear();
        recordsChanged = true;
        // Zeroed here because ensureBuffers returns early on an empty list and would leave the old
        // count for render to draw.
        instanceCount = 0;
        queuedThisFrame = false;
    }
    bool hasContent() const override { return !records.empty(); }

    void upload(QRhiResourceUpdateBatch* batch) override
    {
        // Has to run first: it creates or grows the buffer and turns recordsChanged into
        // verticesDirty, which the next test reads. Without a batch the dirty flag stays set and
        // the copy waits for a later call.
        ensureBuffers();
        if (verticesDirty && vertexBuffer && batch) {
            // Rounds down to a multiple of four bytes. A record size that is itself such a
            // multiple is unaffected: three records of 24 bytes stay at 72.
            const quint32 bytes = quint32(records.size() * sizeof(Record)) & ~3u;
            RhiResources::updateDynamic(batch, vertexBuffer, 0, bytes, records.data());
            verticesDirty = false;
        }
    }

    void render(QRhiCommandBuffer* cb) override
    {
        if (instanceCount < 1 || !pipeline || !vertexBuffer || !indexBuffer)
            return;
        RhiPassState::bindPipeline(cb, pipeline);
        // Without an argument QRhi uses the bindings the current pipeline was built with, so the
        // pipeline must be bound before this.
        cb->setShaderResources();
        const QRhiCommandBuffer::VertexInput input(vertexBuffer, 0);
        cb->setVertexInput(0, 1, &input, indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
        cb->drawIndexed(indicesPerInstance(), quint32(instanceCount));
    }

    void releaseGraphicsResources() override
    {
        freeResources();
        RhiDrawableItem::releaseGraphicsResources();
    }

    void onResize(int width, int height, double ratio) override
    {
        // NDC units per pixel, as the NDC range is 2 wide: a width of 800 gives 0.0025. Width and
        // height must not be zero.
        xScale = 2.0 / width;
        yScale = 2.0 / height;
        devicePixelRatio = ratio;
    }

    // Grows the vertex buffer to exactly the records' size. A buffer that
    // cannot be made leaves the sink uninitialised, drawing nothing, so that
    // its owner builds it again.
    void ensureBuffers() override
    {
        if (records.empty())
            return;
        const quint32 bytes = quint32(records.size() * sizeof(Record));
        // Capacity never shrinks here. With 16-byte records, a buffer made for 10 holds 160 bytes;
        // 8 records reuse it, while 11 need 176 and replace it.
        if (!vertexBuffer || bytes > vertexBufferCapacity) {
            RhiResources::release(vertexBuffer);
            vertexBufferCapacity = 0;
            vertexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, bytes);
            if (!vertexBuffer) {
                instanceCount = 0;
                verticesDirty = false;
                initialized = false;
                return;
            }
            vertexBufferCapacity = bytes;
            // A new buffer holds none of the data, so the records must be uploaded even if they
            // did not change.
            recordsChanged = true;
        }
        // Unchanged records are not uploaded again.
        if (recordsChanged)
            verticesDirty = true;
        recordsChanged = false;
        instanceCount = int(bytes / sizeof(Record));
    }

    bool initialize(QRhi* r, QRhiRenderTarget* renderTarget) override
    {
        freeResources();
        rhi = r;
        // Created with no bindings set, and before makePipeline so that the pipeline can refer to
        // it.
        shaderBindings = r->newShaderResourceBindings();
        shaderBindings->create();
        pipeline = makePipeline(r, renderTarget);
        initialized = pipeline->create();
        return initialized;
    }

    int recordCount() const { return int(records.size()); }
    int instances() const { return instanceCount; }
    quint32 capacityBytes() const { return vertexBufferCapacity; }
    const std::vector<Record>& recordList() const { return records; }

protected:
    virtual QRhiGraphicsPipeline* makePipeline(QRhi* r, QRhiRenderTarget* renderTarget) = 0;
    virtual quint32 indicesPerInstance() const = 0;

    void pushRecord(const Record& record)
    {
        records.push_back(record);
        recordsChanged = true;
    }

    void freeResources()
    {
        RhiResources::release(pipeline);
        RhiResources::release(shaderBindings);
        RhiResources::release(indexBuffer);
        RhiResources::release(vertexBuffer);
        vertexBufferCapacity = 0;
    }

    QRhiGraphicsPipeline* pipeline = nullptr;
    QRhiShaderResourceBindings* shaderBindings = nullptr;
    QRhiBuffer* indexBuffer = nullptr;
    QRhiBuffer* vertexBuffer = nullptr;
    double xScale = 0.0;
    double yScale = 0.0;
    double devicePixelRatio = 1.0;
    std::vector<Record> records;
    quint32 vertexBufferCapacity = 0;
    bool verticesDirty = false;
    bool recordsChanged = true;
    int instanceCount = 0;
};
