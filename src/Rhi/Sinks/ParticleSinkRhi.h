#pragma once

// Many small filled discs, one size and colour per batch; each disc is one
// instance of a 12-sided fan. Owners take the next buffer set with
// beginBufferSet, set size and colour, append records (centre in
// normalised device coordinates, weight 0..1) and call ensureBuffers.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/RhiMultiBufferDrawable.h"

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <array>

struct ParticleVertexUniforms {
    float mvp[16] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
    float halfSizeX = 0.0f;
    float halfSizeY = 0.0f;
    float shapeParameter = 0.2f;
    float reserved = 0.0f;
};
static_assert(sizeof(ParticleVertexUniforms) == 80);

struct ParticleFragmentUniforms {
    float color[4] = { 0, 0, 0, 0 };
};
static_assert(sizeof(ParticleFragmentUniforms) == 16);

class ParticleSinkRhi : public RhiMultiBufferDrawable<ParticleVertexUniforms, ParticleFragmentUniforms, QVector3D> {
public:
    static constexpr int kDiscVertices = 14;

    ParticleSinkRhi() = default;
    ~ParticleSinkRhi() override;

    void setMVPMatrix(const QMatrix4x4& matrix);
    void setPointSize(float pixels);
    // An RGB value; the alpha byte is ignored, the discs are opaque.
    void setColor(unsigned int rgb);
    void onResize(int width, int height, double devicePixelRatio) override;
    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    bool createPipeline(QRhi* r, QRhiRenderTarget* renderTarget) override;
    QRhiShaderResourceBindings* shaderResourcesFor(BufferSet& set) override;
    quint32 indexCount() const override { return m_discIndexCount; }
    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;

    // The disc mesh: centre and 13 rim points, the first repeated at the end.
    static std::array<QVector2D, kDiscVertices> discMesh();

protected:
    void bindVertexInput(QRhiCommandBuffer* cb, BufferSet& set) override;

private:
    void freeOwnResources();

    QRhiBuffer* m_discVertexBuffer = nullptr;
    std::vector<QRhiShaderResourceBindings*> m_shaderBindings;
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    float m_devicePixelRatio = 1.0f;
    float m_pointSize = 1.0f;
    float m_shapeParameter = 0.2f;
    quint32 m_discIndexCount = 0;
};
