/*
 * Stamps a number into an image as black and white squares and reads it back by brightness. Writer
 * and reader share the cell constants and rowFits, so they agree on the layout and on which images
 * are large enough. The reader takes its threshold from the two reference squares of the same row,
 * which lets it cope with changed brightness or contrast.
 */
#include "Core/Frames/FrameCode.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kCell = 16;
constexpr int kBits = 20;
constexpr int kCells = kBits + 2;
constexpr int kCodeWidth = kCells * kCell; // 352
constexpr double kMinContrast = 40.0;

bool rowFits(int width, int height, int row)
{
    return row >= 0 && width >= kCodeWidth && height >= kCell * row + kCell;
}

} // namespace

void paintFrameCodeCell(QPainter& painter, int column, int row, bool bit)
{
    painter.fillRect(kCell * column, kCell * row, kCell, kCell, bit ? Qt::white : Qt::black);
}

void stampFrameCode(QPainter& painter, uint32_t value, int row)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr || !rowFits(device->width(), device->height(), row))
        return;
    painter.save();
    painter.resetTransform();
    paintFrameCodeCell(painter, 0, row, true);
    paintFrameCodeCell(painter, 1, row, false);
    // The highest bit goes first, into column 2. Bits above 19 are dropped, so 1048576 is stamped
    // as 0.
    for (int bit = kBits - 1; bit >= 0; --bit)
        paintFrameCodeCell(painter, 2 + (kBits - 1 - bit), row, ((value >> bit) & 1u) != 0);
    painter.restore();
}

void stampFrameCodeOnImage(QImage& image, uint32_t value, int row)
{
    if (!rowFits(image.width(), image.height(), row))
        return;
    QPainter painter(&image);
    stampFrameCode(painter, value, row);
}

double frameCodeCellBrightness(const QImage& image, int column, int row)
{
    int sum = 0;
    // Offsets 4 to 12 leave out the square's edges, where scaling or compression mixes neighbours.
    // The caller must make sure the square lies inside the image.
    for (int y = kCell * row + 4; y <= kCell * row + 12; ++y) {
        for (int x = kCell * column + 4; x <= kCell * column + 12; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The weights add up to 32, so pure white stays 255.
            sum += (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
        }
    }
    return sum / 81.0;
}

int32_t readFrameCode(const QImage& image, int row)
{
    if (!rowFits(image.width(), image.height(), row))
        return -1;
    const double white = frameCodeCellBrightness(image, 0, row);
    const double black = frameCodeCellBrightness(image, 1, row);
    if (white - black < kMinContrast)
        return -1;
    // References of 235 and 16 put the threshold at 125.5.
    const double threshold = (white + black) * 0.5;
    int32_t value = 0;
    for (int cell = 2; cell < kCells; ++cell)
        value = (value << 1) | (frameCodeCellBrightness(image, cell, row) > threshold ? 1 : 0);
    return value;
}
