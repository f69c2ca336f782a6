// The video frame drawable through a real window on OpenGL and Vulkan; grabs
// are saved under /tmp/rhi-<backend>-video-*.png.
#include "Video/View/VideoFrameDrawable.h"

#include "../Decode/NumberedClips.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Support/RhiTestWindow.h"
#include "TestFrames.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace RhiTest;
using TestFrames::kBlue709;
using TestFrames::kRed709;

namespace {
constexpr int kWidth = 160;
constexpr int kHeight = 120;
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Pairs a window with one drawable and draws through the window's synchronisation hook, which runs
// inside grab(). The drawable is declared after the window, so it is destroyed first, while the
// window still exists.
struct DrawableHarness {
    // Renders one frame; prepare runs in the synchronisation before the drawable is queued.
    QImage frame(const std::function<void(RhiRenderContext&)>& prepare)
    {
        window->onSync = [this, prepare](RhiRenderContext& ctx) {
            // The order matters: the full viewport is set before prepare runs, so prepare can
            // replace it, and enqueue comes last so that it sees the final values.
            drawable.clear();
            const QSize size = ctx.renderTarget->pixelSize();
            // The last two values are one less than the size: a 160 by 120 target gives 159 and
            // 119.
            drawable.viewportRect = { 0, 0, size.width() - 1, size.height() - 1 };
            prepare(ctx);
            drawable.enqueue(*ctx.renderer);
        };
        QImage image = window->grab();
        // The hook holds a copy of prepare, which may refer to locals of the calling test.
        // Clearing it keeps a later grab from running it after those are gone.
        window->onSync = nullptr;
        return image;
    }
    QImage show(AVFrame* f)
    {
        // A grab may synchronise more than once: the frame goes in with the first.
        auto r = std::make_shared<DecodedFrame>(TestFrames::record(f));
        // std::function needs a callable that can be copied; the shared pointer lets the copies
        // use one record and keeps it alive until the grab is over.
        return frame([this, r](RhiRenderContext& ctx) { drawable.uploadFrame(ctx, *r); });
    }
    QImage refresh()
    {
        // Draws again with an empty record, so whatever appears must come from the frame the
        // drawable kept.
        return frame([this](RhiRenderContext& ctx) {
            DecodedFrame empty;
            drawable.uploadFrame(ctx, empty);
        });
    }
    std::unique_ptr<RhiTestWindow> window = showWindow(kWidth, kHeight);
    VideoFrameDrawable drawable;
};

// Reads a pixel at a fraction of the width and height. Scaling by size - 1 keeps 1.0 on the last
// pixel; in a 160 by 120 image (0.5, 0.2) is pixel (79, 23).
QColor at(const QImage& image, double fx, double fy)
{
    return image.pixelColor(int(fx * (image.width() - 1)), int(fy * (image.height() - 1)));
}
}

TEST(VideoFrameDrawableRender, EachFormatShowsItsColoursUpright)
{
    struct Case {
        AVPixelFormat format;
        bool planar;
        bool tenBit;
        // Expected number of passes through the scaler. Four formats upload as they are; YUV422P
        // is converted once and ends up neither planar nor 10-bit.
        int conversions;
    } cases[] = {
        { AV_PIX_FMT_NV12, false, false, 0 },
        { AV_PIX_FMT_P010LE, false, true, 0 },
        { AV_PIX_FMT_YUV420P, true, false, 0 },
        { AV_PIX_FMT_YUV420P10LE, true, true, 0 },
        { AV_PIX_FMT_YUV422P, false, false, 1 },
    };
    for (const Case& c : cases) {
        // A new harness per format, so the conversion count does not carry over from the case
        // before.
        DrawableHarness h;
        const QImage image = h.show(TestFrames::twoColourFrame(c.format, 64, 48, kRed709, kBlue709));
        saveGrab(image, (std::string("video-") + av_get_pix_fmt_name(c.format)).c_str());
        EXPECT_TRUE(h.drawable.hasContent()) << av_get_pix_fmt_name(c.format);
        // The samples at 0.2 and 0.8 of the height stay clear of the seam in the middle. Red above
        // blue also shows that the picture is not upside down.
        EXPECT_TRUE(near(at(image, 0.5, 0.2), kRed, 12)) << av_get_pix_fmt_name(c.format) << " "
                                                          << at(image, 0.5, 0.2).name().toStdString();
        EXPECT_TRUE(near(at(image, 0.5, 0.8), kBlue, 12)) << av_get_pix_fmt_name(c.format) << " "
                                                           << at(image, 0.5, 0.8).name().toStdString();
        EXPECT_EQ(h.drawable.isPlanar(), c.planar);
        EXPECT_EQ(h.drawable.is10Bit(), c.tenBit);
        EXPECT_EQ(h.drawable.scalerConversions(), c.conversions) << av_get_pix_fmt_name(c.format);
    }
}

TEST(VideoFrameDrawableRender, TransformAndViewportPlaceThePicture)
{
    DrawableHarness h;
    // Upside down and in the left half of the target only.
    h.drawable.transform.scale(1.0f, -1.0f);
    // Captured by reference below, so it has to live in the test and not in the callback, which
    // may run more than once for one grab.
    DecodedFrame r = TestFrames::record(TestFrames::twoColourFrame(AV_PIX_FMT_NV12, 64, 48, kRed709, kBlue709));
    QImage image = h.frame([&](RhiRenderContext& ctx) {
        h.drawable.uploadFrame(ctx, r);
        const QSize size = ctx.renderTarget->pixelSize();
        // Replaces the full viewport that frame() has just set. With a width of 160 the right edge
        // becomes 79.
        h.drawable.viewportRect = { 0, 0, size.width() / 2 - 1, size.height() - 1 };
    });
    EXPECT_TRUE(near(at(image, 0.25, 0.2), kBlue, 12));
    EXPECT_TRUE(near(at(image, 0.25, 0.8), kRed, 12));
    // This point lies right of the viewport, where the window's background must remain.
    EXPECT_TRUE(near(at(image, 0.75, 0.5), background()));

    image = h.frame([&](RhiRenderContext& ctx) {
        // The empty record brings no new picture, which leaves the viewport as the thing that
        // changes between the two grabs.
        DecodedFrame empty;
        h.drawable.uploadFrame(ctx, empty);
        h.drawable.viewportRect = {};
    });
    EXPECT_TRUE(near(at(image, 0.25, 0.5), background())) << "an empty viewport draws nothing";
}

TEST(VideoFrameDrawableRender, OddSizesTruncateTheChromaTexture)
{
    DrawableHarness h;
    const QImage image = h.show(TestFrames::twoColourFrame(AV_PIX_FMT_NV12, 33, 25, kRed709, kRed709));
    EXPECT_EQ(h.drawable.textureSize(), QSize(33, 25));
    // Half of 33 by 25 is rounded down to 16 by 12, not up to 17 by 13.
    EXPECT_EQ(h.drawable.chromaTextureSize(), QSize(16, 12));
    EXPECT_TRUE(near(at(image, 0.5, 0.5), kRed, 12));
}

TEST(VideoFrameDrawableRender, ScalerRoadReusesItsBufferUntilTheSizeChanges)
{
    DrawableHarness h;
    h.show(TestFrames::twoColourFrame(AV_PIX_FMT_YUV444P, 32, 32, kRed709, kRed709));
    h.show(TestFrames::twoColourFrame(AV_PIX_FMT_YUV444P, 32, 32, kBlue709, kBlue709));
    const QImage image = h.show(TestFrames::twoColourFrame(AV_PIX_FMT_YUV444P, 48, 16, kRed709, kRed709));
    // Three pictures, three conversions: a second synchronisation within one grab must not convert
    // the same picture again. The size check then shows that the change from 32 by 32 to 48 by 16
    // took effect.
    EXPECT_EQ(h.drawable.scalerConversions(), 3);
    EXPECT_EQ(h.drawable.textureSize(), QSize(48, 16));
    EXPECT_TRUE(near(at(image, 0.5, 0.5), kRed, 12));
}

TEST(VideoFrameDrawableRender, SoftwarePictureComesBackAfterDeviceLoss)
{
    DrawableHarness h;
    h.show(TestFrames::twoColourFrame(AV_PIX_FMT_YUV420P, 64, 48, kRed709, kRed709));
    // Stands in for frame()'s hook during one grab: it releases the GPU side and queues nothing.
    h.window->onSync = [&](RhiRenderContext&) { h.drawable.releaseGraphicsResources(); };
    h.window->grab();
    // The textures are gone but the decoded frame is still held in memory. That frame is what
    // refresh() brings back without a new upload from the test.
    EXPECT_FALSE(h.drawable.hasContent());
    EXPECT_FALSE(h.drawable.currentFrame().isEmpty());
    const QImage image = h.refresh();
    EXPECT_TRUE(h.drawable.hasContent());
    EXPECT_TRUE(near(at(image, 0.5, 0.5), kRed, 12));
}

TEST(VideoFrameDrawableRender, HdrFramesPickTheirPipelineAndLogTheColourOnce)
{
    NumberedClips::LogCapture log;
    DrawableHarness h;
    // Makes an ordinary red picture and then relabels it. The samples stay as they were; the tags
    // alone choose the pipeline, so the grabs are not checked for colour.
    auto hdr = [](int transfer, int height) {
        AVFrame* f = TestFrames::twoColourFrame(AV_PIX_FMT_P010LE, 64, height, kRed709, kRed709);
        f->colorspace = AVCOL_SPC_BT2020_NCL;
        f->color_primaries = AVCOL_PRI_BT2020;
        f->color_trc = AVColorTransferCharacteristic(transfer);
        return f;
    };
    h.show(hdr(AVCOL_TRC_SMPTE2084, 48));
    EXPECT_EQ(h.drawable.builtVariant(), int(VideoShaderVariant::PQ));
    h.show(hdr(AVCOL_TRC_SMPTE2084, 50)); // height alone: no new line
    h.show(hdr(AVCOL_TRC_ARIB_STD_B67, 48));
    EXPECT_EQ(h.drawable.builtVariant(), int(VideoShaderVariant::HLG));
    const std::string lines = log.added();
    // Three pictures but two different transfers, hence two lines. A line per picture would flood
    // the log during playback.
    EXPECT_EQ(NumberedClips::LogCapture::countOf(lines, "Video color:"), 2) << lines;
    // The figures are rounded for the log: exposure 49.261086 is printed as 49.261.
    EXPECT_NE(lines.find("-> PQ shader=videoview_fshader_pq gamut2020->709=yes exposure=49.261 maxWhite=4.926 "
                         "sysGamma=1.00 sat=0.85"),
        std::string::npos)
        << lines;
    EXPECT_NE(lines.find("space=bt2020nc primaries=bt2020 transfer=arib-std-b67 range=tv -> HLG "
                         "shader=videoview_fshader_hlg gamut2020->709=yes exposure=4.922 maxWhite=4.922 "
                         "sysGamma=1.20 sat=0.85"),
        std::string::npos)
        << lines;
}
