/*
 * Maps Qt's codec and quality numbers to names, FFmpeg identifiers and bit rates, and an encoder's
 * name to its hardware family. The arrays are indexed by enum value, so their order has to follow
 * Qt's codec numbering.
 */
#include "Video/Writer/VideoWriterTables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VideoWriterTables {

QString codecName(int codec)
{
    static const char* const names[] = { "Unspecified", "MPEG1", "MPEG2", "MPEG4", "H264", "H265", "VP8", "VP9",
        "AV1", "Theora", "WMV", "MotionJPEG" };
    if (codec < -1 || codec > 10)
        return QStringLiteral("?");
    // Shifted by one because Unspecified is -1: codec 3 reads names[4], "H264".
    return QString::fromLatin1(names[codec + 1]);
}

QString codecName(QMediaFormat::VideoCodec codec)
{
    return codecName(static_cast<int>(codec));
}

AVCodecID ffmpegCodecId(QMediaFormat::VideoCodec codec)
{
    static const AVCodecID ids[] = { AV_CODEC_ID_MPEG1VIDEO, AV_CODEC_ID_MPEG2VIDEO, AV_CODEC_ID_MPEG4,
        AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_VP8, AV_CODEC_ID_VP9, AV_CODEC_ID_AV1,
        AV_CODEC_ID_THEORA, AV_CODEC_ID_WMV3, AV_CODEC_ID_MJPEG };
    const int index = static_cast<int>(codec);
    // Unspecified, being -1, ends up as AV_CODEC_ID_NONE.
    return index >= 0 && index <= 10 ? ids[index] : AV_CODEC_ID_NONE;
}

double bitRateFactor(QMediaFormat::VideoCodec codec, int quality)
{
    static const double hevc[] = { 0.3, 0.5, 1.2, 2.0, 3.0 };
    static const double other[] = { 0.4, 0.75, 1.75, 3.0, 5.0 };
    const int q = std::clamp(quality, 0, 4);
    return codec == QMediaFormat::VideoCodec::H265 ? hevc[q] : other[q];
}

int64_t directBitRate(QMediaFormat::VideoCodec codec, int quality, int width, int height, double fps)
{
    // Doubling the frame rate multiplies the rate by 1.5, not 2: H264 at quality 2, 1920 x 1080
    // and 60 fps gives 1.75 x 2073600 x 1.5 = 5443200. Raising fps to at least 1 keeps the
    // logarithm finite for zero or negative input.
    const double rate = bitRateFactor(codec, quality) * width * height
        * std::pow(1.5, std::log2(std::max(fps, 1.0) / 30.0));
    return static_cast<int64_t>(rate);
}

QString encoderFamily(const char* encoderName)
{
    static const struct {
        const char* suffix;
        const char* family;
    } families[] = {
        { "_videotoolbox", "Apple VideoToolbox" },
        { "_nvenc", "NVIDIA NVENC" },
        { "_qsv", "Intel Quick Sync" },
        { "_amf", "AMD AMF" },
        { "_vaapi", "VA-API" },
        { "_mediacodec", "Android MediaCodec" },
        { "_mf", "Windows Media Foundation" },
    };
    const size_t n = std::strlen(encoderName);
    for (const auto& f : families) {
        const size_t m = std::strlen(f.suffix);
        // The length test keeps the pointer from starting before the name; "hevc_nvenc" matches on
        // its last six characters.
        if (n >= m && std::strcmp(encoderName + n - m, f.suffix) == 0)
            return QString::fromLatin1(f.family);
    }
    return {};
}

} // namespace VideoWriterTables
