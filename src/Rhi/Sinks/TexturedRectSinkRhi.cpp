/*
 * Collects rectangles as records in normalised device and texture coordinates and draws them all
 * in one instanced call. initialize makes the uniform buffer and has to come before createTexture,
 * which makes the texture, the sampler and the pipeline. After that rectangles can be added;
 * ensureBuffers sizes the vertex buffer, upload queues whatever the dirty flags name, and render
 * draws the instances. Setters only change state on the CPU side and mark it, so nothing reaches
 * the GPU until upload gets a batch.
 */
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Base/RhiPassState.h"

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Sinks/RhiResources.h"

#include <cstring>

namespace {
// 64 bytes of matrix and 4 of opacity, rounded up to a multiple of 16.
constexpr quint32 kUniformBytes = 80;

// The texture is RGBA8, so the pixels must have the same byte order. An image already in that
// format is returned without a pixel copy, since QImage shares its data.
QImage asRgba(const QImage& image)
{
    return image.format() == QImage::Format_RGBA8888 ? image : image.convertToFormat(QImage::Format_RGBA8888);
}
}

TexturedRectSinkRhi::TexturedRectSinkRhi(bool shaderVariant, unsigned blendMode)
    : m_blendMode(blendMode)
    , m_shaderVariant(shaderVariant)
{
}

TexturedRectSinkRhi::~TexturedRectSinkRhi()
{
    freeResources();
}

// Releases the pipeline and bindings ahead of the buffers, texture and sampler they refer to. The
// records and a pending image are left alone.
void TexturedRectSinkRhi::freeResources()
{
    RhiResources::release(m_pipeline);
    RhiResources::release(m_shaderBindings);
    RhiResources::release(m_vertexBuffer);
    RhiResources::release(m_indexBuffer);
    RhiResources::release(m_uniformBuffer);
    RhiResources::release(m_texture);
    RhiResources::release(m_sampler);
    m_vertexBufferCapacity = 0;
}

int TexturedRectSinkRhi::fragmentShaderIndex() const
{
    // Mode 1 has its own pair of shaders. Other modes share the second pair, and among them 0
    // differs from the rest only in the pipeline's blend state.
    if (m_blendMode == 1)
        return m_shaderVariant ? 46 : 20;
    return m_shaderVariant ? 3 : 15;
}

// The render target is not needed yet, because the pipeline is built in createTexture from the
// context's target.
bool TexturedRectSinkRhi::initialize(QRhi* r, QRhiRenderTarget*)
{
    RhiResources::release(m_uniformBuffer);
    rhi = r;
    m_uniformBuffer = RhiResources::createBuffer(r, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kUniformBytes);
    // A new buffer has no contents, so matrix and opacity must be sent again even if unchanged.
    m_uniformsDirty = true;
    return m_uniformBuffer != nullptr;
}

bool TexturedRectSinkRhi::createTexture(const QImage& image, RhiRenderContext& ctx, bool force, bool repeat)
{
    // A texture of the right size is kept, and on this path neither the image's pixels nor the
    // repeat argument is used. New pixels for it go through setImage, and a new address mode needs
    // force.
    if (!force && m_texture && m_texture->pixelSize() == image.size()) {
        // Picks up a blend mode changed since the last build. The result is still false, as the
        // texture is not new.
        if (m_pipelineDirty)
            buildPipeline(ctx);
        return false;
    }
    if (!rhi)
        return false;
    RhiResources::release(m_texture);
    m_texture = rhi->newTexture(QRhiTexture::RGBA8, image.size(), 1, {});
    if (!m_texture->create()) {
        RhiResources::release(m_texture);
        logRhiAfterTeardown(QStringLiteral("TexturedRectSinkRhi::createTexture - %1x%2 create() failed (device "
                                           "removed?), sink left uninitialised")
                                .arg(image.width())
                                .arg(image.height()));
        return false;
    }
    // The logical size is in device-independent units, and the texel scales convert such units to
    // texture coordinates. An image 200 pixels wide at ratio 2 has a logical width of 100 and a
    // scale of 0.01.
    const double ratio = image.devicePixelRatio();
    m_logicalWidth = float(image.width() / ratio);
    m_logicalHeight = float(image.height() / ratio);
    m_texelScaleX = ratio / image.width();
    m_texelScaleY = ratio / image.height();

    RhiResources::release(m_sampler);
    const QRhiSampler::AddressMode mode = repeat ? QRhiSampler::Repeat : QRhiSampler::ClampToEdge;
    m_sampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None, mode, mode);
    if (!m_sampler->create()) {
        RhiResources::release(m_sampler);
        // Dropping the texture as well makes the next call try again, even without force.
        RhiResources::release(m_texture);
        logRhiAfterTeardown(QStringLiteral(
            "TexturedRectSinkRhi::createTexture - sampler create() failed (device removed?), sink left uninitialised"));
        return false;
    }
    // There is no batch to upload into here, so the pixels wait until upload gets one.
    m_pendingImage = asRgba(image);
    m_imagePending = true;
    return buildPipeline(ctx);
}

bool TexturedRectSinkRhi::buildPipeline(RhiRenderContext& ctx)
{
    // Leaving before the dirty flag is cleared keeps a changed blend mode pending until both
    // resources exist.
    if (!m_texture || !m_uniformBuffer)
        return false;
    m_pipelineDirty = false;
    RhiResources::release(m_pipeline);
    // The bindings hold the texture, sampler and uniform buffer, so they have to be made again
    // whenever the texture is replaced.
    RhiResources::release(m_shaderBindings);
    m_shaderBindings = rhi->newShaderResourceBindings();
    m_shaderBindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(0,
                                        QRhiShaderResourceBinding::VertexStage
                                            | QRhiShaderResourceBinding::FragmentStage,
                                        m_uniformBuffer),
        QRhiShaderResourceBinding::sampledTexture(1, QRhiShaderResourceBinding::FragmentStage, m_texture, m_sampler) });
    m_shaderBindings->create();
    QRhiVertexInputLayout layout;
    layout.setBindings({ QRhiVertexInputBinding(sizeof(TexturedRectRecord), QRhiVertexInputBinding::PerInstance) });
    // The offsets follow TexturedRectRecord: dst at byte 0, src at byte 16.
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0),
        QRhiVertexInputAttribute(0, 1, QRhiVertexInputAttribute::Float4, 16) });
    m_pipeline = RhiResources::newPipeline(rhi, ctx.renderTarget, shaderFromCache(27),
        shaderFromCache(fragmentShaderIndex()), layout, m_shaderBindings,
        m_blendMode != 0 ? RhiResources::alphaBlend() : RhiResources::opaque());
    initialized = m_pipeline->create();
    if (!initialized)
        RhiResources::release(m_pipeline);
    return initialized;
}

void TexturedRectSinkRhi::setImage(const QImage& image)
{
    // An image of another size is ignored, since that needs a new texture from createTexture. Of
    // several images set before an upload, only the last one is sent.
    if (m_texture && m_texture->pixelSize() == image.size()) {
        m_pendingImage = asRgba(image);
        m_imagePending = true;
    }
}

// Operations in a batch run in order, so a partial update meant to lie on top of the pending image
// has to be queued after this call.
void TexturedRectSinkRhi::uploadPendingImage(QRhiResourceUpdateBatch* batch)
{
    if (!batch || !m_texture || !m_imagePending || m_pendingImage.isNull())
        return;
    batch->uploadTexture(m_texture, m_pendingImage);
    m_imagePending = false;
    m_pendingImage = QImage();
}

// Needs a texture, which the callers check first. QRect's right and bottom are inclusive: on a 256
// pixel wide texture a full-width rectangle has right() == 255 and fits.
bool TexturedRectSinkRhi::fitsTexture(const QRect& rect) const
{
    return rect.left() >= 0 && rect.top() >= 0 && rect.right() < m_texture->pixelSize().width()
        && rect.bottom() < m_texture->pixelSize().height();
}

bool TexturedRectSinkRhi::updateTexture(const uchar* rgba, const QRect& rect, QRhiResourceUpdateBatch* batch)
{
    if (!batch || !m_texture)
        return false;
    if (!fitsTexture(rect)) {
        logRhiAfterTeardown(QStringLiteral("TexturedRectSinkRhi::updateTexture - rect %1,%2 %3x%4 does not fit "
                                           "texture %5x%6, upload skipped (caller must retry)")
                                .arg(rect.left())
                                .arg(rect.top())
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(m_texture->pixelSize().width())
                                .arg(m_texture->pixelSize().height()));
        return false;
    }
    // The rows must be tightly packed at four bytes per pixel, so a 16 x 8 rectangle reads 512
    // bytes. They are copied here, and the caller may reuse its buffer after the return.
    const QByteArray bytes(reinterpret_cast<const char*>(rgba), rect.width() * 4 * rect.height());
    QRhiTextureSubresourceUploadDescription upload(bytes);
    upload.setDestinationTopLeft(rect.topLeft());
    // Raw bytes carry no dimensions, so the size has to be given; the QImage overload takes it
    // from the image.
    upload.setSourceSize(rect.size());
    batch->uploadTexture(m_texture, QRhiTextureUploadDescription({ 0, 0, upload }));
    return true;
}

bool TexturedRectSinkRhi::updateTexture(const QImage& image, const QRect& rect, QRhiResourceUpdateBatch* batch)
{
    if (!batch || !m_texture)
        return false;
    if (!fitsTexture(rect)) {
        qWarning("TexturedRectSinkRhi::updateTexture: updateRect out of bounds");
        return false;
    }
    // The image holds just the pixels of the rectangle, not the whole texture.
    if (image.width() != rect.width() || image.height() != rect.height()) {
        qWarning("TexturedRectSinkRhi::updateTexture: image size doesn't match updateRect");
        return false;
    }
    QRhiTextureSubresourceUploadDescription upload(asRgba(image));
    upload.setDestinationTopLeft(rect.topLeft());
    batch->uploadTexture(m_texture, QRhiTextureUploadDescription({ 0, 0, upload }));
    return true;
}

// The texture's size is needed to normalise the source. Results are stored, so rectangles must be
// added again after a resize or a change of texture size.
void TexturedRectSinkRhi::addTexturedRect(const QRect& dst, const QRect& src)
{
    if (!m_texture) {
        if (!m_dropLogged) {
            m_dropLogged = true;
            logRhiAfterTeardown(QStringLiteral("TexturedRectSinkRhi::addTexturedRect - no texture, dropping rect "
                                               "%1,%2 %3x%4 (further drops on this sink not logged until it is "
                                               "released again)")
                                    .arg(dst.left())
                                    .arg(dst.top())
                                    .arg(dst.width())
                                    .arg(dst.height()));
        }
        return;
    }
    const float tw = float(m_texture->pixelSize().width());
    const float th = float(m_texture->pixelSize().height());
    TexturedRectRecord r;
    // Right and bottom are inclusive, hence the + 1, and y is flipped because it points up in
    // device coordinates. At a target width of 200 the scale is 0.01, and columns 50 to 99 span
    // -0.5 to 0.
    r.dst[0] = dst.left() * m_xScale - 1.0f;
    r.dst[1] = 1.0f - dst.top() * m_yScale;
    r.dst[2] = (dst.right() + 1) * m_xScale - 1.0f;
    r.dst[3] = 1.0f - (dst.bottom() + 1) * m_yScale;
    // On a texture 256 wide, columns 64 to 127 become 0.25 to 0.5.
    r.src[0] = src.left() / tw;
    r.src[1] = src.top() / th;
    r.src[2] = (src.right() + 1) / tw;
    r.src[3] = (src.bottom() + 1) / th;
    m_records.push_back(r);
    m_recordsChanged = true;
}

// For a texture laid out like the target, where each rectangle is found at its own position.
void TexturedRectSinkRhi::addTexturedRect(const QRect& rect)
{
    addTexturedRect(rect, rect);
}

void TexturedRectSinkRhi::addTexturedRectFrame(const QRect& dst, int frameIndex, bool horizontal)
{
    // The source is the destination rectangle moved by whole strides: with a stride of 100, frame
    // 2 of a rectangle at x = 10 is read from x = 210. At the default stride of 0 every frame
    // reads the same place.
    const int shift = m_frameStride * frameIndex;
    addTexturedRect(dst, horizontal ? dst.translated(shift, 0) : dst.translated(0, shift));
}

// Takes device and texture coordinates as they are, so it needs neither a texture nor a known
// target size. With a repeating sampler, texture coordinates above 1 tile the image.
void TexturedRectSinkRhi::addRawRect(float dl, float dt, float dr, float db, float sl, float st, float sr, float sb)
{
    m_records.push_back({ { dl, dt, dr, db }, { sl, st, sr, sb } });
    m_recordsChanged = true;
}

void TexturedRectSinkRhi::setMVPMatrix(const QMatrix4x4& matrix)
{
    m_mvp = matrix;
    m_uniformsDirty = true;
}

void TexturedRectSinkRhi::setOpacity(float opacity)
{
    m_opacity = opacity;
    m_uniformsDirty = true;
}

void TexturedRectSinkRhi::setBlendMode(unsigned mode)
{
    if (mode == m_blendMode)
        return;
    m_blendMode = mode;
    // The rebuild needs a render context, so it waits for the next createTexture; until then the
    // old pipeline stays in use.
    m_pipelineDirty = true;
}

int TexturedRectSinkRhi::textureWidth() const
{
    return m_texture ? m_texture->pixelSize().width() : 0;
}

int TexturedRectSinkRhi::textureHeight() const
{
    return m_texture ? m_texture->pixelSize().height() : 0;
}

void TexturedRectSinkRhi::clear()
{
    m_records.clear();
    m_recordsChanged = true;
    // ensureBuffers returns early when there are no records, so the count has to be zeroed here or
    // render would draw the old instances. The vertex buffer is kept for reuse.
    m_instanceCount = 0;
    queuedThisFrame = false;
}

void TexturedRectSinkRhi::onResize(int width, int height, double)
{
    // Device coordinates span 2 units across the target. Only rectangles added from now on use the
    // new scale.
    m_xScale = 2.0f / width;
    m_yScale = 2.0f / height;
}

void TexturedRectSinkRhi::uploadStaticData(QRhiResourceUpdateBatch* batch)
{
    // Two triangles over corners 0 to 3, shared by all instances and therefore uploaded once.
    if (!m_indexBuffer)
        m_indexBuffer = RhiResources::uploadIndices(rhi, batch, { 1, 3, 0, 3, 2, 0 });
}

void TexturedRectSinkRhi::ensureBuffers()
{
    if (m_records.empty())
        return;
    const quint32 bytes = quint32(m_records.size() * sizeof(TexturedRectRecord));
    // The buffer only grows: after 10 records (320 bytes), 8 records reuse it, while 11 records
    // (352 bytes) replace it.
    if (!m_vertexBuffer || bytes > m_vertexBufferCapacity) {
        RhiResources::release(m_vertexBuffer);
        m_vertexBufferCapacity = 0;
        m_vertexBuffer = RhiResources::createBuffer(rhi, QRhiBuffer::Dynamic, QRhiBuffer::VertexBuffer, bytes);
        if (!m_vertexBuffer) {
            // With no buffer there is nothing to draw from, so the count is zeroed and the sink
            // marked as not initialized.
            m_instanceCount = 0;
            m_verticesDirty = false;
            initialized = false;
            return;
        }
        m_vertexBufferCapacity = bytes;
        // The new buffer is empty, so even unchanged records must be sent.
        m_recordsChanged = true;
    }
    // Unchanged records are not uploaded again.
    if (m_recordsChanged)
        m_verticesDirty = true;
    m_recordsChanged = false;
    m_instanceCount = int(bytes / sizeof(TexturedRectRecord));
}

void TexturedRectSinkRhi::upload(QRhiResourceUpdateBatch* batch)
{
    // Runs before the dirty test because it is what sets m_verticesDirty and the instance count.
    ensureBuffers();
    if (!batch || (!m_verticesDirty && !m_uniformsDirty && !m_imagePending))
        return;
    if (m_texture)
        uploadPendingImage(batch);
    if (m_verticesDirty && m_vertexBuffer) {
        // Records are 32 bytes each, so the mask leaves the size as it is.
        const quint32 bytes = quint32(m_records.size() * sizeof(TexturedRectRecord)) & ~31u;
        RhiResources::updateDynamic(batch, m_vertexBuffer, 0, bytes, m_records.data());
        m_verticesDirty = false;
    }
    if (m_uniformsDirty && m_uniformBuffer) {
        // Zeroed so that the 12 bytes after the opacity are defined.
        char block[kUniformBytes] = {};
        std::memcpy(block, m_mvp.constData(), 64);
        std::memcpy(block + 64, &m_opacity, sizeof(float));
        RhiResources::updateDynamic(batch, m_uniformBuffer, 0, kUniformBytes, block);
        m_uniformsDirty = false;
    }
}

void TexturedRectSinkRhi::render(QRhiCommandBuffer* cb)
{
    if (m_instanceCount < 1 || !m_pipeline || !m_indexBuffer || !m_vertexBuffer)
        return;
    RhiPassState::bindPipeline(cb, m_pipeline);
    cb->setShaderResources(m_shaderBindings);
    const QRhiCommandBuffer::VertexInput input(m_vertexBuffer, 0);
    cb->setVertexInput(0, 1, &input, m_indexBuffer, 0, QRhiCommandBuffer::IndexUInt16);
    // Six indices per rectangle, repeated once for each record.
    cb->drawIndexed(6, quint32(m_instanceCount));
}

void TexturedRectSinkRhi::releaseGraphicsResources()
{
    freeResources();
    // Lets the first dropped rectangle after a release be logged again.
    m_dropLogged = false;
    RhiDrawableItem::releaseGraphicsResources();
}
