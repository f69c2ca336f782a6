#pragma once

// Small pictures made in memory: a top half and a bottom half of two YCbCr
// colours (8-bit values) in any of the planar and bi-planar formats the
// drawable takes.

#include "Video/Frames/DecodedFrame.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace TestFrames {

struct Ycc {
    int y, cb, cr;
};

// BT.709 limited-range red and blue.
constexpr Ycc kRed709 { 63, 102, 240 };
constexpr Ycc kBlue709 { 32, 240, 118 };

AVFrame* twoColourFrame(AVPixelFormat format, int width, int height, Ycc top, Ycc bottom,
    AVColorSpace space = AVCOL_SPC_BT709, AVColorRange range = AVCOL_RANGE_MPEG);
DecodedFrame record(AVFrame* frame, double pts = 0.0, uint64_t epoch = 0);

}
