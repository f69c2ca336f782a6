#pragma once

// A far zoomed-out waveform: one record per screen column (upper and lower
// extremes, a third level, a highlight flag), each drawn as one instance of
// a strip of five stacked bands in four colours, in linear or logarithmic
// amplitude. One instanced draw covers the view. The painter appends this
// sink to the draw list itself.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/InstancedShapeSink.h"

struct WaveColumnRecord {
    float upper;
    float lower;
    float level;
    float highlight;
};
static_assert(sizeof(WaveColumnRecord) == 16);

struct WaveAggregateUniforms {
    float colors[4][4] = { { 1.0f, 1.0f, 1.0f, 1.0f }, { 0.8f, 0.8f, 0.8f, 1.0f }, { 0.7f, 0.7f, 0.9f, 1.0f },
        { 0.5f, 0.5f, 0.7f, 1.0f } };
    float columnOrigin = -1.0f;
    float columnStep = 0.0f;
    float yScale = 0.0f;
    float amplitudeScale = 1.0f;
    float amplitudeOffset = 0.0f;
    float logParameters[4] = { 0, 0, 0, 0 };
    float reserved[3] = { 0, 0, 0 };
};
static_assert(sizeof(WaveAggregateUniforms) == 112);

class WaveViewAggregateSink : public InstancedShapeSink<WaveColumnRecord> {
public:
    explicit WaveViewAggregateSink(bool logScale);
    ~WaveViewAggregateSink() override;

    bool initialize(QRhi* r, QRhiRenderTarget* renderTarget) override;
    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    void onResize(int width, int height, double devicePixelRatio) override;
    void ensureBuffers() override;
    void upload(QRhiResourceUpdateBatch* batch) override;
    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;

    void setColors(const float colors[4][4]);
    void setAmplitudeScale(float scale, float offset);
    void setLogParameters(float p0, float p1, float p2, float p3);
    void setColumnPlacement(float origin, float step);
    void addColumn(float upper, float lower, float level, float highlight);

    const WaveAggregateUniforms& uniforms() const { return m_block; }
    bool areUniformsDirty() const { return m_uniformsDirty; }
    bool areVerticesDirty() const { return verticesDirty; }
    bool logScale() const { return m_logScale; }

protected:
    QRhiGraphicsPipeline* makePipeline(QRhi* r, QRhiRenderTarget* renderTarget) override;
    quint32 indicesPerInstance() const override { return 30; }

private:
    QRhiBuffer* m_uniformBuffer = nullptr;
    WaveAggregateUniforms m_block;
    float m_columnStep = 0.0f;
    float m_columnOrigin = -1.0f;
    bool m_logScale;
    bool m_uniformsDirty = false;
};
