#pragma once

// A frame code: a row of 16 x 16 pixel squares in the top-left corner of an image that carries a
// 20-bit number, so the number can be read back from a picture of the image. Row r covers the
// lines 16 r to 16 r + 15: a white and a black reference square, then bits 19 down to 0 (white
// for 1). A row needs an image 352 pixels wide and 16 r + 16 high.
//
// Threads: plain functions; any thread, one painter or image per thread.

#include <cstdint>

class QImage;
class QPainter;

// Paints one row on the painter's device at device pixels, whatever transformation is set (it
// is restored afterwards); does nothing on a device that is too small.
void stampFrameCode(QPainter& painter, uint32_t value, int row);
void stampFrameCodeOnImage(QImage& image, uint32_t value, int row);
// One square at (16 column, 16 row) in the painter's current transformation.
void paintFrameCodeCell(QPainter& painter, int column, int row, bool bit);
// Mean grey level (0 to 255) of the 9 x 9 pixels at the square's centre.
double frameCodeCellBrightness(const QImage& image, int column, int row);
// The 20-bit value of a row, or -1 when the image is too small or its references are not
// told apart.
int32_t readFrameCode(const QImage& image, int row);
