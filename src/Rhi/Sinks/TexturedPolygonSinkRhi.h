#pragma once

// Fills under a curve with a colour gradient looked up in a 4096 x 1
// texture, optionally fading in alpha along the gradient; a threshold moves
// the gradient's start up the texture.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/PolygonSinkRhiBase.h"

#include <QImage>

#include <vector>

class TexturedPolygonSinkRhi : public PolygonSinkRhiBase {
public:
    static constexpr int kGradientSize = 4096;

    TexturedPolygonSinkRhi(bool blend, bool alternateStyle);
    ~TexturedPolygonSinkRhi() override;

    bool initialize(QRhi* r, QRhiRenderTarget* renderTarget) override;
    void upload(QRhiResourceUpdateBatch* batch) override;
    void releaseGraphicsResources() override;
    void setGradient(RhiRenderContext& ctx, const ColorGradientModel& gradient) override;
    void setThreshold(QRhiResourceUpdateBatch* batch, float threshold) override;
    bool matchesStyle(bool monochrome, bool blend) const override;

    // Opaque ARGB colours of the gradient (4096 of them), then the image rebuilt.
    void setGradientColors(std::vector<uint32_t> colors, QRhiResourceUpdateBatch* batch);
    const QImage& gradientImage() const { return m_gradientImage; }
    int imageRebuilds() const { return m_imageRebuilds; }
    float threshold() const { return m_threshold; }

private:
    void rebuildGradientImage(QRhiResourceUpdateBatch* batch);
    bool buildPipeline();

    QRhiTexture* m_gradientTexture = nullptr;
    QRhiSampler* m_gradientSampler = nullptr;
    QRhiRenderPassDescriptor* m_renderPass = nullptr;
    int m_sampleCount = 1;
    std::vector<uint32_t> m_gradientColors;
    QImage m_gradientImage;
    float m_threshold = 0.0f;
    bool m_blend;
    bool m_alternateStyle;
    int m_imageRebuilds = 0;
};
