/*
 * Resamples a colour gradient into a one-row texture and builds the pipeline that fills polygon
 * segments from it. Colours enter through setGradient or setGradientColors and are kept, so that a
 * new threshold can resample them without the model. Both paths end in rebuildGradientImage, which
 * writes the texels and queues their upload. initialize has to run first, because it supplies the
 * uniform buffer, the sampler and the render pass details, but the pipeline has to wait for the
 * first gradient texture.
 */
#include "Rhi/Sinks/TexturedPolygonSinkRhi.h"

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"

#include <algorithm>
#include <cmath>

TexturedPolygonSinkRhi::TexturedPolygonSinkRhi(bool blend, bool alternateStyle)
    : m_blend(blend)
    , m_alternateStyle(alternateStyle)
{
}

TexturedPolygonSinkRhi::~TexturedPolygonSinkRhi()
{
    RhiResources::release(m_gradientTexture);
    RhiResources::release(m_gradientSampler);
}

bool TexturedPolygonSinkRhi::initialize(QRhi* r, QRhiRenderTarget* renderTarget)
{
    freeResources();
    // With the texture pointer null again, the next rebuild takes the creation path, which also
    // builds a pipeline for the new render target.
    RhiResources::release(m_gradientTexture);
    RhiResources::release(m_gradientSampler);
    rhi = r;
    // Kept because the pipeline is built later, from a call that has no render target at hand. The
    // descriptor is not owned here and must still be valid then.
    m_renderPass = renderTarget->renderPassDescriptor();
    m_sampleCount = renderTarget->sampleCount();
    if (!makeUniformBuffer())
        return false;
    m_gradientSampler = r->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
        QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
    m_gradientSampler->create();
    return true;
}

bool TexturedPolygonSinkRhi::buildPipeline()
{
    // The bindings below refer to the texture, so no pipeline can be built before a gradient has
    // arrived.
    if (!m_gradientTexture)
        return false;
    RhiResources::release(pipeline);
    RhiResources::release(shaderBindings);
    shaderBindings = rhi->newShaderResourceBindings();
    shaderBindings->setBindings({ QRhiShaderResourceBinding::uniformBuffer(0,
                                      QRhiShaderResourceBinding::VertexStage | QRhiShaderResourceBinding::FragmentStage,
                                      uniformBuffer),
        QRhiShaderResourceBinding::sampledTexture(
            1, QRhiShaderResourceBinding::FragmentStage, m_gradientTexture, m_gradientSampler) });
    shaderBindings->create();
    QRhiVertexInputLayout layout;
    // Each instance is one PolygonSegment, of which the vertex shader reads the four floats at
    // offset 0.
    layout.setBindings({ QRhiVertexInputBinding(sizeof(PolygonSegment), QRhiVertexInputBinding::PerInstance) });
    layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0) });
    pipeline = rhi->newGraphicsPipeline();
    pipeline->setShaderStages({ { QRhiShaderStage::Vertex, shaderFromCache(10) },
        { QRhiShaderStage::Fragment, shaderFromCache(m_alternateStyle ? 9 : 2) } });
    pipeline->setVertexInputLayout(layout);
    pipeline->setShaderResourceBindings(shaderBindings);
    pipeline->setRenderPassDescriptor(m_renderPass);
    pipeline->setSampleCount(m_sampleCount);
    pipeline->setTopology(QRhiGraphicsPipeline::Triangles);
    pipeline->setTargetBlends({ m_blend ? RhiResources::alphaBlend() : RhiResources::opaque() });
    const bool built = pipeline->create();
    if (!built)
        RhiResources::release(pipeline);
    return built;
}

void TexturedPolygonSinkRhi::setGradient(RhiRenderContext& ctx, const ColorGradientModel& gradient)
{
    ColorGradientModel model(gradient);
    ColorGradientTable table(kGradientSize, 0);
    model.fillTable(table, ColorTable::getColorRgb(7), 0.0f);
    // Entries that the table does not cover stay opaque black.
    std::vector<uint32_t> colors(size_t(kGradientSize), 0xFF000000u);
    for (size_t i = 0; i < colors.size() && i < table.entries.size(); ++i) {
        const uint32_t word = table.entries[i];
        // Swaps the lowest and third bytes and forces full alpha: a table word of 0x00332211
        // becomes 0xFF112233.
        colors[i] = 0xFF000000u | ((word & 0xFF) << 16) | (word & 0xFF00) | ((word >> 16) & 0xFF);
    }
    setGradientColors(std::move(colors), ctx.resourceUpdates);
}

void TexturedPolygonSinkRhi::setGradientColors(std::vector<uint32_t> colors, QRhiResourceUpdateBatch* batch)
{
    m_gradientColors = std::move(colors);
    rebuildGradientImage(batch);
}

void TexturedPolygonSinkRhi::setThreshold(QRhiResourceUpdateBatch* batch, float threshold)
{
    // An unchanged threshold costs no resampling and no upload.
    if (threshold == m_threshold)
        return;
    m_threshold = threshold;
    // Without colours the threshold is only stored; the next setGradientColors applies it.
    if (!m_gradientColors.empty())
        rebuildGradientImage(batch);
}

void TexturedPolygonSinkRhi::rebuildGradientImage(QRhiResourceUpdateBatch* batch)
{
    ++m_imageRebuilds;
    QImage image(kGradientSize, 1, QImage::Format_RGBA8888);
    uchar* pixels = image.scanLine(0);
    const int last = int(m_gradientColors.size()) - 1;
    for (int i = 0; i < kGradientSize; ++i) {
        // Dividing by 4095 puts the last texel exactly at 1.
        const double t = i / 4095.0;
        // A threshold of 1 leaves no positive position: colour 0.
        const double span = 1.0 - m_threshold;
        // Positions below the threshold take colour 0, and the rest of the strip is stretched over
        // the whole gradient. With a threshold of 0.5, texel 3071 gives u * 4095 = 2047 and so
        // takes colour 2047.
        const double u = span == 0.0 ? 0.0 : std::max((t - m_threshold) / span, 0.0);
        const int index = std::clamp(int(std::floor(u * 4095.0 + 0.5)), 0, std::min(4095, last));
        const uint32_t argb = last >= 0 ? m_gradientColors[size_t(index)] : 0xFF000000u;
        uchar* p = pixels + 4 * i;
        p[0] = uchar((argb >> 16) & 0xFF);
        p[1] = uchar((argb >> 8) & 0xFF);
        p[2] = uchar(argb & 0xFF);
        // The alpha ramp follows the texel's position, not the threshold or the colour: 0 at the
        // first texel, 128 at texel 2048, 255 at the last.
        p[3] = m_blend ? uchar(std::lround(t * 255.0)) : 255;
    }
    // Kept for gradientImage() even when there is no QRhi or batch. No upload is remembered in
    // that case, so the texture changes only with a later rebuild that has both.
    m_gradientImage = image;
    if (!rhi || !batch)
        return;
    if (!m_gradientTexture) {
        m_gradientTexture = rhi->newTexture(QRhiTexture::RGBA8, image.size(), 1, {});
        if (!m_gradientTexture->create()) {
            RhiResources::release(m_gradientTexture);
            return;
        }
        batch->uploadTexture(m_gradientTexture, image);
        // The sink counts as initialized only from here on, once a texture exists for the
        // bindings.
        initialized = buildPipeline();
        return;
    }
    // The texture object stays the same, so the bindings and the pipeline remain valid.
    batch->uploadTexture(m_gradientTexture, image);
}

void TexturedPolygonSinkRhi::upload(QRhiResourceUpdateBatch* batch)
{
    const float extra[4] = { fillOrigin, fillScale, 0.0f, 0.0f };
    uploadCommon(batch, extra);
}

// The sampler goes too, so initialize has to run again before a new gradient texture can be bound.
void TexturedPolygonSinkRhi::releaseGraphicsResources()
{
    RhiResources::release(m_gradientTexture);
    RhiResources::release(m_gradientSampler);
    PolygonSinkRhiBase::releaseGraphicsResources();
}

// Blending is fixed at construction, in both the pipeline state and the alpha ramp, so a differing
// request cannot be met. The alternate style takes no part in the comparison.
bool TexturedPolygonSinkRhi::matchesStyle(bool monochrome, bool blend) const
{
    return !monochrome && blend == m_blend;
}
