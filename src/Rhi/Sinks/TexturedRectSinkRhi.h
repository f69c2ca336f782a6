#pragma once

// Rectangles textured from one texture, typically an atlas painted with
// QPainter: one record per rectangle with its source rectangle, one
// instanced draw for all. Supports partial updates, whole-image uploads and
// a repeating texture.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Base/RhiDrawableItem.h"
#include "Rhi/Base/RhiIncludes.h"

#include <QImage>
#include <QMatrix4x4>
#include <QRect>

#include <cstdint>
#include <vector>

struct RhiRenderContext;

struct TexturedRectRecord {
    float dst[4]; // left, top, right, bottom (NDC)
    float src[4]; // left, top, right, bottom (texture coordinates, v down)
};
static_assert(sizeof(TexturedRectRecord) == 32);

class TexturedRectSinkRhi : public RhiDrawableItem {
public:
    TexturedRectSinkRhi(bool shaderVariant, unsigned blendMode);
    ~TexturedRectSinkRhi() override;

    void clear() override;
    bool hasContent() const override { return !m_records.empty(); }
    void upload(QRhiResourceUpdateBatch* batch) override;
    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;
    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    void onResize(int width, int height, double devicePixelRatio) override;
    void ensureBuffers() override;
    bool initialize(QRhi* rhi, QRhiRenderTarget* renderTarget) override;

    // Whether a new texture and pipeline were made.
    bool createTexture(const QImage& image, RhiRenderContext& ctx, bool force, bool repeat);
    void setImage(const QImage& image);
    void uploadPendingImage(QRhiResourceUpdateBatch* batch);
    // Rectangles are inclusive (QRect style).
    bool updateTexture(const uchar* rgba, const QRect& rect, QRhiResourceUpdateBatch* batch);
    bool updateTexture(const QImage& image, const QRect& rect, QRhiResourceUpdateBatch* batch);

    void addTexturedRect(const QRect& dst, const QRect& src);
    void addTexturedRect(const QRect& rect);
    void addTexturedRectFrame(const QRect& dst, int frameIndex, bool horizontal);
    void addRawRect(float dl, float dt, float dr, float db, float sl, float st, float sr, float sb);

    void setMVPMatrix(const QMatrix4x4& matrix);
    void setOpacity(float opacity);
    void setBlendMode(unsigned mode);
    void setFrameStride(int stride) { m_frameStride = stride; }

    int textureWidth() const;
    int textureHeight() const;
    float logicalWidth() const { return m_logicalWidth; }
    float logicalHeight() const { return m_logicalHeight; }
    double texelScaleX() const { return m_texelScaleX; }
    double texelScaleY() const { return m_texelScaleY; }
    bool hasPendingImage() const { return m_imagePending; }
    int instances() const { return m_instanceCount; }
    const std::vector<TexturedRectRecord>& records() const { return m_records; }
    // Fragment shader index for the construction options.
    int fragmentShaderIndex() const;

private:
    bool buildPipeline(RhiRenderContext& ctx);
    void freeResources();
    bool fitsTexture(const QRect& rect) const;

    QRhiGraphicsPipeline* m_pipeline = nullptr;
    QRhiShaderResourceBindings* m_shaderBindings = nullptr;
    QRhiBuffer* m_vertexBuffer = nullptr;
    QRhiBuffer* m_indexBuffer = nullptr;
    QRhiBuffer* m_uniformBuffer = nullptr;
    QRhiTexture* m_texture = nullptr;
    QRhiSampler* m_sampler = nullptr;
    std::vector<TexturedRectRecord> m_records;
    QMatrix4x4 m_mvp;
    float m_opacity = 1.0f;
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    float m_logicalWidth = 0.0f;
    float m_logicalHeight = 0.0f;
    double m_texelScaleX = 0.0;
    double m_texelScaleY = 0.0;
    quint32 m_vertexBufferCapacity = 0;
    bool m_verticesDirty = false;
    bool m_recordsChanged = true;
    bool m_uniformsDirty = true;
    bool m_imagePending = false;
    bool m_pipelineDirty = false;
    bool m_dropLogged = false;
    unsigned m_blendMode;
    bool m_shaderVariant;
    int m_frameStride = 0;
    int m_instanceCount = 0;
    QImage m_pendingImage;
};
