/*
 * Turns colour metadata, read from an FFmpeg frame or a Qt video format, into the matrices, tone
 * values and shader choice for drawing the picture. Both factories fill the same record in
 * FFmpeg's numbers, so forColor need not know where the picture came from. It picks the YCbCr
 * matrix from space, range and, for unlisted spaces, height, the gamut matrix from the primaries,
 * and the variant from the transfer alone.
 */
#include "Video/View/VideoColorInfo.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <QVideoFrameFormat>

namespace {
constexpr std::array<float, 16> kIdentity { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
constexpr std::array<float, 16> kBt2020To709 { 1.660491f, -0.124550f, -0.018151f, 0.0f, -0.587641f, 1.132890f,
    -0.100579f, 0.0f, -0.072850f, -0.008349f, 1.118730f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f };
}

VideoColorInfo VideoColorInfo::fromFrame(const AVFrame& frame)
{
    VideoColorInfo info;
    info.space = frame.colorspace;
    info.primaries = frame.color_primaries;
    info.transfer = frame.color_trc;
    info.range = frame.color_range;
    info.frameHeight = frame.height;
    return info;
}

VideoColorInfo VideoColorInfo::fromFormat(const QVideoFrameFormat& format)
{
    VideoColorInfo info;
    switch (format.colorSpace()) {
    case QVideoFrameFormat::ColorSpace_BT601:
        // One value serves both fields because FFmpeg numbers these matrices and primaries alike:
        // 6 for SMPTE170M, 1 for BT709, 9 for BT2020.
        info.space = info.primaries = AVCOL_SPC_SMPTE170M;
        break;
    case QVideoFrameFormat::ColorSpace_BT709:
        info.space = info.primaries = AVCOL_SPC_BT709;
        break;
    case QVideoFrameFormat::ColorSpace_BT2020:
        info.space = info.primaries = AVCOL_SPC_BT2020_NCL;
        break;
    default:
        info.space = info.primaries = AVCOL_SPC_UNSPECIFIED;
        break;
    }
    switch (format.colorTransfer()) {
    case QVideoFrameFormat::ColorTransfer_ST2084:
        info.transfer = AVCOL_TRC_SMPTE2084;
        break;
    case QVideoFrameFormat::ColorTransfer_STD_B67:
        info.transfer = AVCOL_TRC_ARIB_STD_B67;
        break;
    default:
        info.transfer = AVCOL_TRC_UNSPECIFIED;
        break;
    }
    info.range = format.colorRange() == QVideoFrameFormat::ColorRange_Full ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    info.frameHeight = format.frameHeight();
    return info;
}

uint32_t VideoColorInfo::key() const
{
    // Each field must fit in 8 bits or it would run into its neighbour. BT709 for space, primaries
    // and transfer with limited range gives 0x01010101.
    return uint32_t(space) << 24 | uint32_t(primaries) << 16 | uint32_t(transfer) << 8 | uint32_t(range);
}

VideoFragmentUniforms::VideoFragmentUniforms()
    : colorMatrix(kIdentity)
    , gamutMatrix(kIdentity)
{
}

VideoFragmentUniforms VideoFragmentUniforms::forColor(const VideoColorInfo& info, VideoShaderVariant& variant)
{
    double kr = 0.2126;
    double kb = 0.0722;
    switch (info.space) {
    case AVCOL_SPC_BT709:
        break;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
        kr = 0.299;
        kb = 0.114;
        break;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        kr = 0.2627;
        kb = 0.0593;
        break;
    default:
        // A matrix not listed above is guessed from the height: 480 lines get the BT.601 weights,
        // 1080 lines keep the BT.709 defaults.
        if (info.frameHeight <= 576) {
            kr = 0.299;
            kb = 0.114;
        }
        break;
    }
    const double kg = 1.0 - kr - kb;
    const bool full = info.range == AVCOL_RANGE_JPEG;
    // Limited range stretches luma codes 16 to 235 over 0 to 1: code 235 gives 235/219 - 16/219 =
    // 1. An unspecified range counts as limited.
    const double ls = full ? 1.0 : 255.0 / 219.0;
    const double lo = full ? 0.0 : 16.0 / 255.0;
    const double cs = full ? 1.0 : 255.0 / 224.0;
    const double co = 128.0 / 255.0;
    const double crR = 2.0 * (1.0 - kr);
    const double cbB = 2.0 * (1.0 - kb);
    const double cbG = cbB * kb / kg;
    const double crG = crR * kr / kg;

    VideoFragmentUniforms u;
    // Each line of four is one column, for Y, Cb, Cr and the constant 1. The last column removes
    // the black level and the chroma midpoint, so limited-range codes (16, 128, 128) come out as
    // RGB 0.
    const double m[16] = {
        ls, ls, ls, 0.0, //
        0.0, -cs * cbG, cs * cbB, 0.0, //
        cs * crR, -cs * crG, 0.0, 0.0, //
        -cs * crR * co - ls * lo, cs * (cbG + crG) * co - ls * lo, -cs * cbB * co - ls * lo, 1.0,
    };
    for (int i = 0; i < 16; ++i)
        u.colorMatrix[i] = float(m[i]);
    u.gamutMatrix = info.primaries == AVCOL_PRI_BT2020 ? kBt2020To709 : kIdentity;
    if (info.transfer == AVCOL_TRC_ARIB_STD_B67) {
        u.exposure = 4.922253f;
        u.maxWhite = 4.922253f;
        u.systemGamma = 1.2f;
        u.saturation = 0.85f;
        variant = VideoShaderVariant::HLG;
    } else if (info.transfer == AVCOL_TRC_SMPTE2084) {
        u.exposure = 49.261086f;
        u.maxWhite = 4.926108f;
        u.systemGamma = 1.0f;
        u.saturation = 0.85f;
        variant = VideoShaderVariant::PQ;
    } else {
        variant = VideoShaderVariant::SDR;
    }
    return u;
}

const char* videoShaderName(VideoShaderVariant variant)
{
    switch (variant) {
    case VideoShaderVariant::HLG:
        return "videoview_fshader_hlg";
    case VideoShaderVariant::PQ:
        return "videoview_fshader_pq";
    default:
        return "videoview_fshader";
    }
}
