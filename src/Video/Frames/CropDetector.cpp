/*
 * Finds the picture inside dark borders: it counts the pixels above the threshold in every row and
 * column of a greyscale copy, then moves each edge inwards past lines with too few of them. A null
 * image, or one without a bright enough row, gives a null rectangle.
 */
#include "Video/Frames/CropDetector.h"

#include <vector>

CropDetector::CropDetector(const CropDetectorParams& params)
    : m_params(params)
{
}

QRect CropDetector::detectRect(const QImage& image) const
{
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = gray.width();
    const int h = gray.height();
    // With a borderFraction of 0.75 and a width of 1920 the limit is 480, so a row needs at least
    // 481 bright pixels to count as picture.
    const int rowLimit = static_cast<int>((1.0 - m_params.borderFraction) * w);
    const int columnLimit = static_cast<int>((1.0 - m_params.borderFraction) * h);

    std::vector<int> rowBright(h, 0);
    std::vector<int> columnBright(w, 0);
    for (int y = 0; y < h; ++y) {
        const uchar* line = gray.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (line[x] > m_params.threshold) {
                ++rowBright[y];
                ++columnBright[x];
            }
        }
    }
    int top = 0;
    while (top < h && rowBright[top] <= rowLimit)
        ++top;
    if (top == h)
        return {};
    int bottom = h - 1;
    while (bottom > top && rowBright[bottom] <= rowLimit)
        --bottom;
    int left = 0;
    while (left < w && columnBright[left] <= columnLimit)
        ++left;
    int right = w - 1;
    while (right > left && columnBright[right] <= columnLimit)
        --right;
    if (right > w - 1)
        right = w - 1;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
