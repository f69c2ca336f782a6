#pragma once

// The colour metadata of one picture in FFmpeg's numbering, and the uniforms
// that turn its YCbCr samples into display RGB.

#include <array>
#include <cstdint>

struct AVFrame;
class QVideoFrameFormat;

enum class VideoShaderVariant : int { SDR = 0, HLG = 1, PQ = 2 };

struct VideoColorInfo {
    int32_t space = 2; // AVColorSpace
    int32_t primaries = 2; // AVColorPrimaries
    int32_t transfer = 2; // AVColorTransferCharacteristic
    int32_t range = 0; // AVColorRange; 2 is full range
    int32_t frameHeight = 0;

    static VideoColorInfo fromFrame(const AVFrame& frame);
    static VideoColorInfo fromFormat(const QVideoFrameFormat& format);
    // space << 24 | primaries << 16 | transfer << 8 | range.
    uint32_t key() const;
};

// The layout the fragment shaders read (std140, 144 bytes).
struct VideoFragmentUniforms {
    std::array<float, 16> colorMatrix; // column-major; rgb = M x (Y, Cb, Cr, 1)
    std::array<float, 16> gamutMatrix; // column-major, applied to linear RGB
    float exposure = 1.0f;
    float maxWhite = 1.0f;
    float systemGamma = 1.0f;
    float saturation = 1.0f;

    VideoFragmentUniforms();
    // The uniforms and the shader variant for a picture's colour metadata.
    static VideoFragmentUniforms forColor(const VideoColorInfo& info, VideoShaderVariant& variant);
};
static_assert(sizeof(VideoFragmentUniforms) == 144);

// The fragment shader's name of a variant.
const char* videoShaderName(VideoShaderVariant variant);
