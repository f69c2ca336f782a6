/*
 * Paints the handle glyphs into small images and checks single pixels, ink counts and the state of
 * the painter. The triangles go into one cell of a larger atlas, which shows whether a glyph stays
 * where its rectangle puts it. The sign boxes and ellipses are checked at points chosen to lie on
 * the sign, on the fill or in the clear part. The remaining tests compare measures, state indices
 * and colours directly.
 */
#include "Markers/Ui/HandleGlyphs.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kCell = 20;
const QRgb kInk = qRgb(200, 0, 0);

// A transparent atlas of 4 by 4 cells with one glyph painted into the cell at (column, row).
QImage paintCell(const std::function<void(QPainter&, const QRectF&)>& draw, int column, int row)
{
    QImage atlas(4 * kCell, 4 * kCell, QImage::Format_ARGB32);
    atlas.fill(Qt::transparent);
    QPainter painter(&atlas);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kInk));
    draw(painter, QRectF(column * kCell, row * kCell, kCell, kCell));
    // Painting has to be finished before the image is handed to the caller.
    painter.end();
    return atlas;
}

bool inked(const QImage& atlas, int x, int y)
{
    // The comparison is exact and includes full opacity, so a blended pixel at a smooth edge does
    // not count as ink.
    return atlas.pixel(x, y) == kInk;
}

int inkedIn(const QImage& atlas, const QRect& cell)
{
    int count = 0;
    // QRect::bottom and right name the last row and column inside the rectangle, hence the
    // inclusive bounds.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            count += atlas.pixel(x, y) == kInk;
    return count;
}

struct TriangleCase {
    const char* name;
    // A plain function pointer is enough, as the four triangle functions share one signature and
    // take the colour from the painter.
    void (*draw)(QPainter&, const QRectF&);
    QPoint inside; // relative to the cell
    QPoint outside; // a corner the apex side leaves free
};

class TriangleGlyphs : public ::testing::TestWithParam<TriangleCase> { };

TEST_P(TriangleGlyphs, PaintInsideTheirOwnCellOnEveryRow)
{
    const TriangleCase& c = GetParam();
    // Going through the rows at a fixed column changes just the vertical offset, so a glyph that
    // mishandles its y position fails on the later rows.
    for (int row = 0; row < 4; ++row) {
        const QImage atlas = paintCell(c.draw, 1, row);
        const QRect cell(kCell, row * kCell, kCell, kCell);
        EXPECT_TRUE(inked(atlas, cell.x() + c.inside.x(), cell.y() + c.inside.y()))
            << c.name << " row " << row;
        EXPECT_FALSE(inked(atlas, cell.x() + c.outside.x(), cell.y() + c.outside.y()))
            << c.name << " row " << row;
        // Nearly all ink lies in the glyph's own cell (the margin lets it spill by a pixel).
        const int total = inkedIn(atlas, atlas.rect());
        EXPECT_GT(inkedIn(atlas, cell.adjusted(-1, -1, 1, 1)), total * 9 / 10) << c.name << " row " << row;
        // More than a quarter of the cell, 100 of 400 pixels, must be painted, so a mere speck in
        // the right place does not pass.
        EXPECT_GT(total, kCell * kCell / 4) << c.name << " row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, TriangleGlyphs,
    ::testing::Values(TriangleCase { "up", drawTriangleUp, { 10, 15 }, { 1, 2 } },
        TriangleCase { "down", drawTriangleDown, { 10, 4 }, { 1, 17 } },
        TriangleCase { "left", drawTriangleLeft, { 15, 10 }, { 2, 1 } },
        TriangleCase { "right", drawTriangleRight, { 4, 10 }, { 17, 1 } }));

TEST(HandleGlyphs, UpTriangleOffTheFirstRowLeavesTheFirstRowEmpty)
{
    const QImage atlas = paintCell(drawTriangleUp, 0, 2);
    // A glyph that ignored the top of its rectangle would leave ink in this cell.
    EXPECT_EQ(inkedIn(atlas, QRect(0, 0, kCell, kCell)), 0);
    EXPECT_GT(inkedIn(atlas, QRect(0, 2 * kCell, kCell, kCell)), 0);
}

TEST(HandleGlyphs, TriangleMeasuresFollowTheSmallerSide)
{
    // The smaller side of a 20 by 40 cell is 20. The height is that of an equilateral triangle,
    // about 19.05 for a side of 22.
    const TriangleGlyphGeometry g = TriangleGlyphGeometry::forSize(std::min(20.0, 40.0));
    EXPECT_DOUBLE_EQ(g.side, 22.0);
    EXPECT_DOUBLE_EQ(g.radius, 2.5);
    EXPECT_DOUBLE_EQ(g.margin, 1.0);
    EXPECT_NEAR(g.height, 22.0 * std::sqrt(3.0) / 2, 1e-12);
}

TEST(HandleGlyphs, TickWithInvalidColourIsGreenAndSignsUseTheirColours)
{
    const QColor fill(Qt::white);
    struct {
        std::function<void(QPainter&)> draw;
        QPoint onSign;
        // The four boxes take different places in an 80 by 80 image, which also tests their
        // offsets. For the cross and the plus, the sampled point is the centre of the box; for the
        // tick it is a point on the stroke.
        QColor expected;
    } cases[] = {
        { [&](QPainter& p) { drawTickBox(p, fill, QColor(), 0, 0, 40, 40); }, { 17, 27 },
            handleGlyphColor(0) },
        { [&](QPainter& p) { drawTickBox(p, fill, QColor(Qt::blue), 0, 0, 40, 40); }, { 17, 27 },
            QColor(Qt::blue) },
        { [&](QPainter& p) { drawCrossBox(p, fill, 40, 0, 40, 40); }, { 60, 20 }, handleGlyphColor(1) },
        { [&](QPainter& p) { drawPlusBox(p, fill, 0, 40, 40, 40); }, { 20, 60 }, handleGlyphColor(0) },
    };
    for (const auto& c : cases) {
        QImage image(80, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        c.draw(painter);
        painter.end();
        EXPECT_EQ(image.pixelColor(c.onSign), c.expected) << c.onSign.x() << "," << c.onSign.y();
        // The box is filled around the sign.
        const QPoint boxPixel = c.onSign + QPoint(c.onSign.x() % 40 < 20 ? 12 : -12, 0);
        EXPECT_EQ(image.pixelColor(boxPixel), fill);
    }
}

TEST(HandleGlyphs, SignBoxesLeaveThePainterAsTheyFoundIt)
{
    // The image is not filled, since no pixel is read; the test looks at the painter alone.
    QImage image(40, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::yellow);
    drawPlusBox(painter, Qt::white, 0, 0, 40, 40);
    drawHollowEllipse(painter, QRectF(0, 0, 40, 40));
    drawTriangleLeft(painter, QRectF(0, 0, 40, 40));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().color(), QColor(Qt::yellow));
    EXPECT_TRUE(painter.transform().isIdentity());
}

TEST(HandleGlyphs, HollowEllipseKeepsTheInsideClear)
{
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(kInk), 2));
    painter.setBrush(QColor(kInk));
    drawHollowEllipse(painter, QRectF(0, 0, 40, 40));
    painter.end();
    // The brush is set to ink on purpose: the centre stays transparent just if the function draws
    // without it.
    EXPECT_EQ(image.pixel(20, 20), qRgba(0, 0, 0, 0));
    // The pen is two pixels wide, so the top of the outline may fall on either of the first two
    // rows.
    EXPECT_TRUE(inked(image, 20, 0) || inked(image, 20, 1));

    image.fill(Qt::transparent);
    painter.begin(&image);
    // QPainter::begin resets pen and brush, so both have to be set again.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kInk));
    drawInsetEllipse(painter, QRectF(0, 0, 40, 40));
    painter.end();
    EXPECT_TRUE(inked(image, 20, 20));
    EXPECT_FALSE(inked(image, 1, 1));
}

TEST(HandleGlyphs, StateIndicesAndColourTable)
{
    // With c false the index is a itself. With c true it is 3 + a, so a = 1 gives 4, unless b is
    // set as well, which gives 2 for a = 0.
    const struct {
        int a;
        bool b;
        bool c;
        int expected;
    } cases[] = { { 1, false, true, 4 }, { 0, true, true, 2 }, { 0, false, true, 3 }, { 1, false, false, 1 },
        { 0, false, false, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(glyphStateIndex(c.a, c.b, c.c), c.expected) << c.a << c.b << c.c;
    // A pressed handle gives 2 in place of the state passed in; otherwise that state comes back
    // unchanged.
    EXPECT_EQ(glyphStateIndexPressed(1, true), 2);
    EXPECT_EQ(glyphStateIndexPressed(1, false), 1);
    EXPECT_EQ(handleGlyphColor(0), QColor(69, 131, 55));
    EXPECT_EQ(handleGlyphColor(1), QColor(124, 20, 20));
    EXPECT_TRUE(sharedNullImage().isNull());
    // Both calls must give the same object, so a caller may keep the reference instead of copying
    // the image.
    EXPECT_EQ(&sharedNullImage(), &sharedNullImage());
}

} // namespace
