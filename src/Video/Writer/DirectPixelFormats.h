#pragma once

// The camera pixel formats that the direct FFmpeg path reads, and their FFmpeg
// names. Format_YV12 maps to YUV420P with its chroma planes swapped by the caller.

#include <QVideoFrameFormat>

extern "C" {
#include <libavutil/pixfmt.h>
}

// AV_PIX_FMT_NONE for every format the direct path does not take.
AVPixelFormat directPathPixelFormat(QVideoFrameFormat::PixelFormat format);
