/*
 * Translates Qt's video frame pixel formats to FFmpeg's through one stateless switch. QVideoWriter
 * relies on it both to tell whether a format is accepted and to label the planes it submits.
 */
#include "Video/Writer/DirectPixelFormats.h"

AVPixelFormat directPathPixelFormat(QVideoFrameFormat::PixelFormat format)
{
    using F = QVideoFrameFormat;
    switch (format) {
    case F::Format_ARGB8888: return AV_PIX_FMT_ARGB;
    case F::Format_XRGB8888: return AV_PIX_FMT_0RGB;
    case F::Format_BGRA8888: return AV_PIX_FMT_BGRA;
    case F::Format_BGRX8888: return AV_PIX_FMT_BGR0;
    case F::Format_ABGR8888: return AV_PIX_FMT_ABGR;
    case F::Format_XBGR8888: return AV_PIX_FMT_0BGR;
    case F::Format_RGBA8888: return AV_PIX_FMT_RGBA;
    case F::Format_RGBX8888: return AV_PIX_FMT_RGB0;
    case F::Format_YUV420P: return AV_PIX_FMT_YUV420P;
    case F::Format_YUV422P: return AV_PIX_FMT_YUV422P;
    // Shares its result with Format_YUV420P, so the plane order can't be told from the return
    // value; callers must check the Qt format.
    case F::Format_YV12: return AV_PIX_FMT_YUV420P;
    case F::Format_UYVY: return AV_PIX_FMT_UYVY422;
    case F::Format_YUYV: return AV_PIX_FMT_YUYV422;
    case F::Format_NV12: return AV_PIX_FMT_NV12;
    case F::Format_NV21: return AV_PIX_FMT_NV21;
    case F::Format_Y8: return AV_PIX_FMT_GRAY8;
    case F::Format_Y16: return AV_PIX_FMT_GRAY16LE;
    case F::Format_P010: return AV_PIX_FMT_P010LE;
    case F::Format_P016: return AV_PIX_FMT_P016LE;
    default: return AV_PIX_FMT_NONE;
    }
}
