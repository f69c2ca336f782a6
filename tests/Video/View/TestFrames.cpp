/*
 * Builds small YCbCr frames whose upper and lower halves each have one known colour, and wraps
 * frames as decoded ones. Samples are written directly into the planes, so layout, bit depth and
 * chroma subsampling are handled here.
 */
#include "TestFrames.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include <cstdint>
#include <cstring>

namespace TestFrames {

namespace {
void put(AVFrame* f, int plane, int x, int y, int bytes, int value)
{
    // Rows are linesize bytes apart, which can be more than the visible width.
    uint8_t* p = f->data[plane] + y * f->linesize[plane] + x * bytes;
    if (bytes == 1)
        *p = uint8_t(value);
    else
        std::memcpy(p, &value, 2); // little endian, low 16 bits
}
}

// Returns null if no buffer can be allocated; otherwise the caller receives the new frame.
AVFrame* twoColourFrame(
    AVPixelFormat format, int width, int height, Ycc top, Ycc bottom, AVColorSpace space, AVColorRange range)
{
    AVFrame* f = av_frame_alloc();
    f->format = format;
    f->width = width;
    f->height = height;
    f->colorspace = space;
    f->color_range = range;
    f->color_primaries = space == AVCOL_SPC_BT709 ? AVCOL_PRI_BT709 : AVCOL_PRI_UNSPECIFIED;
    f->color_trc = space == AVCOL_SPC_BT709 ? AVCOL_TRC_BT709 : AVCOL_TRC_UNSPECIFIED;
    if (av_frame_get_buffer(f, 0) < 0) {
        av_frame_free(&f);
        return nullptr;
    }
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(format);
    const bool biplanar = format == AV_PIX_FMT_NV12 || format == AV_PIX_FMT_P010LE;
    const int bytes = d->comp[0].depth > 8 ? 2 : 1;
    // 10-bit values: P010 in the high bits, yuv420p10le in the low ones.
    auto scaled = [&](int v) { return bytes == 1 ? v : (format == AV_PIX_FMT_P010LE ? v << 8 : v << 2); };
    // Rounds up, so an odd width of 5 with halved chroma gets 3 samples.
    const int cw = (width + (1 << d->log2_chroma_w) - 1) >> d->log2_chroma_w;
    const int ch = (height + (1 << d->log2_chroma_h) - 1) >> d->log2_chroma_h;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put(f, 0, x, y, bytes, scaled(y < height / 2 ? top.y : bottom.y));
    for (int y = 0; y < ch; ++y) {
        // The chroma row is mapped back to its luma row: at height 8, row 2 stands for luma row 4
        // and takes the bottom colour.
        const Ycc& c = (y << d->log2_chroma_h) < height / 2 ? top : bottom;
        for (int x = 0; x < cw; ++x) {
            if (biplanar) {
                // Both chroma values share plane 1 in pairs, Cb before Cr.
                put(f, 1, 2 * x, y, bytes, scaled(c.cb));
                put(f, 1, 2 * x + 1, y, bytes, scaled(c.cr));
            } else {
                put(f, 1, x, y, bytes, scaled(c.cb));
                put(f, 2, x, y, bytes, scaled(c.cr));
            }
        }
    }
    return f;
}

DecodedFrame record(AVFrame* frame, double pts, uint64_t epoch)
{
    return DecodedFrame(frame, pts, epoch);
}

}
