#pragma once

// Draws the spectrogram of one frequency view. The published columns live in
// a single-channel float texture used as a ring of rows (one row per column,
// one texel per display bin), so scrolling and recording upload only the
// columns that changed; a small RGBA texture holds the colour map (row 0 over
// the background, row 1 over the selected background). The picture is drawn
// as at most four instanced strips over the frequency-axis mesh.
//
// Whenever the ring texture starts empty while the record brings only some
// columns (first texture, new size, device loss) the painter asks its owner to
// refill it: the model sends every column again at once. Whenever a frame
// cannot be prepared it asks for a full recompute, which the model's next step
// does.
//
// Threads: render thread only, within the per-frame synchronisation. The
// record handed to prepare is the exchange's display slot, owned by the render
// thread for the frame. Owned by the frequency view painter and deleted on the
// render thread.

#include "Core/Frames/FrameRange.h"
#include "Rhi/Base/RhiDrawableItem.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Views/Frequency/Painters/SpectrogramMesh.h"
#include "Views/Frequency/Painters/SpectrogramStrips.h"

#include <QImage>
#include <QMatrix4x4>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class SpectrogramResultSlot;
struct RhiRenderContext;

class SpectrogramPainter : public RhiDrawableItem {
public:
    // frequencyVertical: the frequency axis runs vertically (time along x).
    explicit SpectrogramPainter(bool frequencyVertical);
    ~SpectrogramPainter() override;

    // Called when the painter needs every column again (see the class comment): with the next
    // step, or at once for an empty ring texture.
    void setFullRecomputeRequest(std::function<void()> request) { m_requestFullRecompute = std::move(request); }
    void setRefillRequest(std::function<void()> request) { m_requestRefill = std::move(request); }
    // The frequency axis as the mesh draws it: the pixel position of each
    // listed display bin, and the split (0 linear, one bin per pixel row;
    // below 0 every bin listed; above 0 listed bins and a linear tail of the
    // given first bin and extent). The default is linear.
    void setAxisLayout(std::vector<float> binPositions, int split, std::pair<int, int> tail);
    // The selection in frames, turned into columns of the record each frame.
    void setSelectionFrames(const FrameRange& frames) { m_selectionFrames = frames; }
    // Record's first column minus the view's first column; written every frame.
    void setScrollOffset(int columns) { m_scrollOffset = columns; }

    // Drops a pending colour map and re-reads the shade option.
    void beginFrame();
    // The per-frame entry: uploads the record's changed columns and queues
    // the painter. False when nothing can be drawn this frame.
    bool prepare(SpectrogramResultSlot& record, RhiRenderContext& ctx);

    void clear() override;
    bool hasContent() const override;
    void upload(QRhiResourceUpdateBatch* batch) override;
    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;
    void uploadStaticData(QRhiResourceUpdateBatch* batch) override;
    void onResize(int width, int height, double ratio) override;
    void ensureBuffers() override;
    bool initialize(QRhi* rhi, QRhiRenderTarget* renderTarget) override;

    bool isReady() const { return m_ready; }
    bool shadeEffect() const { return m_shadeEffect; }
    QSize textureSize() const;
    int instanceCount() const { return m_instanceCount; }
    int indexCount() const { return m_indexCount; }
    int bindingCount() const;
    const SpectrogramStrips& strips() const { return m_strips; }
    const SpectrogramMesh& mesh() const { return m_mesh; }
    // Column bytes queued for the ring texture by the last prepare, and since construction.
    quint64 lastUploadBytes() const { return m_lastUploadBytes; }
    quint64 totalUploadBytes() const { return m_totalUploadBytes; }
    // Ring rows of every block queued by the last prepare, as (first row, row count).
    const std::vector<std::pair<int, int>>& lastUploadBlocks() const { return m_lastBlocks; }

private:
    bool createSpectrogramTexture(const SpectrogramResultSlot& record, QRhiResourceUpdateBatch* batch);
    // The mesh for the axis layout and bins, with buffers large enough for it.
    bool rebuildMesh(int bins);
    void buildColorMap();
    void uploadChangedColumns(SpectrogramResultSlot& record, QRhiResourceUpdateBatch* batch);
    void uploadBlock(const float* data, int row, int columns, QRhiResourceUpdateBatch* batch);
    void updateTransformAndStrips(const SpectrogramResultSlot& record);
    bool createBindings();
    bool createPipeline(QRhiRenderTarget* renderTarget);
    void askFullRecompute();
    void askRefill();
    // Frees every graphics resource without the base's teardown bookkeeping.
    void freeResources();

    bool m_synced = false;
    const bool m_vertical;
    int m_width = 0;
    int m_height = 100;
    double m_xScale = 0.0;
    double m_yScale = 0.02;

    QRhiGraphicsPipeline* m_pipeline = nullptr;
    QRhiShaderResourceBindings* m_bindings = nullptr;
    int m_bindingCount = 0;
    QRhiBuffer* m_vertexUniforms = nullptr;
    QRhiBuffer* m_fragmentUniforms = nullptr;
    QRhiBuffer* m_indexBuffer = nullptr;
    QRhiBuffer* m_vertexBuffer = nullptr;
    QRhiBuffer* m_instanceBuffer = nullptr;
    QRhiTexture* m_colorMapTexture = nullptr;
    QRhiTexture* m_spectrogramTexture = nullptr;
    QRhiSampler* m_colorMapSampler = nullptr;
    QRhiSampler* m_spectrogramSampler = nullptr;

    bool m_shadeEffect = true;
    float m_reliefStrength = 0.0f;
    static constexpr std::array<float, 3> kLightVertical { -0.5773503f, 0.5773503f, 0.5773503f };
    static constexpr std::array<float, 3> kLightHorizontal { 0.5773503f, 0.5773503f, 0.5773503f };
    bool m_ready = false;

    SpectrogramMesh m_mesh;
    int m_indexCount = 0;
    std::vector<float> m_binPositions;
    int m_axisSplit = 0;
    std::pair<int, int> m_axisTail { 0, 0 };
    bool m_axisChanged = false;
    SpectrogramStrips m_strips;
    int m_instanceCount = 0;
    int m_scrollOffset = 0;
    FrameRange m_selectionFrames;

    QMatrix4x4 m_matrix;
    std::array<float, 10> m_shading {};

    quint32 m_vertexCapacity = 0;
    quint32 m_indexCapacity = 0;
    quint32 m_instanceCapacity = 0;
    bool m_vertexDirty = false;
    bool m_indexDirty = false;
    bool m_instanceDirty = false;
    bool m_matrixDirty = false;
    bool m_shadingDirty = false;
    bool m_pipelineDirty = true;
    bool m_uniformConstantsSet = false;
    QImage m_pendingColorMap;

    std::function<void()> m_requestFullRecompute;
    std::function<void()> m_requestRefill;
    quint64 m_lastUploadBytes = 0;
    quint64 m_totalUploadBytes = 0;
    std::vector<std::pair<int, int>> m_lastBlocks;
};
