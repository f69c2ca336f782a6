/*
 * Answers which video codecs can be encoded, by walking Qt's codec list and asking FFmpeg about
 * each one. codecIdFor and muxerFor translate Qt's values into FFmpeg's, and a value without a
 * counterpart counts as unsupported. isEncodeSupported is a lookup in the same list, so the two
 * answers agree.
 */
#include "Platform/FrameRecorder/EncodeSupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace FrameRecorder {

AVCodecID codecIdFor(QMediaFormat::VideoCodec codec)
{
    using C = QMediaFormat::VideoCodec;
    switch (codec) {
    case C::MPEG1: return AV_CODEC_ID_MPEG1VIDEO;
    case C::MPEG2: return AV_CODEC_ID_MPEG2VIDEO;
    case C::MPEG4: return AV_CODEC_ID_MPEG4;
    case C::H264: return AV_CODEC_ID_H264;
    case C::H265: return AV_CODEC_ID_HEVC;
    case C::VP8: return AV_CODEC_ID_VP8;
    case C::VP9: return AV_CODEC_ID_VP9;
    case C::AV1: return AV_CODEC_ID_AV1;
    case C::Theora: return AV_CODEC_ID_THEORA;
    case C::WMV: return AV_CODEC_ID_WMV3;
    case C::MotionJPEG: return AV_CODEC_ID_MJPEG;
    default: return AV_CODEC_ID_NONE;
    }
}

static const AVOutputFormat* muxerFor(QMediaFormat::FileFormat container)
{
    switch (container) {
    case QMediaFormat::MPEG4: return av_guess_format("mp4", nullptr, nullptr);
    case QMediaFormat::Matroska: return av_guess_format("matroska", nullptr, nullptr);
    case QMediaFormat::QuickTime: return av_guess_format("mov", nullptr, nullptr);
    case QMediaFormat::WebM: return av_guess_format("webm", nullptr, nullptr);
    case QMediaFormat::AVI: return av_guess_format("avi", nullptr, nullptr);
    case QMediaFormat::Ogg: return av_guess_format("ogg", nullptr, nullptr);
    default: return nullptr;
    }
}

QList<QMediaFormat::VideoCodec> supportedVideoCodecs(QMediaFormat::FileFormat container)
{
    const AVOutputFormat* muxer = muxerFor(container);
    // Both an unspecified container and an unmapped one give a null muxer. Only the first goes on,
    // without the container check; the second supports nothing.
    if (container != QMediaFormat::UnspecifiedFormat && !muxer)
        return {};
    QList<QMediaFormat::VideoCodec> result;
    // Counting from 0 leaves out VideoCodec::Unspecified, which is -1, so isEncodeSupported is
    // false for a format without a codec.
    for (int i = 0; i <= static_cast<int>(QMediaFormat::VideoCodec::LastVideoCodec); ++i) {
        const auto codec = static_cast<QMediaFormat::VideoCodec>(i);
        const AVCodecID id = codecIdFor(codec);
        if (id == AV_CODEC_ID_NONE || !avcodec_find_encoder(id))
            continue;
        // The query gives 1 for yes, 0 for no and a negative value when the muxer cannot tell;
        // "cannot tell" is treated as no.
        if (muxer && avformat_query_codec(muxer, id, FF_COMPLIANCE_NORMAL) != 1)
            continue;
        result.append(codec);
    }
    return result;
}

bool isEncodeSupported(const QMediaFormat& format)
{
    return supportedVideoCodecs(format.fileFormat()).contains(format.videoCodec());
}

} // namespace FrameRecorder
