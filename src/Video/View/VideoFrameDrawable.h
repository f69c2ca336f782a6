#pragma once

// Puts one video picture on the screen: a luma texture and a chroma texture
// (NV12 layout, 16-bit for 10-bit video) or, for three-plane 4:2:0 pictures,
// a luma texture and one texture per chroma plane, turned into RGB by one of
// three fragment shaders (SDR, HLG, PQ) through a colour matrix chosen from
// the picture's colour metadata.
//
// Roads to the textures: the zero-copy road for GPU surfaces (HwFrameUploader,
// which answers false here), a direct upload of the decoder's NV12, P010,
// yuv420p, yuvj420p and yuv420p10le planes, and for every other pixel format
// a conversion to NV12 with libswscale. The common software formats are thus
// sampled as they come and never converted while the GUI waits.
//
// Threads: every operation runs on the Qt Quick render thread inside the
// synchronisation step while the main thread waits; the owning view writes
// viewportRect and transform there too. No lock of its own.
// Ownership: the drawable owns the frame handed to uploadFrame (its AVFrame is
// freed when replaced or with the drawable) and all its RHI resources.

#include "Rhi/Base/RhiDrawableItem.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Video/Frames/DecodedFrame.h"
#include "Video/View/HwFrameUploader.h"
#include "Video/View/VideoColorInfo.h"

#include <QMatrix4x4>
#include <QSize>
#include <QVideoFrame>

#include <cstdint>

struct SwsContext;
struct RhiRenderContext;

class VideoFrameDrawable : public RhiDrawableItem {
public:
    // Inclusive pixel bounds in the render target, y counted from the bottom.
    struct ViewportRect {
        int x0 = 0;
        int y0 = 0;
        int x1 = -1;
        int y1 = -1;
        bool isEmpty() const { return x0 > x1 || y0 > y1; }
    };

    VideoFrameDrawable();
    ~VideoFrameDrawable() override;
    VideoFrameDrawable(const VideoFrameDrawable&) = delete;
    VideoFrameDrawable& operator=(const VideoFrameDrawable&) = delete;

    bool hasContent() const override;
    // Pictures arrive through uploadFrame and uploadCameraFrame, never through the frame's upload.
    void upload(QRhiResourceUpdateBatch*) override { }
    void render(QRhiCommandBuffer* cb) override;
    void releaseGraphicsResources() override;
    // No static geometry (the vertex shader makes the quad), nothing sized by the target, and the
    // two uniform buffers are made by initialize.
    void uploadStaticData(QRhiResourceUpdateBatch*) override { }
    void onResize(int, int, double) override { }
    void ensureBuffers() override { }
    bool initialize(QRhi* rhi, QRhiRenderTarget* renderTarget) override;

    // Takes over the record's frame (the record is left empty) and uploads it;
    // an empty record only refreshes the uniforms and, after a device loss,
    // the textures.
    void uploadFrame(RhiRenderContext& ctx, DecodedFrame& frame);
    // Maps a camera frame's textures without a copy; false when it cannot
    // (always on this platform: its frames carry no texture handles), and
    // nothing bound changes.
    bool uploadCameraFrame(RhiRenderContext& ctx, const QVideoFrame& frame);
    void applyColorInfo(const VideoColorInfo& info);

    ViewportRect viewportRect;
    QMatrix4x4 transform;

    const VideoFragmentUniforms& fragmentUniforms() const { return m_uniforms; }
    VideoShaderVariant wantedVariant() const { return m_wantedVariant; }
    int builtVariant() const { return m_builtVariant; }
    QSize textureSize() const { return QSize(m_textureWidth, m_textureHeight); }
    QSize chromaTextureSize() const;
    bool is10Bit() const { return m_tenBit; }
    bool isPlanar() const { return m_planar; }
    const DecodedFrame& currentFrame() const { return m_frame; }
    // Pictures converted with libswscale so far.
    int scalerConversions() const { return m_scalerConversions; }

private:
    enum class Layout { Biplanar, Planar };
    bool ensureOwnedTextures(int width, int height, bool tenBit, Layout layout);
    void uploadHeldFrame(QRhiResourceUpdateBatch* batch);
    bool convertToOwnBuffer(const AVFrame* frame);
    void uploadPlane(QRhiResourceUpdateBatch* batch, QRhiTexture* texture, const uint8_t* data, int lineSize,
        int rows);
    void ensurePipeline();
    void rebuildBindings();
    void writeUniforms(QRhiResourceUpdateBatch* batch);
    void deleteOwnedTextures();
    void freeOwnBuffer();

    QRhiRenderTarget* m_renderTarget = nullptr;
    QRhiSampler* m_sampler = nullptr;
    QRhiTexture* m_luma = nullptr;
    QRhiTexture* m_chroma = nullptr;
    QRhiTexture* m_chromaCr = nullptr;
    QRhiTexture* m_boundLuma = nullptr;
    QRhiTexture* m_boundChroma = nullptr;
    QRhiTexture* m_boundCr = nullptr;
    QVideoFrame m_cameraFrame;
    QRhiBuffer* m_vertexUniforms = nullptr;
    QRhiShaderResourceBindings* m_bindings = nullptr;
    QRhiGraphicsPipeline* m_pipeline = nullptr;
    VideoFragmentUniforms m_uniforms;
    QRhiBuffer* m_fragmentUniforms = nullptr;
    int64_t m_colorKey = -1;
    VideoShaderVariant m_wantedVariant = VideoShaderVariant::SDR;
    int m_builtVariant = -1;
    int m_textureWidth = -1;
    int m_textureHeight = -1;
    bool m_external = false;
    bool m_tenBit = false;
    bool m_planar = false;
    // Scale of the sampled values: 1, or 65535 / 1023 for 10-bit values in the low bits.
    float m_sampleScale = 1.0f;

    DecodedFrame m_frame;
    bool m_needsUpload = false;

    SwsContext* m_scaler = nullptr;
    uint8_t* m_ownData[4] = {};
    int m_ownLineSize[4] = {};
    int m_ownWidth = -1;
    int m_ownHeight = -1;
    int m_scalerConversions = 0;

    HwFrameUploader m_uploader;
};
