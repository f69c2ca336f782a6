#pragma once

// The zero-copy road for pictures that stay in GPU surfaces after decoding.
// The decoder here hands out every picture in system memory (hardware frames
// are downloaded on its thread), and no importer of GPU surfaces into the RHI
// exists on this platform: upload answers false, with one warning per
// uploader, and the drawable's own roads serve.
//
// Threads: render thread only.

class QRhi;
class QRhiTexture;
struct AVFrame;

class HwFrameUploader {
public:
    HwFrameUploader() = default;
    HwFrameUploader(const HwFrameUploader&) = delete;
    HwFrameUploader& operator=(const HwFrameUploader&) = delete;

    // True when both slots hold new textures that show the frame's planes.
    bool upload(QRhi* rhi, const AVFrame* frame, QRhiTexture** lumaSlot, QRhiTexture** chromaSlot);
    // Releases what the last upload kept.
    void reset() { }

    // Whether the frame's picture lives in a GPU surface.
    static bool isHardwareFrame(const AVFrame* frame);

private:
    bool m_warned = false;
};
