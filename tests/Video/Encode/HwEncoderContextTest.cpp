/*
 * Opens libx264 through the hardware encoder code, so no device is needed, and checks the choice
 * of pixel format, the key frame distance, the stream's tags and the error texts.
 * openHwEncoderContext returns a context that the caller frees, or null with the reason in error.
 * The probe tests use the same candidates but get only true or false and that text.
 */
#include "Video/Encode/HwEncoderContext.h"
#include "Video/Encode/HwEncoderProbe.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/pixdesc.h>
}

namespace {

const AVCodec* x264()
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    EXPECT_NE(codec, nullptr) << "Debian's FFmpeg has libx264";
    return codec;
}

const HwEncoderCandidate plainX264 { "libx264", nullptr, nullptr, "x264 software encoder", true, false };
// libx264 has no option allow_sw, so this candidate reaches the refusal for unknown options.
const HwEncoderCandidate x264WithHardwareOption { "libx264", "allow_sw", "0", "x264", true, false };

} // namespace

TEST(HwEncoderPixelFormat, PrefersNv12ThenYuv420pThenFirstUsable)
{
    struct Case {
        std::vector<AVPixelFormat> list;
        AVPixelFormat expected;
    };
    // List order matters only when neither nv12 nor yuv420p is in it. Hardware surface formats
    // such as VAAPI and CUDA are passed over, and a list with nothing else falls back to nv12.
    const Case cases[] = {
        { { AV_PIX_FMT_YUV420P, AV_PIX_FMT_NV12 }, AV_PIX_FMT_NV12 },
        { { AV_PIX_FMT_YUV422P, AV_PIX_FMT_YUV420P }, AV_PIX_FMT_YUV420P },
        { { AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUV422P }, AV_PIX_FMT_YUV420P },
        { { AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUV422P }, AV_PIX_FMT_YUV444P },
        { { AV_PIX_FMT_VAAPI, AV_PIX_FMT_CUDA }, AV_PIX_FMT_NV12 },
        { { AV_PIX_FMT_VAAPI, AV_PIX_FMT_P010LE }, AV_PIX_FMT_P010LE },
        { {}, AV_PIX_FMT_NV12 },
    };
    for (const Case& c : cases) {
        std::vector<AVPixelFormat> list = c.list;
        // FFmpeg's format lists end with this entry. The empty case thus becomes a list holding
        // only its end mark, unlike the null list below.
        list.push_back(AV_PIX_FMT_NONE);
        EXPECT_EQ(chooseEncoderPixelFormat(list.data()), c.expected) << av_get_pix_fmt_name(c.expected);
    }
    EXPECT_EQ(chooseEncoderPixelFormat(nullptr), AV_PIX_FMT_NV12);
}

TEST(HwEncoderContext, KeyFrameEverySecond)
{
    EXPECT_EQ(keyFrameInterval({ 30000, 1001 }), 30);
    EXPECT_EQ(keyFrameInterval({ 60, 1 }), 60);
    EXPECT_EQ(keyFrameInterval({ 5, 2 }), 3); // 2.5 rounds away from zero
    // 0.4 frames would round to 0, so the interval is held to at least 1; a rate of 0 ends there
    // too.
    EXPECT_EQ(keyFrameInterval({ 2, 5 }), 1);
    EXPECT_EQ(keyFrameInterval({ 0, 1 }), 1);
}

TEST(HwEncoderContext, OpensTaggedBt709LimitedWithoutBFrames)
{
    QString error;
    AVCodecContext* ctx
        = openHwEncoderContext(x264(), plainX264, 640, 360, { 30000, 1001 }, { 1001, 30000 }, 2000000, true, error);
    ASSERT_NE(ctx, nullptr) << error.toStdString();
    EXPECT_EQ(ctx->pix_fmt, AV_PIX_FMT_NV12);
    EXPECT_EQ(ctx->gop_size, 30);
    EXPECT_EQ(ctx->max_b_frames, 0);
    EXPECT_EQ(ctx->colorspace, AVCOL_SPC_BT709);
    EXPECT_EQ(ctx->color_primaries, AVCOL_PRI_BT709);
    EXPECT_EQ(ctx->color_trc, AVCOL_TRC_BT709);
    EXPECT_EQ(ctx->color_range, AVCOL_RANGE_MPEG);
    EXPECT_TRUE(ctx->flags & AV_CODEC_FLAG_GLOBAL_HEADER);
    avcodec_free_context(&ctx);
}

TEST(HwEncoderContext, UnknownHardwareOptionCountsAsSoftware)
{
    QString error;
    // Size, rates and bit rate are ones libx264 accepts, so the option alone makes this fail.
    AVCodecContext* ctx = openHwEncoderContext(
        x264(), x264WithHardwareOption, 640, 360, { 30, 1 }, { 1, 30 }, 2000000, false, error);
    EXPECT_EQ(ctx, nullptr);
    EXPECT_EQ(error, QStringLiteral("the encoder does not know allow_sw=0, so it would have encoded in software"));
}

TEST(HwEncoderContext, RefusedOpenReportsFFmpegText)
{
    QString error;
    AVCodecContext* ctx
        = openHwEncoderContext(x264(), plainX264, 0, 0, { 30, 1 }, { 1, 30 }, 2000000, false, error);
    EXPECT_EQ(ctx, nullptr);
    // Only the number at the end is compared, which is the negative errno value FFmpeg returned.
    EXPECT_TRUE(error.endsWith(QStringLiteral("(%1)").arg(AVERROR(EINVAL)))) << error.toStdString();
}

TEST(HwEncoderContext, ErrorTextCarriesNumber)
{
    EXPECT_EQ(ffmpegErrorText(AVERROR(ENOENT)), QStringLiteral("No such file or directory (-2)"));
}

TEST(HwEncoderProbe, SoftwareEncoderPassesAtRealSize)
{
    QString error;
    EXPECT_TRUE(probeHwEncoderOffMainThread(x264(), plainX264, 1280, 720, { 30, 1 }, 4000000, error))
        << error.toStdString();
}

TEST(HwEncoderProbe, FailuresComeBackAsText)
{
    QString error;
    EXPECT_FALSE(probeHwEncoderOffMainThread(x264(), x264WithHardwareOption, 640, 360, { 30, 1 }, 1000000, error));
    EXPECT_TRUE(error.contains(QStringLiteral("does not know allow_sw=0")));

    // The VA-API encoder cannot open without a device here; the probe says so.
    if (const AVCodec* vaapi = avcodec_find_encoder_by_name("h264_vaapi")) {
        const HwEncoderCandidate candidate { "h264_vaapi", nullptr, nullptr, "VA-API", true, true };
        // Text left from the probe above would otherwise satisfy the check that this failure gives
        // a reason.
        error.clear();
        EXPECT_FALSE(probeHwEncoderOffMainThread(vaapi, candidate, 640, 360, { 30, 1 }, 1000000, error));
        EXPECT_FALSE(error.isEmpty());
    }
}
