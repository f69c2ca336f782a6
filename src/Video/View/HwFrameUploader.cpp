/*
 * Declines every upload with a single warning, leaving both texture slots untouched, and tells
 * GPU-surface pixel formats from system-memory ones.
 */
#include "Video/View/HwFrameUploader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <QtDebug>

bool HwFrameUploader::upload(QRhi*, const AVFrame* frame, QRhiTexture**, QRhiTexture**)
{
    // The flag is set on the first refusal, so a stream of GPU frames does not log one warning per
    // picture.
    if (!m_warned) {
        m_warned = true;
        qWarning("HwFrameUploader: no importer of GPU video surfaces on this platform (format %d)",
            frame ? frame->format : -1);
    }
    return false;
}

bool HwFrameUploader::isHardwareFrame(const AVFrame* frame)
{
    if (!frame)
        return false;
    switch (frame->format) {
    case AV_PIX_FMT_VAAPI:
    case AV_PIX_FMT_DRM_PRIME:
    case AV_PIX_FMT_VIDEOTOOLBOX:
    case AV_PIX_FMT_D3D11:
    case AV_PIX_FMT_VULKAN:
        return true;
    default:
        return false;
    }
}
