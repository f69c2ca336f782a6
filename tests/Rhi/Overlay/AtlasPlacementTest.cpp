// Where the graph window draws label atlas entries, labels with their
// pointer piece, scaled atlas pieces and handle lines.
#include "Rhi/Overlay/AtlasPlacement.h"

#include <gtest/gtest.h>

namespace {

// Kind 0 labels 20 x 10, kind 1 pointer 6 x 4, kind 2 pointer 4 x 6, kind 3 plain 30 x 12.
QRect entry(int kind, int index)
{
    switch (kind) {
    case 0:
        return QRect(index * 20, 0, 20, 10);
    case 1:
        return QRect(0, 20, 6, 4);
    case 2:
        return QRect(10, 20, 4, 6);
    case 3:
        return QRect(0, 30, 30, 12);
    default:
        return QRect();
    }
}

const QRect kWide(-1000, -1000, 3000, 3000);

} // namespace

TEST(AtlasPlacement, ClippedPiecesCutTheSourceByTheSameAmounts)
{
    const struct {
        QPoint topLeft;
        QRect clip;
        bool drawn;
        QRect dst, src;
    } cases[] = {
        { QPoint(100, 50), kWide, true, QRect(100, 50, 20, 10), QRect(40, 0, 20, 10) },
        { QPoint(100, 50), QRect(110, 0, 100, 55), true, QRect(110, 50, 10, 5), QRect(50, 0, 10, 5) },
        { QPoint(100, 50), QRect(0, 0, 100, 100), false, {}, {} },
        { QPoint(100, 50), QRect(), false, {}, {} },
    };
    for (const auto& c : cases) {
        const auto quad = AtlasPlacement::clipped(c.topLeft, entry(0, 2), c.clip);
        ASSERT_EQ(quad.has_value(), c.drawn) << c.clip.x();
        if (!quad)
            continue;
        EXPECT_EQ(quad->dst, c.dst);
        EXPECT_EQ(quad->src, QRectF(c.src));
    }
}

TEST(AtlasPlacement, LabelsStandBesideOrAboveTheirPointer)
{
    const QPoint anchor(100, 200);
    // Horizontal: pointer at (anchor.x + 3, anchor.y); label after it, centred on the anchor row.
    auto quads = AtlasPlacement::label(anchor, 1, true, false, kWide, entry, 3, 2);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].dst, QRect(103, 200, 6, 4));
    EXPECT_EQ(quads[0].src, QRectF(0, 20, 6, 4));
    EXPECT_EQ(quads[1].dst, QRect(103 + 6 + 2, 200 - 5, 20, 10));
    EXPECT_EQ(quads[1].src, QRectF(20, 0, 20, 10));

    // Vertical: pointer above the anchor, the label above it, centred.
    quads = AtlasPlacement::label(anchor, 0, false, false, kWide, entry, 3, 2);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].dst, QRect(100, 200 - 9, 4, 6));
    EXPECT_EQ(quads[1].dst, QRect(100 - 10, 200 - 9 - 16, 20, 10));

    // Plain: its bottom edge on the anchor.
    quads = AtlasPlacement::label(anchor, 0, true, true, kWide, entry, 3, 2);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].dst, QRect(100, 188, 30, 12));

    // Clipped away whole, or only the label kept.
    EXPECT_TRUE(AtlasPlacement::label(anchor, 0, true, false, QRect(0, 0, 50, 50), entry, 3, 2).empty());
    quads = AtlasPlacement::label(anchor, 1, true, false, QRect(110, 0, 100, 400), entry, 3, 2);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].src, QRectF(20, 0, 20, 10));
}

TEST(AtlasPlacement, ScaledPiecesTakeTheMatchingPartOfTheSource)
{
    // A 20 x 10 atlas rectangle stretched to 80 x 20; the clip keeps the right half.
    const auto quad
        = AtlasPlacement::scaled(QRect(40, 0, 20, 10), QRect(0, 0, 80, 20), QRect(40, 0, 100, 100));
    ASSERT_TRUE(quad.has_value());
    EXPECT_EQ(quad->dst, QRect(40, 0, 40, 20));
    EXPECT_EQ(quad->src, QRectF(50, 0, 10, 10));
    EXPECT_FALSE(AtlasPlacement::scaled(QRect(), QRect(0, 0, 80, 20), kWide).has_value());
    EXPECT_FALSE(AtlasPlacement::scaled(QRect(40, 0, 20, 10), QRect(0, 0, 80, 20), QRect(100, 0, 5, 5)));
}

TEST(AtlasPlacement, HandleLinesRoundHalvesAwayFromZero)
{
    const QRect rect(10, 20, 101, 41);
    const struct {
        bool horizontal, flip;
        float fraction;
        QRect clip;
        bool drawn;
        QRect line;
    } cases[] = {
        // 0.5 x 101 = 50.5 rounds to 51.
        { true, false, 0.5f, kWide, true, QRect(QPoint(61, 20), QPoint(61, 60)) },
        { true, false, 0.5f, QRect(QPoint(0, 30), QPoint(200, 40)), true,
            QRect(QPoint(61, 30), QPoint(61, 40)) },
        { true, false, 0.5f, QRect(QPoint(0, 0), QPoint(60, 100)), false, {} },
        { false, false, 0.25f, kWide, true, QRect(QPoint(10, 30), QPoint(110, 30)) },
        { false, true, 0.25f, kWide, true, QRect(QPoint(10, 51), QPoint(110, 51)) },
        { false, false, 0.25f, QRect(QPoint(200, 0), QPoint(300, 100)), false, {} },
    };
    for (const auto& c : cases) {
        const auto line = AtlasPlacement::handleLine(rect, c.clip, c.horizontal, c.flip, c.fraction);
        ASSERT_EQ(line.has_value(), c.drawn) << c.horizontal << c.flip;
        if (line) {
            EXPECT_EQ(*line, c.line);
        }
    }
}
