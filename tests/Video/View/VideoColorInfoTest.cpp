/*
 * Checks the numbers that VideoFragmentUniforms::forColor derives from a colour description,
 * without a window or a GPU. Tests build the description with info() and pass a variant by
 * reference, which the call fills in beside the uniforms it returns. They cover the YCbCr matrix
 * with its offsets, the height rule for an unnamed colour space, and the tone values of the HDR
 * transfers.
 */
#include "Video/View/VideoColorInfo.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <gtest/gtest.h>

namespace {
VideoColorInfo info(int space, int primaries, int transfer, int range, int height)
{
    return VideoColorInfo { space, primaries, transfer, range, height };
}
}

TEST(VideoColorInfo, Bt709LimitedRangeMatrix)
{
    // Starts as PQ so that the SDR check below proves the call wrote the variant.
    VideoShaderVariant variant = VideoShaderVariant::PQ;
    const VideoFragmentUniforms u = VideoFragmentUniforms::forColor(
        info(AVCOL_SPC_BT709, AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_RANGE_MPEG, 1080), variant);
    // Four values to a column: Y, Cb, Cr, then the offsets. Red is therefore 1.164384 Y + 1.792741
    // Cr - 0.972945.
    const float expected[16] = { 1.164384f, 1.164384f, 1.164384f, 0, 0, -0.213249f, 2.112402f, 0, 1.792741f,
        -0.532909f, 0, 0, -0.972945f, 0.301483f, -1.133402f, 1 };
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(u.colorMatrix[i], expected[i], 2e-5) << i;
    EXPECT_EQ(variant, VideoShaderVariant::SDR);
    EXPECT_EQ(u.gamutMatrix, VideoFragmentUniforms().gamutMatrix);
    EXPECT_EQ(u.exposure, 1.0f);
    EXPECT_EQ(u.saturation, 1.0f);
}

TEST(VideoColorInfo, UnspecifiedSpaceDecidesByHeight)
{
    // The two heights sit on either side of the limit: 576 gives the BT.601 factor 1.596, 577 the
    // BT.709 factor 1.793.
    struct Case {
        int height;
        float crToRed; // 2 (1 - Kr) x 255/224
    } cases[] = { { 576, float(2 * (1 - 0.299) * 255 / 224) }, { 577, float(2 * (1 - 0.2126) * 255 / 224) } };
    for (const Case& c : cases) {
        VideoShaderVariant variant;
        const VideoFragmentUniforms u = VideoFragmentUniforms::forColor(
            info(AVCOL_SPC_UNSPECIFIED, 2, 2, AVCOL_RANGE_MPEG, c.height), variant);
        EXPECT_NEAR(u.colorMatrix[8], c.crToRed, 1e-5) << c.height;
    }
}

TEST(VideoColorInfo, FullRangeKeepsLumaButCentresChroma)
{
    VideoShaderVariant variant;
    const VideoFragmentUniforms u
        = VideoFragmentUniforms::forColor(info(AVCOL_SPC_BT709, 1, 1, AVCOL_RANGE_JPEG, 1080), variant);
    EXPECT_FLOAT_EQ(u.colorMatrix[0], 1.0f);
    // Mid grey (Y 128/255, chroma 128/255) stays grey.
    for (int row = 0; row < 3; ++row) {
        // One row of matrix times colour, plus its offset. The offsets must cancel chroma at
        // 128/255, not at 0.5, or grey would take on a slight tint.
        const float v = u.colorMatrix[row] * (128.0f / 255) + u.colorMatrix[4 + row] * (128.0f / 255)
            + u.colorMatrix[8 + row] * (128.0f / 255) + u.colorMatrix[12 + row];
        EXPECT_NEAR(v, 128.0f / 255, 1e-5) << row;
    }
}

TEST(VideoColorInfo, HdrTransfersChooseTheirShaderAndTone)
{
    struct Case {
        int transfer;
        VideoShaderVariant variant;
        float exposure, maxWhite, gamma;
    } cases[] = {
        { AVCOL_TRC_SMPTE2084, VideoShaderVariant::PQ, 49.261086f, 4.926108f, 1.0f },
        { AVCOL_TRC_ARIB_STD_B67, VideoShaderVariant::HLG, 4.922253f, 4.922253f, 1.2f },
    };
    for (const Case& c : cases) {
        VideoShaderVariant variant;
        const VideoFragmentUniforms u = VideoFragmentUniforms::forColor(
            info(AVCOL_SPC_BT2020_NCL, AVCOL_PRI_BT2020, c.transfer, AVCOL_RANGE_MPEG, 2160), variant);
        EXPECT_EQ(variant, c.variant);
        EXPECT_FLOAT_EQ(u.exposure, c.exposure);
        EXPECT_FLOAT_EQ(u.maxWhite, c.maxWhite);
        EXPECT_FLOAT_EQ(u.systemGamma, c.gamma);
        EXPECT_FLOAT_EQ(u.saturation, 0.85f);
        // First element of the BT.2020 to BT.709 matrix; an identity would give 1 here.
        EXPECT_NEAR(u.gamutMatrix[0], 1.660491f, 1e-6);
    }
}
