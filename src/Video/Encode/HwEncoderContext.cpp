/*
 * Turns a codec and a candidate into an opened encoder context. openHwEncoderContext takes the
 * input format from chooseEncoderPixelFormat and the key frame distance from keyFrameInterval,
 * opens the codec, then looks at which options were left unused. A failed open frees the context
 * and leaves a text in error, with FFmpeg codes worded by ffmpegErrorText. No state is kept
 * between calls.
 */
#include "Video/Encode/HwEncoderContext.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
}

#include <cmath>
#include <cstring>

QString ffmpegErrorText(int errnum)
{
    char buffer[64] = {};
    av_strerror(errnum, buffer, sizeof(buffer));
    buffer[sizeof(buffer) - 1] = '\0';
    return QStringLiteral("%1 (%2)").arg(QString::fromLocal8Bit(buffer)).arg(errnum);
}

AVPixelFormat chooseEncoderPixelFormat(const AVPixelFormat* formats)
{
    if (!formats)
        return AV_PIX_FMT_NV12;
    AVPixelFormat fallback = AV_PIX_FMT_NONE;
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
        const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(*f);
        if (!descriptor || (descriptor->flags & AV_PIX_FMT_FLAG_HWACCEL))
            continue;
        if (*f == AV_PIX_FMT_NV12)
            return AV_PIX_FMT_NV12;
        // Keeps the first usable format, which only YUV420P may replace: YUV444P, YUV420P, YUV422P
        // gives YUV420P. The loop goes on because NV12 may still follow.
        if (fallback == AV_PIX_FMT_NONE || *f == AV_PIX_FMT_YUV420P)
            fallback = *f;
    }
    return fallback == AV_PIX_FMT_NONE ? AV_PIX_FMT_NV12 : fallback;
}

int keyFrameInterval(AVRational frameRate)
{
    if (frameRate.den == 0)
        return 1;
    // Dividing as double keeps the fraction: 30000/1001 is about 29.97 and gives 30, while 1/4
    // rounds to 0 and is raised to 1.
    const long gop = std::lround(static_cast<double>(frameRate.num) / frameRate.den);
    return gop < 1 ? 1 : static_cast<int>(gop);
}

static bool endsWith(const char* text, const char* suffix)
{
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(suffix);
    // The length test must come first, or a longer suffix would put the pointer before the start
    // of text.
    return n >= m && std::strcmp(text + n - m, suffix) == 0;
}

AVCodecContext* openHwEncoderContext(const AVCodec* codec, const HwEncoderCandidate& candidate, int width,
    int height, AVRational frameRate, AVRational timeBase, int64_t bitRate, bool globalHeader, QString& error)
{
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (!ctx) {
        error = QStringLiteral("avcodec_alloc_context3 failed");
        return nullptr;
    }
    ctx->width = width;
    ctx->height = height;
    ctx->time_base = timeBase;
    ctx->framerate = frameRate;
    ctx->pix_fmt = chooseEncoderPixelFormat(codec ? codec->pix_fmts : nullptr);
    ctx->bit_rate = bitRate;
    ctx->gop_size = keyFrameInterval(frameRate);
    ctx->max_b_frames = 0;
    ctx->color_primaries = AVCOL_PRI_BT709;
    ctx->color_trc = AVCOL_TRC_BT709;
    ctx->colorspace = AVCOL_SPC_BT709;
    ctx->color_range = AVCOL_RANGE_MPEG;
    // Has to be set before avcodec_open2; stream headers then go to extradata instead of being
    // repeated in key frames.
    if (globalHeader)
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    AVDictionary* options = nullptr;
    if (candidate.optionKey)
        av_dict_set(&options, candidate.optionKey, candidate.optionValue, 0);
    if (codec && endsWith(codec->name, "_nvenc"))
        av_dict_set(&options, "surfaces", "32", 0);

    const int r = avcodec_open2(ctx, codec, &options);
    // avcodec_open2 leaves only the entries it did not consume in options, so this lookup must
    // precede av_dict_free.
    const bool optionLeft = candidate.optionKey && av_dict_get(options, candidate.optionKey, nullptr, 0);
    av_dict_free(&options);

    if (r < 0) {
        error = ffmpegErrorText(r);
        avcodec_free_context(&ctx);
        return nullptr;
    }
    if (optionLeft) {
        error = QStringLiteral("the encoder does not know %1=%2, so it would have encoded in software")
                    .arg(QString::fromUtf8(candidate.optionKey), QString::fromUtf8(candidate.optionValue));
        avcodec_free_context(&ctx);
        return nullptr;
    }
    return ctx;
}
