// Particles, polygon fills and wave columns: meshes, gradients, uniforms.
#include "Rhi/Sinks/MonochromePolygonSinkRhi.h"
#include "Rhi/Sinks/ParticleSinkRhi.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Sinks/TexturedPolygonSinkRhi.h"
#include "Rhi/Sinks/WaveViewAggregateSink.h"
#include "Support/NullRhi.h"

#include <gtest/gtest.h>

// Vertex 0 is the centre and 1 to 13 run around the rim in steps of 30 degrees. Vertex 4 is three
// steps on from vertex 1, a quarter turn, and 13 repeats 1 so that the last triangle closes the
// disc.
TEST(ParticleSink, DiscMeshClosesOnItself)
{
    const auto mesh = ParticleSinkRhi::discMesh();
    EXPECT_EQ(mesh[0], QVector2D(0, 0));
    EXPECT_NEAR(mesh[13].x(), mesh[1].x(), 1e-5);
    EXPECT_NEAR(mesh[13].y(), mesh[1].y(), 1e-5);
    EXPECT_NEAR(mesh[4].x(), 0.0f, 1e-5);
    EXPECT_NEAR(mesh[4].y(), 1.0f, 1e-5);
}

TEST(ParticleSink, ColourIsOpaqueAndResizeKeepsHalfSizes)
{
    ParticleSinkRhi sink;
    sink.onResize(100, 100, 1.0);
    sink.appendBufferSet();
    sink.beginBufferSet();
    // The alpha byte is zero on purpose: the uniform must still come out with alpha 1.
    sink.setColor(0x00FF8000u);
    sink.setPointSize(10);
    const auto& set = sink.sets()[0];
    EXPECT_FLOAT_EQ(set.fragmentUniforms.color[0], 1.0f);
    EXPECT_FLOAT_EQ(set.fragmentUniforms.color[3], 1.0f);
    // Half of 10 pixels is 5, and one pixel of a 100 pixel viewport is 2 / 100 in device
    // coordinates, which gives 0.1.
    EXPECT_FLOAT_EQ(set.vertexUniforms.halfSizeX, 0.1f);
    // A batch keeps the half size worked out when its point size was set; recomputing it for 200
    // pixels would give 0.05.
    sink.onResize(200, 200, 1.0);
    EXPECT_FLOAT_EQ(set.vertexUniforms.halfSizeX, 0.1f);
}

TEST(ParticleSink, EmptyBatchesAreSkipped)
{
    RhiTest::NullRhi null;
    ParticleSinkRhi sink;
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    // Twelve triangles of three indices each, one for each rim segment.
    EXPECT_EQ(sink.indexCount(), 36u);
    sink.clear();
    // A batch is opened but gets no particle, so ensureBuffers must not create a vertex buffer for
    // it.
    sink.beginBufferSet();
    sink.ensureBuffers();
    EXPECT_FALSE(sink.hasContent());
    EXPECT_EQ(sink.sets()[0].vertexBuffer, nullptr);
    // The batch is not submitted, so it has to be handed back to the QRhi's limited pool.
    ctx.resourceUpdates->release();
}

TEST(TexturedPolygonSink, ThresholdMovesTheGradientStart)
{
    std::vector<uint32_t> colors(4096);
    for (uint32_t i = 0; i < colors.size(); ++i)
        colors[i] = 0xFF000000u | i; // blue and green bytes carry the index
    // Puts the index back together from the green and blue bytes of an RGBA pixel: index 300 is
    // stored as green 1 and blue 44, and 1 * 256 + 44 is 300 again.
    auto indexAt = [](const QImage& image, int x) {
        const uchar* p = image.constScanLine(0) + 4 * x;
        return int(p[1]) << 8 | int(p[2]);
    };
    struct Case {
        float threshold;
        int pixel;
        int index;
    };
    // At 0 each pixel shows the colour of its own index. At 0.5 pixel 2047 still has colour 0 and
    // the ramp reaches 4095 at the end. At 1 even the last pixel keeps colour 0, while at 2 pixel
    // 10 already shows the last colour.
    for (const Case& c : { Case { 0.0f, 100, 100 }, Case { 0.5f, 2047, 0 }, Case { 0.5f, 4095, 4095 },
             Case { 1.0f, 4095, 0 }, Case { 2.0f, 10, 4095 } }) {
        TexturedPolygonSinkRhi sink(false, false);
        sink.setThreshold(nullptr, c.threshold);
        sink.setGradientColors(colors, nullptr);
        EXPECT_EQ(indexAt(sink.gradientImage(), c.pixel), c.index) << c.threshold << " " << c.pixel;
        EXPECT_EQ(sink.gradientImage().constScanLine(0)[4 * c.pixel + 3], 255) << "opaque without blend";
    }
}

TEST(TexturedPolygonSink, SameThresholdRebuildsNothingAndBlendRampsAlpha)
{
    TexturedPolygonSinkRhi sink(true, false);
    sink.setGradientColors(std::vector<uint32_t>(4096, 0xFFFFFFFFu), nullptr);
    // Taken after the colours have built the image, so that only a rebuild caused by the repeated
    // threshold would be counted.
    const int rebuilds = sink.imageRebuilds();
    sink.setThreshold(nullptr, 0.0f);
    EXPECT_EQ(sink.imageRebuilds(), rebuilds);
    // The input colours are all opaque, so the rise from 0 to 255 comes from the blend mode alone.
    EXPECT_EQ(sink.gradientImage().constScanLine(0)[3], 0);
    EXPECT_EQ(sink.gradientImage().constScanLine(0)[4 * 4095 + 3], 255);
}

TEST(PolygonSinks, StyleMatching)
{
    MonochromePolygonSinkRhi mono(12, false);
    TexturedPolygonSinkRhi blended(true, false);
    EXPECT_TRUE(mono.matchesStyle(true, true));
    EXPECT_FALSE(mono.matchesStyle(false, false));
    EXPECT_TRUE(blended.matchesStyle(false, true));
    EXPECT_FALSE(blended.matchesStyle(false, false));
    EXPECT_FALSE(blended.matchesStyle(true, true));
}

TEST(PolygonSinks, FailedUniformBufferFailsInitialisation)
{
    RhiTest::NullRhi null;
    MonochromePolygonSinkRhi sink(12, true);
    // Armed just before initialize, so that the failure falls on a buffer created there.
    RhiResources::failNextBufferCreations(1);
    EXPECT_FALSE(sink.initialize(null.rhi(), null.target()));
}

TEST(WaveAggregateSink, ColoursAloneUploadTheBlockOnly)
{
    RhiTest::NullRhi null;
    WaveViewAggregateSink sink(false);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);
    sink.upload(ctx.resourceUpdates);
    EXPECT_FLOAT_EQ(sink.uniforms().columnOrigin, -1.0f) << "no columns, placement unchanged";
    sink.setColumnPlacement(-0.5f, 0.25f);
    for (int i = 0; i < 4; ++i)
        sink.addColumn(0.5f, -0.5f, 0.2f, 0.0f);
    sink.upload(ctx.resourceUpdates);
    EXPECT_FLOAT_EQ(sink.uniforms().columnOrigin, -0.5f);
    EXPECT_EQ(sink.instances(), 4);
    const float colors[4][4] = {};
    sink.setColors(colors);
    // New colours mark only the uniform block; the four columns uploaded before stay valid and
    // need no second transfer.
    sink.ensureBuffers();
    EXPECT_TRUE(sink.areUniformsDirty());
    EXPECT_FALSE(sink.areVerticesDirty());
    sink.clear();
    sink.addColumn(0.5f, -0.5f, 0.2f, 0.0f);
    sink.upload(ctx.resourceUpdates);
    EXPECT_EQ(sink.instances(), 1);
    // Four columns of four floats take 4 * 16 = 64 bytes. The single column now needs 16, and the
    // larger buffer stays.
    EXPECT_EQ(sink.capacityBytes(), 64u) << "the buffer is reused";
    ctx.resourceUpdates->release();
}
