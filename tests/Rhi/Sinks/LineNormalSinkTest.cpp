// Records, uniforms and buffer sets of the line sinks with normals.
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/LineNormalSinkContinuous.h"
#include "Rhi/Sinks/LineNormalSinkWithBreaks.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Support/NullRhi.h"

#include <gtest/gtest.h>

TEST(LineNormalSink, ContinuousRecordsLinkNeighbours)
{
    LineNormalSinkContinuous sink(false, false);
    sink.onResize(100, 100, 1.0);
    {
        BufferSetScope<QVector3D> scope(sink);
        sink.appendSample(1);
    }
    ASSERT_EQ(sink.sets()[0].vertices.size(), 1u);
    EXPECT_EQ(sink.sets()[0].vertices[0], QVector3D(1, 1, 1));
    // After clear the next scope fills set 0 again, which is why index 0 is read for both batches.
    sink.clear();
    {
        BufferSetScope<QVector3D> scope(sink);
        sink.appendSample(1);
        sink.appendSample(2);
        sink.appendSample(3);
    }
    const auto& v = sink.sets()[0].vertices;
    // Each record holds the sample itself, its predecessor and its successor. At the ends the
    // missing neighbour is replaced by the sample, so a lone sample 1 becomes (1, 1, 1).
    EXPECT_EQ(v[0], QVector3D(1, 1, 2));
    EXPECT_EQ(v[1], QVector3D(2, 1, 3));
    EXPECT_EQ(v[2], QVector3D(3, 2, 3));
}

TEST(LineNormalSink, PolylinesStartAndEndWithCaps)
{
    LineNormalSinkWithBreaks sink(false, false);
    sink.onResize(100, 100, 1.0);
    BufferSetScope<LineNormalSinkInstanceData> scope(sink);
    sink.appendPoint(0, 0);
    sink.appendPoint(10, 0);
    sink.endLine();
    sink.appendPoint(5, 5);
    sink.endLine();
    const auto& v = sink.sets()[0].vertices;
    // endLine appends a closing cap to the points given: two points make three records and one
    // point makes two, five in all.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].cap, 1.0f);
    EXPECT_FLOAT_EQ(v[0].previous[0], 1.0f) << "a tenth towards the neighbour";
    EXPECT_FLOAT_EQ(v[0].next[0], 10.0f);
    EXPECT_EQ(v[1].cap, 0.0f);
    EXPECT_FLOAT_EQ(v[1].previous[0], 0.0f);
    EXPECT_EQ(v[2].cap, 1.0f);
    // Mirrors the opening cap: 10 less a tenth of the distance back to the neighbour at 0 is 9,
    // and next holds that neighbour.
    EXPECT_FLOAT_EQ(v[2].previous[0], 9.0f);
    EXPECT_FLOAT_EQ(v[2].next[0], 0.0f);
    // The second polyline starts with a cap and never links to the first.
    EXPECT_EQ(v[3].cap, 1.0f);
    // The opening cap has no following point to lean towards here, so previous stays at the
    // point's own 5.
    EXPECT_FLOAT_EQ(v[3].previous[0], 5.0f);
    // Its closing cap is built from the previous record of the batch.
    EXPECT_EQ(v[4].cap, 1.0f);
    EXPECT_FLOAT_EQ(v[4].point[0], 5.0f);
    EXPECT_FLOAT_EQ(v[4].next[0], 10.0f);
}

TEST(LineNormalSink, LineWidthTableUsesTheLowerRowAtItsBounds)
{
    struct Case {
        float width;
        float k;
        float inner;
    };
    // Widths 2 and 4 lie on the bounds and take the same row as 1 and 3; a strict comparison in
    // the lookup would move them to the next row.
    for (const Case& c : { Case { 1, 2.25f, 0.05f }, Case { 2, 2.25f, 0.05f }, Case { 3, 1.6f, 0.4f },
             Case { 4, 1.6f, 0.4f }, Case { 6, 1.35f, 0.6f }, Case { 8, 1.2f, 0.7f } }) {
        LineNormalSinkContinuous sink(false, false);
        sink.onResize(100, 50, 1.0);
        BufferSetScope<QVector3D> scope(sink);
        sink.setLineWidth(c.width);
        const auto& set = sink.sets()[0];
        // One pixel is 2 / 100 = 0.02 wide and 2 / 50 = 0.04 high in device coordinates. Width 3
        // gives 1.6 * 1.5 * 0.02 = 0.048 across and 0.096 down.
        EXPECT_FLOAT_EQ(set.vertexUniforms.halfWidthX, c.k * c.width * 0.5f * 0.02f) << c.width;
        EXPECT_FLOAT_EQ(set.vertexUniforms.halfWidthY, c.k * c.width * 0.5f * 0.04f) << c.width;
        EXPECT_FLOAT_EQ(set.fragmentUniforms.antialiasInner, c.inner) << c.width;
        EXPECT_FLOAT_EQ(set.fragmentUniforms.antialiasOuter, 1.0f);
        // Height divided by width, 50 / 100.
        EXPECT_FLOAT_EQ(set.vertexUniforms.aspect, 0.5f);
    }
}

TEST(LineNormalSink, RowWithoutColourTextureChangesNothing)
{
    LineNormalSinkContinuous plain(false, false);
    plain.onResize(100, 100, 1.0);
    BufferSetScope<QVector3D> scope(plain);
    plain.setNumRows(4);
    plain.setRowForActiveBufferSet(1);
    EXPECT_EQ(plain.sets()[0].fragmentUniforms.rowCoordinate, 0.0f);

    LineNormalSinkContinuous textured(true, false);
    textured.onResize(100, 100, 1.0);
    BufferSetScope<QVector3D> texturedScope(textured);
    textured.setNumRows(4);
    textured.setRowForActiveBufferSet(1);
    // The centre of row 1 out of 4: (1 + 0.5) / 4. Sampling at the centre keeps filtering from
    // mixing in the neighbouring rows.
    EXPECT_FLOAT_EQ(textured.sets()[0].fragmentUniforms.rowCoordinate, 0.375f);
}

TEST(LineNormalSink, ScopesReuseBufferSetsAndCopySetZero)
{
    RhiTest::NullRhi null;
    LineNormalSinkContinuous sink(false, false);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);
    QMatrix4x4 matrix;
    matrix.scale(0.5f);
    for (int batch = 0; batch < 5; ++batch) {
        BufferSetScope<QVector3D> scope(sink);
        // Only the first batch sets a colour and a matrix, so any such value in sets 1 to 4 must
        // have been copied when their scopes opened them.
        if (batch == 0) {
            sink.setUniformColor(0xFF336699u);
            sink.setMVPMatrix(matrix);
        }
        sink.appendSample(float(batch));
        sink.appendSample(float(batch));
    }
    EXPECT_FLOAT_EQ(sink.sets()[3].fragmentUniforms.color[2], 0x99 / 255.0f) << "copied from set 0";
    EXPECT_FLOAT_EQ(sink.sets()[4].vertexUniforms.mvp[0], 0.5f);
    // The upload gives each set its vertex buffer, so the pointer taken next can show whether set
    // 4 keeps its own.
    sink.upload(ctx.resourceUpdates);
    QRhiBuffer* set4Buffer = sink.sets()[4].vertexBuffer;

    sink.clear();
    EXPECT_FALSE(sink.hasContent());
    for (int batch = 0; batch < 3; ++batch) {
        BufferSetScope<QVector3D> scope(sink);
        sink.appendSample(1);
    }
    // Three batches reuse the first three of the five sets; the other two lose their vertices but
    // not their buffers.
    EXPECT_EQ(sink.sets().size(), 5u);
    EXPECT_TRUE(sink.sets()[4].vertices.empty());
    EXPECT_EQ(sink.sets()[4].vertexBuffer, set4Buffer) << "kept for a later frame";
    {
        BufferSetScope<QVector3D> empty(sink);
    }
    // A scope without samples still takes a set, so the count goes from 3 to 4.
    EXPECT_EQ(sink.usedSets(), 4);

    sink.releaseGraphicsResources();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    // The samples outlive the release of the graphics resources, and the new buffer is sized from
    // them: one record of three floats is 12 bytes, with nothing left of the earlier, larger
    // capacity.
    EXPECT_EQ(sink.sets()[0].vertexBufferCapacity, 12u) << "one record, exactly its size";
    // A newly created uniform buffer has no contents yet, so the values must be marked for upload
    // again.
    EXPECT_TRUE(sink.sets()[0].uniformsDirty);
    ctx.resourceUpdates->release();
}

TEST(LineNormalSink, SameTextureKeepsBindingsAndANewOneRebuildsThem)
{
    RhiTest::NullRhi null;
    LineNormalSinkContinuous sink(true, false);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    EXPECT_EQ(sink.bindingCount(), 1);
    QRhiTexture* placeholder = sink.colorTexture();
    ASSERT_NE(placeholder, nullptr);
    // Setting the texture already in use must not drop the binding made at initialisation.
    sink.setTexture(placeholder);
    EXPECT_EQ(sink.bindingCount(), 1);
    std::unique_ptr<QRhiTexture> texture(null.rhi()->newTexture(QRhiTexture::RGBA8, QSize(4, 4)));
    texture->create();
    sink.setTexture(texture.get());
    // The old binding refers to the previous texture and is dropped at once, so the count is 0
    // until bindings are built again.
    EXPECT_EQ(sink.bindingCount(), 0);
    // The test owns the texture, which is destroyed before the sink, so the sink gives up its
    // resources while the texture still exists.
    sink.releaseGraphicsResources();
    ctx.resourceUpdates->release();
}

TEST(LineNormalSink, FailedVertexBufferLeavesTheSinkUninitialised)
{
    RhiTest::NullRhi null;
    LineNormalSinkWithBreaks sink(false, false);
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);
    // Armed after initialisation has succeeded, so the failure falls on the vertex buffer of the
    // batch below.
    RhiResources::failNextBufferCreations(1);
    {
        BufferSetScope<LineNormalSinkInstanceData> scope(sink);
        sink.appendPoint(0, 0);
        sink.appendPoint(1, 1);
    }
    // No upload or ensureBuffers call comes in between: the buffer is created, and its failure
    // noticed, by the time the scope has closed.
    EXPECT_FALSE(sink.isInitialized());
    EXPECT_EQ(sink.sets()[0].vertexBuffer, nullptr);
    ctx.resourceUpdates->release();
}
