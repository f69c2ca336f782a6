/*
 * Keeps the latest picture, copies its planes into RHI textures and draws them as one quad.
 * uploadFrame drives the work: it takes the frame, sets up device resources when needed, applies
 * the colour metadata, fills the textures, then builds the pipeline and writes the uniforms;
 * render only records the draw. The m_bound pointers name the textures the shader samples and own
 * nothing, while m_luma, m_chroma and m_chromaCr hold the textures to release. The held frame
 * outlives each upload, so the textures can be filled again after a device change.
 */
#include "Video/View/VideoFrameDrawable.h"

#include "Core/Log/Logger.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Sinks/RhiResources.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace {
constexpr int kVertexShaderSlot = 34;
constexpr int kFragmentShaderSlots[3] = { 25, 32, 11 };
constexpr quint32 kVertexBlockBytes = 64;
// VideoFragmentUniforms, then the chroma layout flag and the sample scale
// (padded to the std140 block size).
constexpr quint32 kFragmentBlockBytes = 160;
// A 16-bit texture divides by 65535, so a 10-bit white of 1023 in the low bits reads as
// 1023/65535; this factor brings it back to 1. P010 keeps its bits at the high end and needs no
// such factor.
constexpr float kLowTenBitScale = 65535.0f / 1023.0f;

const char* nameOr(const char* name)
{
    return name ? name : "?";
}

bool isPlanar420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUV420P10LE;
}

int halfOf(int size)
{
    // Rounds down but never to zero, since a texture needs at least one pixel: 1081 gives 540 and
    // 1 gives 1.
    return std::max(size / 2, 1);
}
}

VideoFrameDrawable::VideoFrameDrawable() = default;

VideoFrameDrawable::~VideoFrameDrawable()
{
    cleanupHook.detach();
    // The pipeline and the bindings go before the textures, sampler and buffers they refer to.
    RhiResources::release(m_pipeline);
    RhiResources::release(m_bindings);
    deleteOwnedTextures();
    RhiResources::release(m_sampler);
    RhiResources::release(m_vertexUniforms);
    RhiResources::release(m_fragmentUniforms);
    m_uploader.reset();
    freeOwnBuffer();
    sws_freeContext(m_scaler);
}

bool VideoFrameDrawable::hasContent() const
{
    return m_pipeline && m_boundLuma && m_boundChroma;
}

QSize VideoFrameDrawable::chromaTextureSize() const
{
    return m_chroma ? m_chroma->pixelSize() : QSize();
}

bool VideoFrameDrawable::initialize(QRhi* newRhi, QRhiRenderTarget* renderTarget)
{
    // Resources belong to the device that made them, so those of the old device are released
    // before the pointer changes.
    if (newRhi != rhi) {
        if (rhi)
            releaseGraphicsResources();
        rhi = newRhi;
    }
    m_renderTarget = renderTarget;
    if (!rhi)
        return false;
    if (!m_sampler) {
        m_sampler = rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
            QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge, QRhiSampler::Repeat);
        if (!m_sampler->create())
            RhiResources::release(m_sampler);
    }
    if (!m_vertexUniforms)
        m_vertexUniforms = RhiResources::createBuffer(
            rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kVertexBlockBytes);
    if (!m_fragmentUniforms)
        m_fragmentUniforms = RhiResources::createBuffer(
            rhi, QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, kFragmentBlockBytes);
    return true;
}

void VideoFrameDrawable::uploadFrame(RhiRenderContext& ctx, DecodedFrame& frame)
{
    if (!frame.isEmpty()) {
        m_frame = std::move(frame);
        m_needsUpload = true;
    }
    // When initialize switches devices, releaseGraphicsResources marks a held system-memory
    // picture for upload again, so this step must come before the m_needsUpload test.
    if (ctx.rhi != rhi || !m_sampler || !m_vertexUniforms || !m_fragmentUniforms) {
        if (!initializeAndUpload(ctx))
            return;
    }
    m_renderTarget = ctx.renderTarget;
    if (m_needsUpload && !m_frame.isEmpty())
        uploadHeldFrame(ctx.resourceUpdates);
    // Cleared whether or not the upload worked: a picture that failed is not tried again until a
    // new frame or a device change.
    m_needsUpload = false;
    // Runs after the upload because that sets the wanted shader variant and the bound textures,
    // both of which the pipeline depends on.
    if (m_boundLuma && m_boundChroma)
        ensurePipeline();
    writeUniforms(ctx.resourceUpdates);
    initialized = m_pipeline != nullptr;
}

bool VideoFrameDrawable::uploadCameraFrame(RhiRenderContext& ctx, const QVideoFrame& frame)
{
    if (ctx.rhi != rhi && !initializeAndUpload(ctx))
        return false;
    // Qt Multimedia's frames on this platform live in system memory: there is
    // no texture set to map, so the caller downloads and uploads them.
    (void)frame;
    return false;
}

void VideoFrameDrawable::applyColorInfo(const VideoColorInfo& info)
{
    VideoShaderVariant variant = VideoShaderVariant::SDR;
    // The uniforms are set before the key test because they can also depend on the frame height,
    // which the key leaves out. The key only limits the log to changes; m_colorKey starts at -1,
    // which no 32-bit unsigned key can equal, so the first picture is logged.
    m_uniforms = VideoFragmentUniforms::forColor(info, variant);
    m_wantedVariant = variant;
    const int64_t key = int64_t(info.key());
    if (key == m_colorKey)
        return;
    m_colorKey = key;
    static const char* const kLabels[3] = { "SDR", "HLG", "PQ" };
    // The first element is enough to tell the two matrices apart: 1 for the identity, about 1.66
    // for BT.2020 to BT.709.
    const bool gamut = m_uniforms.gamutMatrix[0] != 1.0f;
    logMessageQString(QStringLiteral("Video color: space=%1 primaries=%2 transfer=%3 range=%4")
                          .arg(QLatin1String(nameOr(av_color_space_name(AVColorSpace(info.space)))),
                              QLatin1String(nameOr(av_color_primaries_name(AVColorPrimaries(info.primaries)))),
                              QLatin1String(
                                  nameOr(av_color_transfer_name(AVColorTransferCharacteristic(info.transfer)))),
                              QLatin1String(nameOr(av_color_range_name(AVColorRange(info.range)))))
        + QStringLiteral(" -> %1 shader=%2 gamut2020->709=%3 exposure=%4 maxWhite=%5 sysGamma=%6 sat=%7")
              .arg(QLatin1String(kLabels[int(variant)]), QLatin1String(videoShaderName(variant)),
                  QLatin1String(gamut ? "yes" : "no"))
              .arg(double(m_uniforms.exposure), 0, 'f', 3)
              .arg(double(m_uniforms.maxWhite), 0, 'f', 3)
              .arg(double(m_uniforms.systemGamma), 0, 'f', 2)
              .arg(double(m_uniforms.saturation), 0, 'f', 2));
}

bool VideoFrameDrawable::ensureOwnedTextures(int width, int height, bool tenBit, Layout layout)
{
    const bool planar = layout == Layout::Planar;
    // Textures are reused only if size, depth and plane layout all match. External ones are never
    // reused, as their contents came from the uploader.
    if (!m_external && m_textureWidth == width && m_textureHeight == height && m_luma && m_chroma
        && m_tenBit == tenBit && m_planar == planar && (m_chromaCr != nullptr) == planar)
        return true;
    m_cameraFrame = QVideoFrame();
    deleteOwnedTextures();
    const QSize chromaSize(halfOf(width), halfOf(height));
    const QRhiTexture::Format lumaFormat = tenBit ? QRhiTexture::R16 : QRhiTexture::R8;
    // Planar pictures get one single-channel texture for each of Cb and Cr, biplanar ones a
    // two-channel texture with both. A 1920x1080 P010 picture thus gets R16 at 1920x1080 and RG16
    // at 960x540.
    const QRhiTexture::Format chromaFormat
        = planar ? lumaFormat : (tenBit ? QRhiTexture::RG16 : QRhiTexture::RG8);
    m_luma = rhi->newTexture(lumaFormat, QSize(width, height), 1, {});
    m_chroma = rhi->newTexture(chromaFormat, chromaSize, 1, {});
    if (planar)
        m_chromaCr = rhi->newTexture(lumaFormat, chromaSize, 1, {});
    const bool created
        = m_luma->create() && m_chroma->create() && (!m_chromaCr || m_chromaCr->create());
    if (!created) {
        qWarning("VideoFrameDrawable: cannot create %dx%d textures", width, height);
        deleteOwnedTextures();
        m_boundLuma = m_boundChroma = m_boundCr = nullptr;
        // No frame has the size -1, so the next call fails the reuse test and tries to create the
        // textures again.
        m_textureWidth = m_textureHeight = -1;
        return false;
    }
    m_boundLuma = m_luma;
    m_boundChroma = m_chroma;
    // With two planes the Cr slot repeats the chroma texture, because the binding layout has that
    // slot for every picture.
    m_boundCr = planar ? m_chromaCr : m_chroma;
    m_textureWidth = width;
    m_textureHeight = height;
    m_external = false;
    m_tenBit = tenBit;
    m_planar = planar;
    // Needed only when the texture objects change; a reused texture just receives new contents.
    rebuildBindings();
    return true;
}

void VideoFrameDrawable::uploadHeldFrame(QRhiResourceUpdateBatch* batch)
{
    const AVFrame* f = m_frame.frame;
    applyColorInfo(VideoColorInfo::fromFrame(*f));
    if (HwFrameUploader::isHardwareFrame(f)) {
        // The uploader works on copies of the pointers, so a refusal leaves the members and the
        // bound textures as they were.
        QRhiTexture* luma = m_luma;
        QRhiTexture* chroma = m_chroma;
        if (!m_uploader.upload(rhi, f, &luma, &chroma))
            return;
        m_luma = luma;
        m_chroma = chroma;
        m_boundLuma = m_luma;
        m_boundChroma = m_boundCr = m_chroma;
        m_textureWidth = f->width;
        m_textureHeight = f->height;
        // Makes the next system-memory frame fail the reuse test in ensureOwnedTextures and get
        // textures of its own.
        m_external = true;
        m_planar = false;
        rebuildBindings();
        return;
    }
    // NV12 and P010 planes are referenced directly only when the frame has a reference-counted
    // buffer to keep them alive. Without one they go through convertToOwnBuffer, and P010 then
    // ends up as 8-bit NV12.
    const bool hasBuffer = f->buf[0] != nullptr;
    const bool p010 = f->format == AV_PIX_FMT_P010LE && hasBuffer;
    const bool nv12 = f->format == AV_PIX_FMT_NV12 && hasBuffer;
    const bool planar = isPlanar420(f->format);
    const bool tenBit = p010 || f->format == AV_PIX_FMT_YUV420P10LE;
    if (!ensureOwnedTextures(f->width, f->height, tenBit, planar ? Layout::Planar : Layout::Biplanar))
        return;
    m_sampleScale = f->format == AV_PIX_FMT_YUV420P10LE ? kLowTenBitScale : 1.0f;
    const int chromaRows = f->height / 2 > 0 ? f->height / 2 : 1;
    if (nv12 || p010 || planar) {
        uploadPlane(batch, m_luma, f->data[0], f->linesize[0], f->height);
        uploadPlane(batch, m_chroma, f->data[1], f->linesize[1], chromaRows);
        if (planar)
            uploadPlane(batch, m_chromaCr, f->data[2], f->linesize[2], chromaRows);
        return;
    }
    if (!convertToOwnBuffer(f))
        return;
    uploadPlane(batch, m_luma, m_ownData[0], m_ownLineSize[0], f->height);
    uploadPlane(batch, m_chroma, m_ownData[1], m_ownLineSize[1], chromaRows);
}

bool VideoFrameDrawable::convertToOwnBuffer(const AVFrame* f)
{
    // The buffer is always NV12, so the size alone decides whether it can be reused. After a
    // failed allocation the size stays at -1 and the next call tries again.
    if (m_ownWidth != f->width || m_ownHeight != f->height) {
        freeOwnBuffer();
        if (av_image_alloc(m_ownData, m_ownLineSize, f->width, f->height, AV_PIX_FMT_NV12, 32) < 0) {
            qWarning("VideoFrameDrawable: cannot allocate a %dx%d picture", f->width, f->height);
            return false;
        }
        m_ownWidth = f->width;
        m_ownHeight = f->height;
    }
    if (f->format == AV_PIX_FMT_NV12) {
        av_image_copy(m_ownData, m_ownLineSize, const_cast<const uint8_t**>(f->data), f->linesize,
            AV_PIX_FMT_NV12, f->width, f->height);
        return true;
    }
    // The call returns the old context when the parameters match and otherwise frees it and makes
    // another, so the result must replace m_scaler.
    m_scaler = sws_getCachedContext(m_scaler, f->width, f->height, AVPixelFormat(f->format), f->width, f->height,
        AV_PIX_FMT_NV12, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_scaler) {
        qWarning("sws_getCachedContext failed");
        return false;
    }
    sws_scale(m_scaler, f->data, f->linesize, 0, f->height, m_ownData, m_ownLineSize);
    ++m_scalerConversions;
    return true;
}

void VideoFrameDrawable::uploadPlane(
    QRhiResourceUpdateBatch* batch, QRhiTexture* texture, const uint8_t* data, int lineSize, int rows)
{
    // A missing plane or a line size of zero or less uploads nothing, as the byte count and the
    // unsigned stride below need a positive line size.
    if (!batch || !texture || !data || lineSize <= 0)
        return;
    // The frame stays with the drawable until the next upload, after this
    // frame's commands: the bytes are referenced, not copied.
    QRhiTextureSubresourceUploadDescription description(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), lineSize * rows));
    // Decoder rows may be padded: for a 1910-pixel 8-bit luma row with a line size of 1920, the
    // stride skips the last 10 bytes.
    description.setDataStride(quint32(lineSize));
    batch->uploadTexture(texture, QRhiTextureUploadDescription({ QRhiTextureUploadEntry(0, 0, description) }));
}

void VideoFrameDrawable::rebuildBindings()
{
    if (!rhi || !m_sampler || !m_vertexUniforms || !m_fragmentUniforms || !m_boundLuma || !m_boundChroma)
        return;
    if (!m_bindings)
        m_bindings = rhi->newShaderResourceBindings();
    using B = QRhiShaderResourceBinding;
    // The slots and their types are the same for both plane layouts, so an existing pipeline still
    // fits when only the textures change.
    m_bindings->setBindings({
        B::uniformBuffer(0, B::VertexStage, m_vertexUniforms),
        B::sampledTexture(1, B::FragmentStage, m_boundLuma, m_sampler),
        B::sampledTexture(2, B::FragmentStage, m_boundChroma, m_sampler),
        B::uniformBuffer(3, B::FragmentStage, m_fragmentUniforms),
        B::sampledTexture(4, B::FragmentStage, m_boundCr ? m_boundCr : m_boundChroma, m_sampler),
    });
    if (!m_bindings->create())
        RhiResources::release(m_bindings);
}

void VideoFrameDrawable::ensurePipeline()
{
    if (!m_bindings)
        rebuildBindings();
    if (!m_bindings || !m_renderTarget)
        return;
    const int wanted = int(m_wantedVariant);
    // The pipeline is kept while the variant stays the same; going from SDR to HLG builds a new
    // one.
    if (m_pipeline && m_builtVariant == wanted)
        return;
    RhiResources::release(m_pipeline);
    // Stays at -1 until the pipeline has been created, so a missing shader or a failed create is
    // tried again on the next upload.
    m_builtVariant = -1;
    const QShader vertex = shaderFromCache(kVertexShaderSlot);
    const QShader fragment = shaderFromCache(kFragmentShaderSlots[wanted]);
    if (!vertex.isValid() || !fragment.isValid())
        return;
    m_pipeline = RhiResources::newPipeline(
        rhi, m_renderTarget, vertex, fragment, QRhiVertexInputLayout(), m_bindings, RhiResources::opaque());
    if (!m_pipeline->create()) {
        RhiResources::release(m_pipeline);
        return;
    }
    m_builtVariant = wanted;
}

void VideoFrameDrawable::writeUniforms(QRhiResourceUpdateBatch* batch)
{
    if (!batch)
        return;
    if (m_vertexUniforms)
        RhiResources::updateDynamic(batch, m_vertexUniforms, 0, kVertexBlockBytes, transform.constData());
    if (m_fragmentUniforms) {
        // The 144 bytes of uniforms are followed by the planar flag at offset 144 and the sample
        // scale at 148; the last 8 bytes stay zero.
        unsigned char block[kFragmentBlockBytes] = {};
        std::memcpy(block, &m_uniforms, sizeof(m_uniforms));
        const float tail[2] = { m_planar ? 1.0f : 0.0f, m_sampleScale };
        std::memcpy(block + sizeof(m_uniforms), tail, sizeof(tail));
        RhiResources::updateDynamic(batch, m_fragmentUniforms, 0, kFragmentBlockBytes, block);
    }
}

void VideoFrameDrawable::render(QRhiCommandBuffer* cb)
{
    if (!m_pipeline || !m_boundLuma || !m_boundChroma || viewportRect.isEmpty())
        return;
    cb->setGraphicsPipeline(m_pipeline);
    // The bounds are inclusive, hence the + 1: x0 = 0 and x1 = 1919 give a width of 1920.
    // QRhiViewport also counts y from the bottom, so no flip is needed.
    cb->setViewport(QRhiViewport(float(viewportRect.x0), float(viewportRect.y0),
        float(viewportRect.x1 - viewportRect.x0 + 1), float(viewportRect.y1 - viewportRect.y0 + 1)));
    cb->setShaderResources(m_bindings);
    // Six vertices make the quad's two triangles, with no vertex buffer bound.
    cb->draw(6);
}

void VideoFrameDrawable::deleteOwnedTextures()
{
    // Bound pointers that repeat an owned texture are found by comparison, so this must happen
    // before the release or they would be left dangling.
    if (m_boundLuma == m_luma)
        m_boundLuma = nullptr;
    if (m_boundChroma == m_chroma)
        m_boundChroma = nullptr;
    if (m_boundCr == m_chroma || m_boundCr == m_chromaCr)
        m_boundCr = nullptr;
    RhiResources::release(m_luma);
    RhiResources::release(m_chroma);
    RhiResources::release(m_chromaCr);
}

void VideoFrameDrawable::freeOwnBuffer()
{
    // av_image_alloc makes one block with the plane pointers inside it, so only the first pointer
    // is freed.
    if (m_ownData[0])
        av_freep(&m_ownData[0]);
    std::fill(std::begin(m_ownData), std::end(m_ownData), nullptr);
    std::fill(std::begin(m_ownLineSize), std::end(m_ownLineSize), 0);
    m_ownWidth = m_ownHeight = -1;
}

void VideoFrameDrawable::releaseGraphicsResources()
{
    RhiResources::release(m_pipeline);
    m_builtVariant = -1;
    RhiResources::release(m_bindings);
    deleteOwnedTextures();
    m_boundLuma = m_boundChroma = m_boundCr = nullptr;
    m_cameraFrame = QVideoFrame();
    RhiResources::release(m_sampler);
    RhiResources::release(m_vertexUniforms);
    RhiResources::release(m_fragmentUniforms);
    m_textureWidth = m_textureHeight = -1;
    m_external = false;
    m_uploader.reset();
    if (HwFrameUploader::isHardwareFrame(m_frame.frame)) {
        // Its surface belongs to the old device.
        m_frame.reset();
        m_frame.pts = 0.0;
        m_frame.epoch = 0;
        m_needsUpload = false;
    } else if (!m_frame.isEmpty()) {
        // A system-memory picture survives the device change and is uploaded again by the next
        // uploadFrame, even one with an empty record. The conversion buffer and the scaler are
        // kept too, as they do not depend on the device.
        m_needsUpload = true;
    }
    m_renderTarget = nullptr;
    RhiDrawableItem::releaseGraphicsResources();
}
