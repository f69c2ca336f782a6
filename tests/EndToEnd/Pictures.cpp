/*
 * Measures screen grabs by classing pixels with fixed colour thresholds and then counting them or
 * locating where they lie. The measures of coloured content rest on colourful(), the tone-band
 * ones on lit(), and the frequency axis on bright(). Results are mostly fractions of the picture's
 * size, so they compare across window sizes. The code holds no state: each function reads only the
 * images it is passed, and spectrogram() and waveform() cut out the parts that the other measures
 * can then be applied to.
 */
#include "Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Pictures {

namespace {

// Judges the spread between channels, not brightness, so white or grey lines and labels don't
// count: (200, 200, 200) has spread 0, while (200, 120, 40) has 160.
bool colourful(QRgb pixel)
{
    const int high = std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    const int low = std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) });
    return high - low >= 64;
}

// Drawn in a colour of the map or a cursor, not the black of the background.
bool lit(QRgb pixel)
{
    // The strongest channel decides, so a dark pure blue such as (0, 0, 60) is lit although its
    // average is low.
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 48;
}

struct Band {
    double count = 0;
    double meanRow = 0;
};

// The coloured pixels of the columns from one fraction of the width to another, leaving out the
// edges, where the views draw the ends of the recording.
Band band(const QImage& image, double from, double to)
{
    // Both bounds truncate to whole columns and the end is exclusive: 0.05 to 0.2 of a 1000 pixel
    // wide image covers columns 50 to 199.
    Band result;
    double rows = 0;
    for (int x = static_cast<int>(image.width() * from); x < static_cast<int>(image.width() * to); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (colourful(image.pixel(x, y))) {
                ++result.count;
                rows += y;
            }
        }
    }
    // With nothing coloured the mean is 0, which is also the top row, so a caller must check count
    // before it trusts meanRow.
    result.meanRow = result.count > 0 ? rows / result.count : 0;
    return result;
}

} // namespace

double colourfulFraction(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    // The cast comes before the product, so width times height is computed in floating point and
    // cannot overflow int.
    return band(image, 0.0, 1.0).count / (static_cast<double>(image.width()) * image.height());
}

std::string shape(const QRect& r)
{
    std::ostringstream out;
    out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
    return out.str();
}

double blackFraction(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    double count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Stricter than the negation of lit(): a pixel whose strongest channel is 16 to 47 is
            // neither black nor lit.
            if (std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 16)
                ++count;
        }
    }
    return count / (static_cast<double>(image.width()) * image.height());
}

bool plain(const QImage& image)
{
    if (image.isNull())
        return true;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

QImage spectrogram(const QImage& views)
{
    // Multiplying before dividing keeps the integer percentage from collapsing to 0. For a 500
    // pixel high grab this takes rows 0 to 349, and waveform() takes rows 415 to 474.
    return views.copy(0, 0, views.width(), views.height() * 70 / 100);
}

QImage waveform(const QImage& views)
{
    return views.copy(0, views.height() * 83 / 100, views.width(), views.height() * 12 / 100);
}

bool risesToTheRight(const QImage& image)
{
    const Band left = band(image, 0.05, 0.2);
    const Band right = band(image, 0.8, 0.95);
    // Rows count downwards, so higher means a smaller mean row. The lead must exceed a tenth of
    // the height: at 400 rows with a left mean of 300, the right mean must be below 260.
    return left.count > 0 && right.count > 0 && right.meanRow < left.meanRow - image.height() * 0.1;
}

bool growsToTheRight(const QImage& image)
{
    // When the left band has no colour, a single coloured pixel at the right is enough; with none
    // in either band the strict comparison gives false.
    return band(image, 0.8, 0.95).count > 1.5 * band(image, 0.05, 0.2).count;
}

double colouredColumns(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (colourful(image.pixel(x, y))) {
                ++columns;
                break;
            }
        }
    }
    return static_cast<double>(columns) / image.width();
}

double colouredRows(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int coloured = 0;
        for (int x = 0; x < image.width(); ++x)
            coloured += colourful(image.pixel(x, y)) ? 1 : 0;
        // Integer form of "at least a tenth": a 1000 pixel wide row needs 100 coloured pixels, so
        // a vertical line one pixel wide adds far too little to each row.
        rows += coloured * 10 >= image.width() ? 1 : 0;
    }
    return static_cast<double>(rows) / image.height();
}

double differingFraction(const QImage& a, const QImage& b, int threshold)
{
    // Two null images also give 1, so a failed grab never passes as unchanged.
    if (a.isNull() || a.size() != b.size())
        return 1.0;
    double count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The largest difference of a single channel counts, not the sum, and it must exceed
            // the threshold: with threshold 10, a channel 10 levels apart still agrees.
            const int difference = std::max({ std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
            if (difference > threshold)
                ++count;
        }
    }
    return count / (static_cast<double>(a.width()) * a.height());
}

std::optional<QPoint> whitePianoKey(const QImage& views)
{
    if (views.isNull())
        return std::nullopt;
    const auto isWhite = [&](int x, int y) { return qGray(views.pixel(x, y)) >= 230; };
    // The keyboard spans the spectrogram's height; its upper half is well inside either layout.
    const int top = views.height() / 20;
    const int bottom = views.height() / 2;
    const auto mostlyWhite = [&](int x) {
        int white = 0;
        for (int y = top; y < bottom; ++y)
            white += isWhite(x, y) ? 1 : 0;
        // Half of the sampled rows suffices, which leaves room for black keys and gaps crossing
        // the column. At height 600, rows 30 to 299 are sampled and 135 must be white.
        return white * 2 >= bottom - top;
    };
    // The white keys are the first run of mostly white columns that is wider than a scale's line.
    constexpr int keyWidth = 12;
    int run = 0;
    // Walks leftwards from a third of the width, so x is the left end of the current run and x +
    // keyWidth / 2 lies inside its twelve columns.
    for (int x = views.width() / 3; x > 0; --x) {
        run = mostlyWhite(x) ? run + 1 : 0;
        if (run < keyWidth)
            continue;
        const int keyX = x + keyWidth / 2;
        for (int y = (top + bottom) / 2; y < bottom - 2; ++y) {
            bool inside = true;
            // Two white pixels are required above and below as well, so the returned point does
            // not sit on the border between two keys.
            for (int dy = -2; dy <= 2 && inside; ++dy)
                inside = isWhite(keyX, y + dy);
            if (inside)
                return QPoint(keyX, y);
        }
        // Only the first wide enough run is tried; white columns further left are not searched.
        return std::nullopt;
    }
    return std::nullopt;
}

int pianoKeyboardLeft(const QImage& views, int minimumKey)
{
    const auto white = [&](int x, int y) {
        const QRgb p = views.pixel(x, y);
        return qRed(p) >= 250 && qGreen(p) >= 250 && qBlue(p) >= 250;
    };
    const auto whiteRun = [&](int x, int y) {
        int n = 0;
        while (x + n < views.width() && white(x + n, y))
            ++n;
        return n;
    };
    const int half = views.width() / 2;
    int keys = half;
    for (int y = 0; y < views.height(); ++y) {
        // Each row searches only left of the best column so far, so the result can only move left.
        // A run must start in the left half but may extend past it.
        for (int x = 0; x < keys; ++x) {
            if (whiteRun(x, y) >= minimumKey) {
                keys = x;
                break;
            }
        }
    }
    return keys == half ? -1 : keys;
}

int mostLitRow(const QImage& image, int from, int to)
{
    int best = -1;
    int bestCount = 0;
    for (int y = 0; y < image.height(); ++y) {
        int count = 0;
        for (int x = std::max(0, from); x < std::min(to, image.width()); ++x)
            count += lit(image.pixel(x, y)) ? 1 : 0;
        // Strictly greater, so the topmost row wins a tie and an image with nothing lit keeps -1.
        if (count > bestCount) {
            best = y;
            bestCount = count;
        }
    }
    return best;
}

std::vector<double> litOutside(const QImage& image, int skipFrom, int skipTo)
{
    std::vector<double> fractions(static_cast<size_t>(std::max(0, image.width())), 0.0);
    const int height = image.height();
    // Rows left after the skipped range, clamped to the image: height 100 with 40 to 60 skipped
    // gives 100 - 60 + 40 = 80.
    const int rows = height - std::clamp(skipTo, 0, height) + std::clamp(skipFrom, 0, height);
    if (rows <= 0)
        return fractions;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            if ((y < skipFrom || y >= skipTo) && lit(image.pixel(x, y)))
                ++count;
        }
        fractions[static_cast<size_t>(x)] = static_cast<double>(count) / rows;
    }
    return fractions;
}

bool bright(QRgb pixel)
{
    return std::min({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) >= 150;
}

ColumnRun frequencyScaleAxis(const QImage& views)
{
    ColumnRun axis;
    for (int x = 0; x < views.width() / 2; ++x) {
        for (int y = 0; y < views.height();) {
            int end = y;
            while (end < views.height() && bright(views.pixel(x, end)))
                ++end;
            // An empty run has height 0 and never replaces the axis; among equal runs the
            // leftmost, then topmost, stays.
            if (end - y > axis.height())
                axis = ColumnRun { x, y, end - 1 };
            // The pixel at end is known not to be bright, so the scan resumes after it, which also
            // moves y on when the run was empty.
            y = end + 1;
        }
    }
    return axis;
}

} // namespace Pictures
