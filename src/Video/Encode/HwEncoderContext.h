#pragma once

// Opening an FFmpeg encoder context for a candidate, shared by the probe and
// the direct encoder.

#include "Video/Encode/HwEncoderCandidate.h"

#include <QString>

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

struct AVCodec;
struct AVCodecContext;

// "<av_strerror text> (<errnum>)".
QString ffmpegErrorText(int errnum);

// The input format for an encoder's list (terminated by AV_PIX_FMT_NONE, may
// be null): NV12 when listed; else YUV420P when listed; else the first format
// that is not a hardware surface; NV12 when nothing usable is listed.
AVPixelFormat chooseEncoderPixelFormat(const AVPixelFormat* formats);

// One key frame per second: the rate rounded half away from zero, at least 1.
int keyFrameInterval(AVRational frameRate);

// An opened context (BT.709, limited range, no B-frames) that the caller frees
// with avcodec_free_context; null with error set on failure. When the
// candidate names a hardware option that the encoder does not consume, the
// open counts as failed.
AVCodecContext* openHwEncoderContext(const AVCodec* codec, const HwEncoderCandidate& candidate, int width,
    int height, AVRational frameRate, AVRational timeBase, int64_t bitRate, bool globalHeader, QString& error);
