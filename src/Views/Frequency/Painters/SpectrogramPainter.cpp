/*
 * Keeps spectrogram columns in a ring texture and draws them through the mesh and strip helpers.
 * prepare drives the frame: it makes missing textures, queues the changed columns, updates the
 * matrix and strips, renews bindings and pipeline, and enqueues the painter. The steps communicate
 * mostly through members: a released pointer means the resource must be made again, and a dirty
 * flag means upload still has to write that buffer. render then issues one instanced draw, or
 * nothing if a piece is missing. m_ready holds drawing back until a record with column blocks has
 * come in.
 */
#include "Views/Frequency/Painters/SpectrogramPainter.h"

#include "Analysis/Spectrum/SpectrogramResultSlot.h"
#include "Rhi/Base/RhiPassState.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kVertexShader = 8;
constexpr int kFragmentShader = 28;
constexpr int kShadedFragmentShader = 35;
constexpr quint32 kMatrixBytes = 64;
constexpr quint32 kShadingBytes = 40;
constexpr int kColorMapEntries = 4096;
constexpr int kColorMapFadeEntries = 96;
constexpr float kColorMapFadeFraction = 0.42f;

const Options::AnalyzerDisplayType& displayType()
{
    return Options::KalventGraphOptions::global().analyzerDisplayType();
}
}

SpectrogramPainter::SpectrogramPainter(bool frequencyVertical)
    : m_vertical(frequencyVertical)
{
}

SpectrogramPainter::~SpectrogramPainter()
{
    cleanupHook.detach();
    freeResources();
}

void SpectrogramPainter::setAxisLayout(std::vector<float> binPositions, int split, std::pair<int, int> tail)
{
    m_binPositions = std::move(binPositions);
    m_axisSplit = split;
    m_axisTail = tail;
    m_axisChanged = true;
}

void SpectrogramPainter::beginFrame()
{
    m_pendingColorMap = QImage();
    const bool shade = displayType().useSpectrogramShadeEffect;
    if (shade != m_shadeEffect) {
        m_shadeEffect = shade;
        // The shaded variant has a fourth binding and its own fragment shader, so a switch needs
        // new bindings and a new pipeline. Clearing m_uniformConstantsSet makes
        // updateTransformAndStrips write the light and relief values again.
        m_pipelineDirty = true;
        m_uniformConstantsSet = false;
        RhiResources::release(m_bindings);
    }
    m_synced = true;
}

QSize SpectrogramPainter::textureSize() const
{
    return m_spectrogramTexture ? m_spectrogramTexture->pixelSize() : QSize();
}

int SpectrogramPainter::bindingCount() const
{
    return m_bindings ? m_bindingCount : 0;
}

void SpectrogramPainter::askFullRecompute()
{
    if (m_requestFullRecompute)
        m_requestFullRecompute();
}

void SpectrogramPainter::askRefill()
{
    if (m_requestRefill)
        m_requestRefill();
    else
        askFullRecompute();
}

bool SpectrogramPainter::prepare(SpectrogramResultSlot& record, RhiRenderContext& ctx)
{
    queuedThisFrame = false;
    m_lastUploadBytes = 0;
    m_lastBlocks.clear();
    if (!m_synced)
        beginFrame();
    // A missing device or failed initialisation leaves nothing to draw with; the columns of this
    // record are then not uploaded, so they are asked for again.
    if (!ctx.rhi || (!isInitialized() && !initializeAndUpload(ctx))) {
        askFullRecompute();
        return false;
    }

    const double perColumn = std::max(1, record.framesPerColumn);
    const int first = record.columnWindow.first;
    // Selection frames become columns counted from the window's first one. With 4 frames per
    // column, a window starting at column 10 and a selection of frames 80 to 120, the range is 20
    // - 10 = 10 to 30 - 10 = 20. The double divisor lets lround pick the nearest column instead of
    // truncating.
    m_strips.highlighted = m_selectionFrames.isEmpty()
        ? FrameRange()
        : FrameRange(int(std::lround(m_selectionFrames.start / perColumn)) - first,
            int(std::lround(m_selectionFrames.end / perColumn)) - first);
    m_strips.visible = FrameRange(record.columnWindow.first, record.columnWindow.second);

    if (record.invalidate) {
        // Dropping the texture sends the frame through createSpectrogramTexture below, which
        // starts an empty ring. m_ready falls too, so the old strips are not queued before new
        // blocks arrive.
        RhiResources::release(m_spectrogramTexture);
        m_ready = false;
    }
    if (!m_spectrogramTexture) {
        if (!createSpectrogramTexture(record, ctx.resourceUpdates)) {
            if (record.rowsPerColumn() > 0 && record.ringPosition.first > 0)
                askFullRecompute();
            return false;
        }
        // An empty ring: columns the record does not bring must come again.
        if (!record.invalidate)
            askRefill();
    } else if (m_axisChanged && !rebuildMesh(m_spectrogramTexture->pixelSize().width())) {
        askFullRecompute();
        return false;
    }
    if (!m_colorMapTexture)
        buildColorMap();
    if (!m_pendingColorMap.isNull() && m_colorMapTexture && ctx.resourceUpdates) {
        ctx.resourceUpdates->uploadTexture(m_colorMapTexture, m_pendingColorMap);
        m_pendingColorMap = QImage();
    }
    // This comes before the transform step because it sets m_ready, without which
    // updateTransformAndStrips returns early and the first frame would have no strips.
    uploadChangedColumns(record, ctx.resourceUpdates);
    if (record.columnWindow.second > record.columnWindow.first)
        updateTransformAndStrips(record);
    // Bindings refer to both textures, so they wait until both exist. They come before the
    // pipeline, because createBindings marks the pipeline dirty.
    if (!m_bindings && m_spectrogramTexture && m_colorMapTexture && !createBindings()) {
        askFullRecompute();
        return false;
    }
    if (!m_pipeline || m_pipelineDirty) {
        if (!createPipeline(ctx.renderTarget)) {
            askFullRecompute();
            return false;
        }
        m_pipelineDirty = false;
    }
    if (m_ready && isInitialized() && ctx.renderer)
        enqueue(*ctx.renderer);
    return true;
}

bool SpectrogramPainter::createSpectrogramTexture(const SpectrogramResultSlot& record, QRhiResourceUpdateBatch* batch)
{
    const int bins = record.rowsPerColumn();
    // Every ring row must exist in the texture.
    const int rows = std::max(record.ringPosition.first, record.columnCount);
    if (bins <= 0 || rows <= 0)
        return false;
    if (m_spectrogramTexture && m_spectrogramTexture->pixelSize() == QSize(bins, rows))
        return true;
    if (!rhi->isTextureFormatSupported(QRhiTexture::R32F)) {
        logRhi(QStringLiteral("spectrogram: R32F textures are not supported"));
        return false;
    }
    if (!rebuildMesh(bins))
        return false;

    RhiResources::release(m_spectrogramTexture);
    m_spectrogramTexture = rhi->newTexture(QRhiTexture::R32F, QSize(bins, rows), 1, {});
    if (!m_spectrogramTexture->create()) {
        RhiResources::release(m_spectrogramTexture);
        return false;
    }
    // A new texture's contents are undefined on most backends: the ring starts silent, so that a
    // column no record has brought yet (the end of a take that still records, the view past the
    // data) never shows what the memory held before.
    if (batch) {
        const std::vector<float> silence(size_t(bins) * size_t(rows), 0.0f);
        QRhiTextureSubresourceUploadDescription description(silence.data(), quint32(silence.size() * sizeof(float)));
        description.setSourceSize(QSize(bins, rows));
        batch->uploadTexture(m_spectrogramTexture, QRhiTextureUploadDescription({ 0, 0, description }));
    }
    RhiResources::release(m_bindings);
    const float texelU = 1.0f / float(bins);
    const float texelV = 1.0f / float(rows);
    // One texel in texture coordinates: for 512 bins and 256 rows about 0.00195 and 0.0039. The
    // pair is stored twice, in slots 4 and 5 and in slots 8 and 9; the slots between belong to
    // updateTransformAndStrips.
    m_shading[4] = m_shading[8] = texelU;
    m_shading[5] = m_shading[9] = texelV;
    m_shadingDirty = true;
    m_ready = false;
    return true;
}

bool SpectrogramPainter::rebuildMesh(int bins)
{
    // An empty position list forces split 0, the linear axis, whatever split was set. The axis
    // length in pixels is the height for a vertical frequency axis and the width otherwise.
    m_mesh.buildAxis(m_binPositions, m_binPositions.empty() ? 0 : m_axisSplit, m_axisTail, bins,
        m_vertical ? m_height : m_width);
    m_mesh.buildStrip();
    m_axisChanged = false;
    m_indexCount = int(m_mesh.indices().size());
    const quint32 vertexBytes = quint32(m_mesh.vertices().size() * sizeof(SpectrogramMesh::Point)) & ~7u;
    const quint32 indexBytes = quint32(m_mesh.indices().size() * sizeof(uint16_t)) & ~1u;
    // A 16-bit index reaches vertices 0 to 65535, so 65536 vertices, or 32768 axis points, is the
    // limit. A single axis point gives two vertices but no indices and fails as well. The zero
    // index count keeps render from drawing. The linear axis passes with 4 vertices (32 bytes) and
    // 6 indices (12 bytes).
    if (vertexBytes == 0 || indexBytes == 0 || m_mesh.vertices().size() > 65536) {
        m_indexCount = 0;
        return false;
    }
    // Buffers only grow; a smaller mesh uses the front of them.
    if (!m_vertexBuffer || m_vertexCapacity < vertexBytes) {
        RhiResources::release(m_vertexBuffer);
        m_vertexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, vertexBytes);
        m_vertexCapacity = m_vertexBuffer ? vertexBytes : 0;
    }
    if (!m_indexBuffer || m_indexCapacity < indexBytes) {
        RhiResources::release(m_indexBuffer);
        m_indexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::IndexBuffer, indexBytes);
        m_indexCapacity = m_indexBuffer ? indexBytes : 0;
    }
    if (!m_vertexBuffer || !m_indexBuffer) {
        m_indexCount = 0;
        return false;
    }
    m_vertexDirty = m_indexDirty = true;
    return true;
}

void SpectrogramPainter::buildColorMap()
{
    ColorGradientModel gradient(Options::KalventGraphOptions::global().colorGradient());
    ColorGradientTable normal(kColorMapEntries, kColorMapFadeEntries);
    ColorGradientTable selected(kColorMapEntries, kColorMapFadeEntries);
    gradient.fillTable(normal, ColorTable::getColorRgb(ColorTable::Background), kColorMapFadeFraction);
    gradient.fillTable(selected, ColorTable::getColorRgb(ColorTable::SelectedBackground), kColorMapFadeFraction);
    const int entries = int(std::min(normal.entries.size(), selected.entries.size()));
    if (entries <= 0)
        return;
    QImage image(entries, 2, QImage::Format_RGBA8888);
    for (int row = 0; row < 2; ++row) {
        const std::vector<uint32_t>& table = row == 0 ? normal.entries : selected.entries;
        uchar* line = image.scanLine(row);
        // Colour words hold red in the low byte: bytes R, G, B, A.
        for (int i = 0; i < entries; ++i) {
            // For example 0xFF332211 becomes the bytes 11, 22, 33, FF. Shifting makes this
            // independent of the machine's byte order.
            const uint32_t word = table[size_t(i)];
            line[4 * i] = uchar(word);
            line[4 * i + 1] = uchar(word >> 8);
            line[4 * i + 2] = uchar(word >> 16);
            line[4 * i + 3] = uchar(word >> 24);
        }
    }
    if (!m_colorMapTexture || m_colorMapTexture->pixelSize() != image.size()) {
        RhiResources::release(m_colorMapTexture);
        m_colorMapTexture = rhi->newTexture(QRhiTexture::RGBA8, image.size(), 1, {});
        if (!m_colorMapTexture->create()) {
            RhiResources::release(m_colorMapTexture);
            m_pendingColorMap = QImage();
            return;
        }
        RhiResources::release(m_bindings);
    }
    m_pendingColorMap = image;
}

void SpectrogramPainter::uploadBlock(const float* data, int row, int columns, QRhiResourceUpdateBatch* batch)
{
    const QSize size = m_spectrogramTexture->pixelSize();
    if (columns <= 0 || row < 0 || row + columns > size.height())
        return;
    const quint32 bytes = quint32(size.width()) * 4u * quint32(columns);
    QRhiTextureSubresourceUploadDescription description(data, bytes);
    description.setDestinationTopLeft(QPoint(0, row));
    description.setSourceSize(QSize(size.width(), columns));
    batch->uploadTexture(m_spectrogramTexture, QRhiTextureUploadDescription({ 0, 0, description }));
    m_lastUploadBytes += bytes;
    m_totalUploadBytes += bytes;
    m_lastBlocks.emplace_back(row, columns);
}

void SpectrogramPainter::uploadChangedColumns(SpectrogramResultSlot& record, QRhiResourceUpdateBatch* batch)
{
    if (record.usedBlocks > 0)
        m_ready = true;
    if (!m_spectrogramTexture || !batch)
        return;
    const int bins = m_spectrogramTexture->pixelSize().width();
    const int ringSize = record.ringPosition.first;
    const int ringStart = record.ringPosition.second;
    const int firstVisible = record.columnWindow.first;
    const int endVisible = record.columnWindow.second;
    if (ringSize <= 0 || ringStart < 0 || ringStart >= ringSize)
        return;
    for (int b = 0; b < record.usedBlocks && size_t(b) < record.blocks.size(); ++b) {
        SpectrogramColumnBlock& block = record.blocks[size_t(b)];
        // Only columns of the visible window have a ring row.
        const int c0 = std::max(block.first, firstVisible);
        // The last bound keeps the range within one turn of the ring, so two columns of a block
        // cannot land on the same row.
        const int c1 = std::min({ block.end, endVisible, firstVisible + ringSize });
        if (c0 >= c1 || block.rowsA != bins)
            continue;
        const float* data = block.mainColumn(c0);
        int r0 = ringStart + (c0 - firstVisible);
        int r1 = r0 + (c1 - c0);
        // Rows wrap at ringSize. Take ringSize 8, ringStart 6 and firstVisible 100. Columns 103 to
        // 105 give r0 = 9 and r1 = 12, moved to rows 1 to 3. One subtraction is enough, since r0
        // stays below ringStart + ringSize and so below twice ringSize.
        if (r0 >= ringSize) {
            r0 -= ringSize;
            r1 -= ringSize;
            uploadBlock(data, r0, r1 - r0, batch);
        } else if (r1 > ringSize) {
            // With the same ring, columns 101 to 103 give r0 = 7 and r1 = 10: head is 1, so one
            // column goes to row 7 and the remaining two to rows 0 and 1, read from one column
            // further into data.
            const int head = ringSize - r0;
            uploadBlock(data, r0, head, batch);
            uploadBlock(data + ptrdiff_t(head) * bins, 0, r1 - ringSize, batch);
        } else {
            uploadBlock(data, r0, r1 - r0, batch);
        }
    }
}

void SpectrogramPainter::updateTransformAndStrips(const SpectrogramResultSlot& record)
{
    if (!m_ready)
        return;
    // Later QMatrix4x4 calls act on the vertex first, so the scroll shift is applied before the
    // rotation, and the quarter turn carries a shift along y over to x. With a vertical frequency
    // axis, a width of 800 and an offset of 4, the scale is 0.0025 and y moves by -0.01, which the
    // turn makes +0.01 in x.
    m_matrix.setToIdentity();
    if (m_vertical)
        m_matrix.rotate(90.0f, 0.0f, 0.0f, 1.0f);
    const double scale = m_vertical ? m_xScale : m_yScale;
    m_matrix.translate(0.0f, float(-scale * m_scrollOffset), 0.0f);
    m_matrixDirty = true;

    // A record already drawn comes again with its counts cleared, its ring start with them: the
    // ring stays that of the last record that brought columns.
    if (record.updated || record.holdsBlocks()) {
        m_strips.ringSize = record.ringPosition.first;
        m_strips.ringStart = record.ringPosition.second;
    }
    m_strips.rebuild();
    m_instanceCount = m_strips.stripCount();
    m_instanceDirty = true;

    // These shading values are written once per shade mode or new device, not per frame.
    // initialize, freeResources and, on a switch, beginFrame clear the flag. The texel sizes in
    // slots 4, 5, 8 and 9 come from createSpectrogramTexture and are left alone.
    if (!m_uniformConstantsSet) {
        if (m_shadeEffect) {
            const std::array<float, 3>& light = m_vertical ? kLightVertical : kLightHorizontal;
            m_shading[0] = light[0];
            m_shading[1] = light[1];
            m_shading[2] = light[2];
            m_shading[3] = 0.0f;
            m_shading[6] = float(displayType().reliefStrength);
            m_shading[7] = 0.0f;
            m_shadingDirty = true;
        }
        m_uniformConstantsSet = true;
    }
}

bool SpectrogramPainter::createBindings()
{
    m_bindings = rhi->newShaderResourceBindings();
    QVarLengthArray<QRhiShaderResourceBinding, 4> list;
    list.append(QRhiShaderResourceBinding::uniformBuffer(0, QRhiShaderResourceBinding::VertexStage, m_vertexUniforms));
    list.append(QRhiShaderResourceBinding::sampledTexture(
        1, QRhiShaderResourceBinding::FragmentStage, m_spectrogramTexture, m_spectrogramSampler));
    list.append(QRhiShaderResourceBinding::sampledTexture(
        2, QRhiShaderResourceBinding::FragmentStage, m_colorMapTexture, m_colorMapSampler));
    if (m_shadeEffect)
        list.append(
            QRhiShaderResourceBinding::uniformBuffer(3, QRhiShaderResourceBinding::FragmentStage, m_fragmentUniforms));
    m_bindings->setBindings(list.cbegin(), list.cend());
    m_bindingCount = int(list.size());
    if (!m_bindings->create()) {
        RhiResources::release(m_bindings);
        return false;
    }
    // The pipeline is made for its bindings' layout.
    m_pipelineDirty = true;
    return true;
}

bool SpectrogramPainter::createPipeline(QRhiRenderTarget* renderTarget)
{
    // Released before the checks, so a failure leaves no pipeline and render returns early instead
    // of using one made for old bindings.
    RhiResources::release(m_pipeline);
    if (!m_bindings || !renderTarget)
        return false;
    QRhiVertexInputLayout layout;
    // The strides are in bytes: 8 is one mesh point of two floats, 20 is one strip instance of
    // five floats, advanced once per instance. The attributes below split the five floats into
    // four at offset 0 and one at offset 16, so the data from m_strips.instances() has to follow
    // that layout.
    layout.setBindings({ QRhiVertexInputBinding(8), QRhiVertexInputBinding(20, QRhiVertexInputBinding::PerInstance) });
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float2, 0),
        QRhiVertexInputAttribute(1, 1, QRhiVertexInputAttribute::Float4, 0),
        QRhiVertexInputAttribute(1, 2, QRhiVertexInputAttribute::Float, 16) });
    const QShader vertex = shaderFromCache(kVertexShader);
    const QShader fragment = shaderFromCache(m_shadeEffect ? kShadedFragmentShader : kFragmentShader);
    if (!vertex.isValid() || !fragment.isValid())
        return false;
    m_pipeline
        = RhiResources::newPipeline(rhi, renderTarget, vertex, fragment, layout, m_bindings, RhiResources::opaque());
    if (!m_pipeline->create()) {
        RhiResources::release(m_pipeline);
        return false;
    }
    return true;
}

void SpectrogramPainter::clear()
{
    // Zeroing the count makes hasContent false and stops render; the buffers and textures stay for
    // the next prepare.
    m_instanceCount = 0;
    RhiDrawable::clear();
}

bool SpectrogramPainter::hasContent() const
{
    return m_instanceCount > 0;
}

void SpectrogramPainter::ensureBuffers()
{
    if (m_instanceCount <= 0)
        return;
    // The buffer grows but does not shrink. A new one holds no data, so the instances must be
    // written again even if they did not change.
    const quint32 bytes = quint32(m_strips.instances().size() * sizeof(float));
    if (!m_instanceBuffer || m_instanceCapacity < bytes) {
        RhiResources::release(m_instanceBuffer);
        m_instanceBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, bytes);
        m_instanceCapacity = m_instanceBuffer ? bytes : 0;
        m_instanceDirty = true;
    }
}

// A flag is cleared only once its data has been queued for an existing buffer, so a change made
// while a buffer or the batch is missing is kept for a later call. ensureBuffers runs first
// because the strips may have outgrown the instance buffer.
void SpectrogramPainter::upload(QRhiResourceUpdateBatch* batch)
{
    ensureBuffers();
    if (!batch)
        return;
    if (m_vertexDirty && m_vertexBuffer) {
        const quint32 bytes = quint32(m_mesh.vertices().size() * sizeof(SpectrogramMesh::Point)) & ~7u;
        RhiResources::updateDynamic(batch, m_vertexBuffer, 0, std::min(bytes, m_vertexCapacity), m_mesh.vertices().data());
        m_vertexDirty = false;
    }
    if (m_indexDirty && m_indexBuffer) {
        const quint32 bytes = quint32(m_mesh.indices().size() * sizeof(uint16_t)) & ~1u;
        RhiResources::updateDynamic(batch, m_indexBuffer, 0, std::min(bytes, m_indexCapacity), m_mesh.indices().data());
        m_indexDirty = false;
    }
    if (m_instanceDirty && m_instanceBuffer && m_instanceCount > 0) {
        const quint32 bytes = quint32(m_strips.instances().size() * sizeof(float)) & ~3u;
        RhiResources::updateDynamic(batch, m_instanceBuffer, 0, bytes, m_strips.instances().data());
        m_instanceDirty = false;
    }
    if (m_matrixDirty && m_vertexUniforms) {
        RhiResources::updateDynamic(batch, m_vertexUniforms, 0, kMatrixBytes, m_matrix.constData());
        m_matrixDirty = false;
    }
    // While the shade effect is off the flag stays set, and the values go out after it is switched
    // on.
    if (m_shadingDirty && m_shadeEffect && m_fragmentUniforms) {
        RhiResources::updateDynamic(batch, m_fragmentUniforms, 0, kShadingBytes, m_shading.data());
        m_shadingDirty = false;
    }
}

void SpectrogramPainter::render(QRhiCommandBuffer* cb)
{
    if (m_instanceCount <= 0 || m_indexCount <= 0 || !m_pipeline || !m_indexBuffer || !m_vertexBuffer
        || !m_instanceBuffer || !m_bindings)
        return;
    RhiPassState::bindPipeline(cb, m_pipeline);
    cb->setShaderResources(m_bindings);
    const QRhiCommandBuffer::VertexInput inputs[2] = { { m_vertexBuffer, 0 }, { m_instanceBuffer, 0 } };
    cb->setVertexInput(0, 2, inputs, m_indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
    // The whole mesh is drawn once per strip: a linear axis and two strips give 6 indices and 2
    // instances.
    cb->drawIndexed(quint32(m_indexCount), quint32(m_instanceCount));
}

void SpectrogramPainter::releaseGraphicsResources()
{
    freeResources();
    RhiDrawableItem::releaseGraphicsResources();
}

void SpectrogramPainter::freeResources()
{
    RhiResources::release(m_pipeline);
    RhiResources::release(m_bindings);
    RhiResources::release(m_vertexUniforms);
    RhiResources::release(m_fragmentUniforms);
    RhiResources::release(m_indexBuffer);
    RhiResources::release(m_vertexBuffer);
    RhiResources::release(m_instanceBuffer);
    RhiResources::release(m_colorMapTexture);
    RhiResources::release(m_spectrogramTexture);
    RhiResources::release(m_colorMapSampler);
    RhiResources::release(m_spectrogramSampler);
    // Zero capacities match the released buffers. The vertex and index flags need no reset,
    // because without a ring texture the next successful prepare runs rebuildMesh, which sets
    // them.
    m_vertexCapacity = m_indexCapacity = m_instanceCapacity = 0;
    m_pendingColorMap = QImage();
    m_ready = false;
    m_instanceCount = 0;
    m_pipelineDirty = true;
    m_uniformConstantsSet = false;
    m_matrixDirty = m_shadingDirty = true;
}

// Every buffer of the spectrogram is written with the frames: nothing is uploaded once.
void SpectrogramPainter::uploadStaticData(QRhiResourceUpdateBatch*) { }

void SpectrogramPainter::onResize(int width, int height, double ratio)
{
    // The mesh and strips are in view pixels; the ratio changes nothing here.
    (void)ratio;
    // The mesh is scaled to the view size, and rebuilding it goes with making the ring texture, so
    // releasing the texture is what brings the new size into the mesh. The new ring starts empty,
    // and prepare asks for a refill unless the record is an invalidating one.
    RhiResources::release(m_spectrogramTexture);
    RhiResources::release(m_colorMapTexture);
    RhiResources::release(m_bindings);
    m_pendingColorMap = QImage();
    m_width = width;
    m_height = height;
    // Normalised device coordinates span 2, so this is the step of one pixel: 2 / 800 = 0.0025. A
    // zero size gives 0 instead of a division by zero.
    m_xScale = width > 0 ? 2.0 / width : 0.0;
    m_yScale = height > 0 ? 2.0 / height : 0.0;
    m_ready = false;
}

bool SpectrogramPainter::initialize(QRhi* r, QRhiRenderTarget*)
{
    if (initialized && rhi == r)
        return true;
    rhi = r;
    m_vertexUniforms = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kMatrixBytes);
    m_fragmentUniforms = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kShadingBytes);
    if (!m_vertexUniforms || !m_fragmentUniforms)
        return false;
    for (QRhiSampler** sampler : { &m_colorMapSampler, &m_spectrogramSampler }) {
        *sampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
            QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge, QRhiSampler::Repeat);
        if (!(*sampler)->create())
            return false;
    }
    m_shadeEffect = displayType().useSpectrogramShadeEffect;
    m_uniformConstantsSet = false;
    // The new uniform buffers hold nothing yet, so both must be written even if the values are
    // unchanged.
    m_matrixDirty = m_shadingDirty = true;
    return true;
}
