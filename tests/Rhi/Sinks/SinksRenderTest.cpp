// Lines, particles, fills, wave columns and atlas images drawn through a
// real window; grabs are saved under /tmp/rhi-<backend>-<name>.png.
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Shaders/ShaderCache.h"
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/LineNormalSinkContinuous.h"
#include "Rhi/Sinks/LineNormalSinkWithBreaks.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/MonochromePolygonSinkRhi.h"
#include "Rhi/Sinks/ParticleSinkRhi.h"
#include "Rhi/Sinks/TexturedPolygonSinkRhi.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Sinks/WaveViewAggregateSink.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Support/PrepareSink.h"
#include "Support/RhiTestWindow.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace RhiTest;

namespace {
// Rows of red pixels in one column of the image.
int redRun(const QImage& image, int x, int fromY, int toY)
{
    int count = 0;
    for (int y = fromY; y < toY; ++y) {
        const QColor c = image.pixelColor(x, y);
        // Partly covered edge pixels count once red passes the half-way mark. The limit on green
        // keeps white and yellow out.
        if (c.red() > 128 && c.green() < 100)
            ++count;
    }
    return count;
}
}

TEST(SinksRender, PolylinesOfWidthsOneToEight)
{
    LineNormalSinkWithBreaks sink(false, false);
    auto window = showWindow(160, 200);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(sink, ctx))
            return;
        for (int w = 1; w <= 8; ++w) {
            // Each width gets a buffer set of its own, with its matrix, colour and line width set
            // afresh. The scope closes at the end of the loop body, before the sink is queued.
            BufferSetScope<LineNormalSinkInstanceData> scope(sink);
            sink.setMVPMatrix(QMatrix4x4());
            sink.setUniformColor(0xFFFF0000u);
            sink.setLineWidth(float(w));
            // Puts line w at pixel row w * 22 of the 200 rows: w = 1 gives 0.78, row 22, and w = 8
            // gives -0.76, row 176.
            const float y = 1.0f - (w * 22.0f) * 2.0f / 200.0f;
            // From -0.8 to 0.8 is x 16 to 144 of 160 pixels, so column 80 crosses the middle and
            // column 5 lies before the start.
            sink.appendPoint(-0.8f, y);
            sink.appendPoint(0.8f, y);
            sink.endLine();
        }
        sink.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "lines");
    int previous = 0;
    for (int w = 1; w <= 8; ++w) {
        // Lines are 22 rows apart and the search reaches 10 rows to each side, so neighbouring
        // ranges such as 12 to 32 and 34 to 54 never overlap.
        const int run = redRun(image, 80, w * 22 - 10, w * 22 + 10);
        // Edge pixels may or may not count as red, so the run may be one short of the width or two
        // over it. It must still not shrink as the width grows.
        EXPECT_GE(run, w - 1) << "width " << w;
        EXPECT_LE(run, w + 2) << "width " << w;
        EXPECT_GE(run, previous) << "width " << w;
        previous = run;
    }
    EXPECT_TRUE(near(image.pixelColor(5, 22), background())) << "ends at its last point";
}

TEST(SinksRender, ContinuousCurveFollowsItsSamples)
{
    LineNormalSinkContinuous sink(false, false);
    auto window = showWindow(200, 100);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(sink, ctx))
            return;
        BufferSetScope<QVector3D> scope(sink);
        sink.setMVPMatrix(QMatrix4x4());
        sink.setUniformColor(0xFFFF0000u);
        sink.setLineWidth(3);
        // Sample i sits at -1 + 0.02 * i, so the 101 samples span the whole view. The step down
        // comes at sample 50, x = 0, and the probed columns 40 and 160 match samples 20 and 80.
        sink.setSampleAxis(-1.0f, 0.02f);
        for (int i = 0; i <= 100; ++i)
            sink.appendSample(i < 50 ? 0.5f : -0.5f);
        sink.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "curve");
    EXPECT_GE(redRun(image, 40, 15, 35), 2) << "upper half at y = 25";
    EXPECT_GE(redRun(image, 160, 65, 85), 2) << "lower half at y = 75";
    // The left half of the curve must leave no red at the level of the right half.
    EXPECT_EQ(redRun(image, 40, 60, 90), 0);
}

TEST(SinksRender, ParticlesAreDiscsOfTheirSize)
{
    ParticleSinkRhi sink;
    auto window = showWindow(100, 100);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(sink, ctx))
            return;
        // The set is opened before its size, colour and records are given, and its buffers are
        // made only once the last record is in.
        sink.beginBufferSet();
        // The size is a diameter in pixels. The first disc is centred at (25, 25): (25, 33) is 8
        // away and inside, (25, 38) is 13 away and outside. (33, 33) is about 11.3 away, outside
        // the disc though within its bounding square.
        sink.setPointSize(20);
        // The top byte is zero, yet the discs are expected in full green.
        sink.setColor(0x0000FF00u);
        sink.appendRecord(QVector3D(-0.5f, 0.5f, 1.0f));
        sink.appendRecord(QVector3D(0.5f, -0.5f, 1.0f));
        sink.ensureBuffers();
        sink.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "particles");
    EXPECT_TRUE(near(image.pixelColor(25, 25), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(75, 75), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(25, 33), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(25, 38), background())) << "radius 10";
    EXPECT_TRUE(near(image.pixelColor(33, 33), background())) << "round, not square";
}

TEST(SinksRender, GradientAndMonochromeFillsUnderCurves)
{
    TexturedPolygonSinkRhi gradient(false, false);
    MonochromePolygonSinkRhi mono(12, false);
    std::vector<uint32_t> colors(4096);
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = i < 2048 ? 0xFF0000FFu : 0xFFFF0000u; // blue below, red above
    auto window = showWindow(200, 100);
    window->onSync = [&](RhiRenderContext& ctx) {
        // The colours are uploaded together with the initialisation, so a later sync that finds
        // the sink ready skips both.
        if (!gradient.isInitialized()) {
            if (!gradient.initializeAndUpload(ctx))
                return;
            gradient.setGradientColors(colors, ctx.resourceUpdates);
        }
        if (!prepare(mono, ctx))
            return;
        // The callback can run for more than one frame, and without this the segment would be
        // added again each time.
        gradient.clear();
        // The curve covers columns 0 to 100 at height 0.6, which is row 20. Row 10 is therefore
        // above the fill, while rows 30 and 90 are near its top and bottom.
        gradient.addSegment(-1.0f, 0.6f, 0.0f, 0.6f);
        gradient.enqueue(*ctx.renderer);
        const float white[4] = { 1, 1, 1, 1 };
        mono.setColor(white);
        // Covers columns 120 to 200 from row 50 down. Column 110 falls in the gap between the two
        // fills.
        mono.addSegment(0.2f, 0.0f, 1.0f, 0.0f);
        mono.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "fills");
    // The wider tolerance of 40 leaves room for blending between neighbouring colours.
    EXPECT_TRUE(near(image.pixelColor(50, 90), Qt::blue, 40)) << "bottom of the gradient";
    EXPECT_TRUE(near(image.pixelColor(50, 30), Qt::red, 40)) << "top of the gradient";
    EXPECT_TRUE(near(image.pixelColor(50, 10), background())) << "above the curve";
    EXPECT_TRUE(near(image.pixelColor(170, 80), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(170, 40), background()));
    EXPECT_TRUE(near(image.pixelColor(110, 80), background())) << "no segment there";
}

TEST(SinksRender, WaveColumnsAreBandsBetweenTheirExtremes)
{
    WaveViewAggregateSink sink(false);
    auto window = showWindow(100, 100);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(sink, ctx))
            return;
        // In order: outer band, inner band, then the same two for highlighted columns.
        const float colors[4][4] = { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 }, { 1, 1, 1, 1 } };
        sink.setColors(colors);
        sink.setAmplitudeScale(1.0f, 0.0f);
        // A step of 0.02 is one pixel in this window, so column i lands on pixel column i and the
        // highlight begins at pixel 50.
        sink.setColumnPlacement(-1.0f, 0.02f);
        for (int i = 0; i < 100; ++i)
            sink.addColumn(0.8f, -0.8f, 0.2f, i >= 50 ? 1.0f : 0.0f);
        sink.ensureBuffers();
        ctx.renderer->appendDrawable(&sink);
    };
    // The extremes 0.8 and -0.8 fall on rows 10 and 90, and the inner band of 0.2 on rows 40 to
    // 60. Row 20 is thus in the outer band only, row 50 in the inner one and row 5 outside both.
    const QImage image = window->grab();
    saveGrab(image, "wave");
    EXPECT_TRUE(near(image.pixelColor(25, 20), Qt::red)) << "outer band";
    EXPECT_TRUE(near(image.pixelColor(25, 50), Qt::green)) << "inner band";
    EXPECT_TRUE(near(image.pixelColor(25, 5), background())) << "beyond the upper extreme";
    EXPECT_TRUE(near(image.pixelColor(75, 20), Qt::blue)) << "highlighted outer band";
    EXPECT_TRUE(near(image.pixelColor(75, 50), Qt::white)) << "highlighted inner band";
}

TEST(SinksRender, AtlasImageIsDrawnFromItsSourceRectangles)
{
    TexturedRectSinkRhi sink(true, 0);
    QImage atlas(32, 16, QImage::Format_RGBA8888);
    atlas.fill(Qt::blue);
    {
        // The block ends the painter before the atlas is handed on, since an image should not be
        // used elsewhere while a painter is active on it.
        QPainter painter(&atlas);
        painter.fillRect(QRect(16, 0, 16, 16), Qt::yellow);
    }
    auto window = showWindow(100, 60);
    window->onSync = [&](RhiRenderContext& ctx) {
        if (!prepare(sink, ctx))
            return;
        // The texture has to exist first, because rectangles added without one are dropped.
        sink.createTexture(atlas, ctx, false, false);
        sink.addTexturedRect(QRect(10, 10, 20, 20), QRect(0, 0, 16, 16));
        // The 16 x 16 yellow half is stretched to 30 x 30, covering x 60 to 90 and y 20 to 50. The
        // probe at x = 45 lies between the two images.
        sink.addTexturedRect(QRect(60, 20, 30, 30), QRect(16, 0, 16, 16));
        sink.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "atlas");
    EXPECT_TRUE(near(image.pixelColor(20, 20), Qt::blue));
    EXPECT_TRUE(near(image.pixelColor(75, 35), Qt::yellow));
    EXPECT_TRUE(near(image.pixelColor(45, 35), background()));
}

namespace {
// A sink whose fragment shader is missing from the bank.
class MissingShaderSink : public LineSinkRhi {
public:
    MissingShaderSink()
        : LineSinkRhi(0)
    {
    }

protected:
    QRhiGraphicsPipeline* makePipeline(QRhi* r, QRhiRenderTarget* renderTarget) override
    {
        QRhiVertexInputLayout layout;
        // The stride is the size of one record and advances per instance, so each rectangle reads
        // one record.
        layout.setBindings({ QRhiVertexInputBinding(sizeof(LineSinkRecord), QRhiVertexInputBinding::PerInstance) });
        layout.setAttributes({ QRhiVertexInputAttribute(0, 0, QRhiVertexInputAttribute::Float4, 0) });
        return RhiResources::newPipeline(r, renderTarget, shaderFromCache(45), shaderFromCache(1), layout,
            shaderBindings, RhiResources::opaque());
    }
};
}

TEST(SinksRender, MissingShaderShowsTheGraphicsErrorOverlay)
{
    MissingShaderSink sink;
    LineSinkRhi later(0);
    bool laterSynced = false;
    auto window = showWindow(320, 120);
    window->onSync = [&](RhiRenderContext& ctx) {
        // The flag is tested before prepare(), so the sync in which the failure happens does not
        // count. Only a further sync would set laterSynced.
        if (RhiGraphicsFailure::isFailed())
            laterSynced = true;
        prepare(sink, ctx);
    };
    // This grab only drives the frame that fails; its image is not needed.
    window->grab();
    EXPECT_TRUE(RhiGraphicsFailure::isFailed());
    EXPECT_FALSE(sink.isInitialized());
    // As the graph window does when it sees the flag.
    window->root()->setProperty("initErrorVisible", true);
    const QImage image = window->grab();
    saveGrab(image, "init-error");
    EXPECT_FALSE(laterSynced) << "no frame is synchronised after the failure";
    // The text is recognised by its brightness alone: more than 200 of the 38400 pixels must be
    // nearly white.
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            textPixels += image.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    EXPECT_GT(textPixels, 200) << "\"Graphics initialization failed.\" in white";
}
