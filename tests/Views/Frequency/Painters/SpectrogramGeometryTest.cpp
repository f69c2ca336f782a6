/*
 * Checks the CPU side of drawing a spectrogram held in a ring of rows, with no window or GPU. The
 * mesh tests call buildAxis, which turns a bin layout into points pairing a texture coordinate u
 * with a clip-space height y, and then buildStrip, which derives vertices and indices from those
 * points. The strip tests set the ring and highlight fields, call rebuild, and compare the
 * resulting row ranges and per-instance floats.
 */
#include "Views/Frequency/Painters/SpectrogramMesh.h"
#include "Views/Frequency/Painters/SpectrogramStrips.h"

#include <gtest/gtest.h>

namespace {
SpectrogramStrips strips(int ringSize, int ringStart, FrameRange highlighted, int visible)
{
    SpectrogramStrips s;
    s.ringSize = ringSize;
    s.ringStart = ringStart;
    s.highlighted = highlighted;
    s.visible = FrameRange(0, visible);
    s.rebuild();
    return s;
}
}

TEST(SpectrogramMesh, LinearAxisCoversTheViewWhenBinsEqualItsHeight)
{
    SpectrogramMesh mesh;
    mesh.buildAxis({}, 0, { 0, 0 }, 256, 256);
    ASSERT_EQ(mesh.axisPoints().size(), 2u);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[0].u, 0.0f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[0].y, -1.0f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[1].u, 1.0f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[1].y, 1.0f);

    // The fraction of the bin count is dropped: 100 of 200 rows gives -1 + 2 * 100 / 200 = 0,
    // while 100.7 would end slightly above it.
    mesh.buildAxis({}, 0, { 0, 0 }, 100.7, 200);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[1].y, 0.0f) << "100 of 200 rows: the lower half";
}

TEST(SpectrogramMesh, ListedBinsAndLinearTail)
{
    SpectrogramMesh mesh;
    // A listed bin takes u from its texel centre and y from its position: bin 1 gives 1.5 / 3 and
    // -1 + 2 * 10 / 100 = -0.8.
    mesh.buildAxis({ 0.0f, 10.0f, 30.0f }, -1, { 0, 0 }, 3, 100);
    ASSERT_EQ(mesh.axisPoints().size(), 3u);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[1].u, 1.5f / 3.0f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[1].y, -0.8f);

    // The split adds two tail points after the three listed ones. The tail begins at bin 1 of 10,
    // height 10, and ends 40 higher at 50 of 100, so y is 0.
    mesh.buildAxis({ 0.0f, 10.0f, 30.0f }, 1, { 1, 40 }, 10, 100);
    ASSERT_EQ(mesh.axisPoints().size(), 5u);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[3].u, 0.1f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[3].y, -0.8f) << "the tail starts at listed bin 1";
    EXPECT_FLOAT_EQ(mesh.axisPoints()[4].u, 1.0f);
    EXPECT_FLOAT_EQ(mesh.axisPoints()[4].y, 0.0f);

    mesh.buildAxis({ 0.0f, 10.0f }, 2, { 1, 40 }, 10, 100);
    EXPECT_EQ(mesh.axisPoints().size(), 2u) << "a split past the listed bins adds no tail";
}

TEST(SpectrogramMesh, StripDoublesPointsAndJoinsNeighbours)
{
    SpectrogramMesh mesh;
    mesh.buildStrip();
    EXPECT_TRUE(mesh.vertices().empty());

    mesh.buildAxis({ 5.0f }, -1, { 0, 0 }, 1, 10);
    mesh.buildStrip();
    EXPECT_EQ(mesh.vertices().size(), 2u);
    EXPECT_TRUE(mesh.indices().empty()) << "one point makes no quad";

    mesh.buildAxis({}, 0, { 0, 0 }, 10, 10);
    mesh.buildStrip();
    ASSERT_EQ(mesh.vertices().size(), 4u);
    // Each axis point yields two vertices at one height, so 0 and 1 belong to the first point, 2
    // and 3 to the second; both triangles share the diagonal 0-3.
    EXPECT_EQ(mesh.indices(), (std::vector<uint16_t> { 0, 3, 1, 0, 2, 3 }));
    EXPECT_FLOAT_EQ(mesh.vertices()[2].y, mesh.vertices()[3].y);
}

TEST(SpectrogramStrips, CasesOfRingAndHighlight)
{
    struct Case {
        const char* name;
        int ringSize, ringStart;
        FrameRange highlighted;
        int visible;
        std::vector<SpectrogramStrips::Strip> expected;
    };
    // Expected strips read first row, end row, first column, highlight, with the highlighted part
    // ahead of the left and right remainders. In the wrapping highlight case, column 50 falls on
    // row 60 + 50 - 100 = 10, so its strip needs no split.
    const std::vector<Case> cases = {
        { "no highlight: one strip", 100, 0, FrameRange(), 100, { { 0, 100, 0, false } } },
        { "wraps at the ring end", 100, 30, FrameRange(), 100, { { 30, 100, 0, false }, { 0, 30, 70, false } } },
        { "inside, left, right", 100, 0, FrameRange(20, 40), 100,
            { { 20, 40, 20, true }, { 0, 20, 0, false }, { 40, 100, 40, false } } },
        { "highlight clipped to the view", 100, 0, FrameRange(-5, 10), 100,
            { { 0, 10, 0, true }, { 10, 100, 10, false } } },
        { "a part past the ring end wraps whole", 100, 60, FrameRange(0, 50), 100,
            { { 60, 100, 0, true }, { 0, 10, 40, true }, { 10, 60, 50, false } } },
        { "no visible columns", 100, 0, FrameRange(0, 10), 0, {} },
    };
    for (const Case& c : cases) {
        const SpectrogramStrips s = strips(c.ringSize, c.ringStart, c.highlighted, c.visible);
        // Stops the test on a wrong count, since the loop below indexes the strips by the expected
        // size.
        ASSERT_EQ(s.stripCount(), int(c.expected.size())) << c.name;
        EXPECT_EQ(s.instances().size(), c.expected.size() * 5) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const auto& got = s.strips()[i];
            const auto& want = c.expected[i];
            EXPECT_EQ(got.firstRow, want.firstRow) << c.name << " strip " << i;
            EXPECT_EQ(got.endRow, want.endRow) << c.name << " strip " << i;
            EXPECT_EQ(got.firstColumn, want.firstColumn) << c.name << " strip " << i;
            EXPECT_EQ(got.highlight, want.highlight) << c.name << " strip " << i;
        }
    }
}

TEST(SpectrogramStrips, InstanceFloats)
{
    const SpectrogramStrips s = strips(100, 30, FrameRange(), 100);
    const std::vector<float>& f = s.instances();
    ASSERT_EQ(f.size(), 10u);
    EXPECT_FLOAT_EQ(f[0], 0.3f);
    EXPECT_FLOAT_EQ(f[1], 1.0f);
    EXPECT_FLOAT_EQ(f[2], 1.0f);
    // Columns run from 1 down to -1, so the second strip's start at column 70 of 100 gives -0.4.
    // The first strip ends on that same value, leaving no gap at the seam.
    EXPECT_FLOAT_EQ(f[3], 1.0f - 2.0f * 70 / 100);
    EXPECT_FLOAT_EQ(f[4], 0.0f);
    EXPECT_FLOAT_EQ(f[5], 0.0f);
    EXPECT_FLOAT_EQ(f[6], 0.3f);
    EXPECT_FLOAT_EQ(f[7], 1.0f - 2.0f * 70 / 100);
    EXPECT_FLOAT_EQ(f[8], -1.0f);
}
