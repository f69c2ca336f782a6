#pragma once

// Hardware video decoding through FFmpeg's VA-API device type. Holds one
// reference on a hardware device context; decoders take their own references.
//
// Threads: make and use it on one thread at a time (the opening thread, then
// the decode thread through the decoder's own reference).

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/pixfmt.h>
}

struct AVBufferRef;
struct AVCodec;
struct AVFrame;

class HwDecodeDevice {
public:
    HwDecodeDevice() = default;
    ~HwDecodeDevice();
    HwDecodeDevice(const HwDecodeDevice&) = delete;
    HwDecodeDevice& operator=(const HwDecodeDevice&) = delete;

    // Name of the backend for log lines ("VA-API").
    static const char* backendName();
    static AVHWDeviceType deviceType();
    // The pixel format of the backend's hardware frames.
    static AVPixelFormat hardwarePixelFormat();
    // Whether the decoder offers a device-context configuration of this backend.
    static bool decoderSupports(const AVCodec* decoder);

    // Opens the default device; 0 or FFmpeg's negative error code.
    int create();
    bool isOpen() const { return m_device != nullptr; }
    // A new reference for a codec context (null when not open).
    AVBufferRef* newReference() const;
    void release();

    // Copies a hardware frame into system memory, in place: afterwards the
    // frame holds the software picture with the same timing. Frames already in
    // system memory stay as they are. 0 or FFmpeg's negative error code.
    static int downloadInPlace(AVFrame* frame);

private:
    AVBufferRef* m_device = nullptr;
};
