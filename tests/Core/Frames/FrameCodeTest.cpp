/*
 * Checks the stamping of a 20-bit number into an image as a row of black and white squares, and
 * the reading of it back. The tests stamp grey images, then read the number or look at single
 * squares. They fix the layout, the smallest image size, the contrast needed between the two
 * reference squares and the weighting of colours. The last ones stamp through a transformed
 * painter and read from a compressed picture.
 */
#include "Core/Frames/FrameCode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace {

QImage grayImage(int width, int height, int level = 128)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(level, level, level));
    return image;
}

// Compares all 256 pixels of a 16 by 16 square exactly, so a stray edge or a softened border
// counts as a difference.
bool cellIs(const QImage& image, int column, int row, QRgb colour)
{
    for (int y = 16 * row; y < 16 * row + 16; ++y)
        for (int x = 16 * column; x < 16 * column + 16; ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

TEST(FrameCode, StampedValuesReadBack)
{
    // Only the low 20 bits are stamped: 0x1ABCDE reads back as 0xABCDE.
    const struct {
        uint32_t value;
        int32_t expected;
    } cases[] = {
        { 0, 0 },
        { 1, 1 },
        { 0x80000, 0x80000 },
        { 0x12345, 0x12345 },
        { 0xFFFFF, 0xFFFFF },
        { 0x1ABCDE, 0xABCDE },
        { 0xFFFFFFFF, 0xFFFFF },
    };
    for (const auto& c : cases) {
        // The height of 48 gives three rows of 16: one for the low bits, one for the bits above
        // them and one left unstamped.
        QImage image = grayImage(640, 48);
        stampFrameCodeOnImage(image, c.value, 0);
        stampFrameCodeOnImage(image, c.value >> 20, 1);
        EXPECT_EQ(readFrameCode(image, 0), c.expected) << std::hex << c.value;
        EXPECT_EQ(readFrameCode(image, 1), static_cast<int32_t>((c.value >> 20) & 0xFFFFF)) << c.value;
        // In plain grey the two reference squares are equally bright, so there is nothing to tell
        // black from white by, and -1 is returned.
        EXPECT_EQ(readFrameCode(image, 2), -1) << "unstamped grey row";
    }
}

// Fixes the layout: a white and a black reference square, then 20 squares for the bits with the
// highest first. That makes 22 squares of 16 pixels, or 352 in width.
TEST(FrameCode, AllOnesPaintsWhiteBlackAndTwentyWhite)
{
    QImage image = grayImage(352, 16);
    stampFrameCodeOnImage(image, 0xFFFFF, 0);
    EXPECT_TRUE(cellIs(image, 0, 0, qRgb(255, 255, 255)));
    EXPECT_TRUE(cellIs(image, 1, 0, qRgb(0, 0, 0)));
    for (int cell = 2; cell < 22; ++cell)
        EXPECT_TRUE(cellIs(image, cell, 0, qRgb(255, 255, 255))) << cell;

    // Stamped over the old number without clearing: zero bits must be painted black, or the white
    // left there would be read as ones.
    stampFrameCodeOnImage(image, 0x80001, 0);
    EXPECT_TRUE(cellIs(image, 2, 0, qRgb(255, 255, 255)));
    EXPECT_TRUE(cellIs(image, 3, 0, qRgb(0, 0, 0)));
    EXPECT_TRUE(cellIs(image, 21, 0, qRgb(255, 255, 255)));
}

TEST(FrameCode, TooSmallImagesAreLeftAloneAndReadAsMinusOne)
{
    // One pixel too narrow, one too low, one too low for the second row, which ends at 32, and an
    // image without any pixels.
    const struct {
        int width, height, row;
    } cases[] = { { 351, 16, 0 }, { 352, 15, 0 }, { 352, 31, 1 }, { 0, 0, 0 } };
    for (const auto& c : cases) {
        QImage image = c.width > 0 ? grayImage(c.width, c.height) : QImage();
        const QImage before = image;
        stampFrameCodeOnImage(image, 0x12345, c.row);
        EXPECT_EQ(image, before) << c.width << "x" << c.height;
        EXPECT_EQ(readFrameCode(image, c.row), -1) << c.width << "x" << c.height;
    }
}

TEST(FrameCode, ReferencesTooCloseGiveNoNumber)
{
    // The white reference is 255, so a black level of 215 leaves a difference of 40, which can
    // still be read, while 216 leaves 39, which can't.
    const struct {
        int blackLevel;
        bool readable;
    } cases[] = { { 0, true }, { 200, true }, { 215, true }, { 216, false }, { 255, false } };
    for (const auto& c : cases) {
        QImage image = grayImage(352, 16);
        stampFrameCodeOnImage(image, 0x0F0F0, 0);
        {
            QPainter painter(&image);
            // Paints over the second square only, the black reference. The squares of the bits
            // stay pure black and white.
            painter.fillRect(16, 0, 16, 16, QColor(c.blackLevel, c.blackLevel, c.blackLevel));
        }
        EXPECT_EQ(readFrameCode(image, 0), c.readable ? 0x0F0F0 : -1) << c.blackLevel;
    }
}

TEST(FrameCode, CellBrightnessUsesTheWeightedGreyOfTheCentre)
{
    QImage image = grayImage(352, 16, 0);
    {
        QPainter painter(&image);
        // Covers just the middle 9 by 9 pixels of the square in column 3 and leaves its border
        // black. If the border counted, the mean would fall below 43.
        painter.fillRect(16 * 3 + 4, 4, 9, 9, QColor(32, 64, 0));
    }
    // (11 x 32 + 16 x 64 + 5 x 0) / 32 = 43; the border of the square is not counted.
    EXPECT_DOUBLE_EQ(frameCodeCellBrightness(image, 3, 0), 43.0);
    // One white pixel among the 81 shifts the mean, which shows that each pixel of the middle
    // counts alike and that the result isn't rounded.
    image.setPixel(16 * 3 + 8, 8, qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(frameCodeCellBrightness(image, 3, 0), (80 * 43 + 255) / 81.0);
}

TEST(FrameCode, TransformedPainterStillStampsDevicePixels)
{
    QImage image = grayImage(400, 40);
    QPainter painter(&image);
    painter.translate(30, 7);
    painter.scale(2, 3);
    const QTransform before = painter.transform();
    // The stamp has to ignore the shift and scale set above, or it would land away from the corner
    // where it is read, and must leave them set for further painting.
    stampFrameCode(painter, 0x5A5A5, 0);
    EXPECT_EQ(painter.transform(), before);
    // Painting has to be finished before the image is read.
    painter.end();
    EXPECT_EQ(readFrameCode(image, 0), 0x5A5A5);
    EXPECT_TRUE(cellIs(image, 0, 0, qRgb(255, 255, 255)));
}

TEST(FrameCode, SurvivesLossyCompression)
{
    QImage image = grayImage(640, 360);
    stampFrameCodeOnImage(image, 0x9C3A1, 0);
    stampFrameCodeOnImage(image, 0x2, 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Only the JPEG plugin is loaded: listing the supported formats would load every image plugin.
    if (!image.save(&buffer, "JPG", 30))
        GTEST_SKIP() << "no JPEG support";
    const QImage decoded = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(readFrameCode(decoded, 0), 0x9C3A1);
    EXPECT_EQ(readFrameCode(decoded, 1), 0x2);
}
