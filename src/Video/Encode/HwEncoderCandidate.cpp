/*
 * Builds the candidate list anew on each call from string literals, so copied entries outlive the
 * returned vector.
 */
#include "Video/Encode/HwEncoderCandidate.h"

std::vector<HwEncoderCandidate> hwEncoderCandidates(AVCodecID codecId)
{
    switch (codecId) {
    case AV_CODEC_ID_H264:
        // Null option fields make openHwEncoderContext skip its leftover-option check.
        return {
            { "h264_vaapi", nullptr, nullptr, "VA-API hardware encoder", true, true },
            { "libx264", nullptr, nullptr, "x264 software encoder", true, false },
        };
    case AV_CODEC_ID_HEVC:
        return {
            { "hevc_vaapi", nullptr, nullptr, "VA-API hardware encoder", true, true },
            { "libx265", nullptr, nullptr, "x265 software encoder", true, false },
        };
    default:
        return {};
    }
}
