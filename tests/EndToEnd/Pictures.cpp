#include "Pictures.h"

#include <algorithm>
#include <cstdlib>

namespace Pictures {

double colourfulFraction(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    qint64 colourful = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int high = std::max({ qRed(p), qGreen(p), qBlue(p) });
            const int low = std::min({ qRed(p), qGreen(p), qBlue(p) });
            if (high - low >= 64)
                ++colourful;
        }
    }
    return static_cast<double>(colourful) / (static_cast<double>(image.width()) * image.height());
}

double changedFraction(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    // Below this, per channel, two pixels count as the same (dithering, rounding of the driver).
    constexpr int tolerance = 24;
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++changed;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
}

} // namespace Pictures
