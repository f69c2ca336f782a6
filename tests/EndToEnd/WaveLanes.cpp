/*
 * Works on the pixels of a grab alone. One pass over the rows finds the dark block of the
 * spectrogram, a second gathers the mostly blue rows into bands above or below it, and each band
 * then becomes a lane with its rows and columns. The lanes feed the helpers that turn a time into
 * a column and that bound a header's ink, while the comparison of two grabs takes plain row and
 * column limits.
 */
#include "WaveLanes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace WaveLanes {

namespace {

// The waveform's colours (listened or not, highlighted or not) are blues.
bool waveform(QRgb pixel)
{
    // Greys and white have equal channels, so they fail the two differences however bright they
    // are.
    return qBlue(pixel) >= 180 && qBlue(pixel) - qRed(pixel) >= 60 && qBlue(pixel) - qGreen(pixel) >= 60;
}

// The spectrogram's background, nearly black; the views' and scales' backgrounds are greys.
bool dark(QRgb pixel)
{
    return std::max({ qRed(pixel), qGreen(pixel), qBlue(pixel) }) < 20;
}

int count(const QImage& image, int y, bool (*matches)(QRgb))
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += matches(image.pixel(x, y)) ? 1 : 0;
    return n;
}

int difference(QRgb a, QRgb b)
{
    return std::max(
        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
}

// The lanes of one view from the middles of their bands, top to bottom.
std::vector<Lane> lanesOf(const QImage& window, const std::vector<std::pair<int, int>>& bands)
{
    std::vector<Lane> lanes;
    for (const auto& [first, last] : bands) {
        Lane lane;
        lane.middle = (first + last) / 2;
        int left = 0;
        // Each row of a band holds enough blue to have been picked, so both scans stop at a
        // waveform pixel; gaps between the outermost ones do not matter.
        while (left < window.width() && !waveform(window.pixel(left, lane.middle)))
            ++left;
        int right = window.width() - 1;
        while (right > left && !waveform(window.pixel(right, lane.middle)))
            --right;
        lane.left = left;
        lane.right = right;
        lanes.push_back(lane);
    }
    for (size_t i = 0; i < lanes.size(); ++i) {
        // Middles 100, 160 and 240 give the rows 70 to 130, 130 to 200 and 200 to 280. An outer
        // lane may reach past the image, so users of its rows must clip them.
        const int above = i > 0 ? (lanes[i].middle - lanes[i - 1].middle) / 2 : -1;
        const int below = i + 1 < lanes.size() ? (lanes[i + 1].middle - lanes[i].middle) / 2 : -1;
        const int half = std::max({ above, below, 0 });
        lanes[i].top = lanes[i].middle - (above >= 0 ? above : half);
        lanes[i].bottom = lanes[i].middle + (below >= 0 ? below : half);
    }
    return lanes;
}

} // namespace

int Lane::columnOf(double seconds, double startSeconds, double endSeconds) const
{
    // The end time falls one column past the last: with columns 100 to 499 showing 0 to 10 s, 5 s
    // gives 300 and 10 s gives 500. The two ends must differ.
    return left
        + static_cast<int>(
            std::lround((seconds - startSeconds) / (endSeconds - startSeconds) * (right + 1 - left)));
}

Views find(const QImage& window)
{
    // The spectrogram: from the first to the last of the tall stretches of rows that are mostly
    // its dark background (a tone's band may part it; the lines between lanes are as dark, but
    // one or two rows high).
    constexpr int tall = 20;
    int spectrogramTop = -1;
    int spectrogramBottom = -1;
    int stretch = 0;
    // The extra turn at the image's height closes a stretch that reaches the last row.
    for (int y = 0; y <= window.height(); ++y) {
        if (y < window.height() && count(window, y, dark) * 2 > window.width()) {
            ++stretch;
            continue;
        }
        if (stretch >= tall) {
            if (spectrogramTop < 0)
                spectrogramTop = y - stretch;
            // Later tall stretches move only the bottom, so 300 to 340 and 350 to 420 become 300
            // to 420, and a tone's band between them is not taken for a lane.
            spectrogramBottom = y - 1;
        }
        stretch = 0;
    }
    std::vector<std::pair<int, int>> above;
    std::vector<std::pair<int, int>> below;
    for (int y = 0; y < window.height(); ++y) {
        if (y >= spectrogramTop && y <= spectrogramBottom)
            continue;
        if (count(window, y, waveform) * 10 < window.width() * 3)
            continue;
        // Without a spectrogram both its limits are -1: no row is skipped and all bands count as
        // above.
        std::vector<std::pair<int, int>>& bands
            = spectrogramTop >= 0 && y > spectrogramBottom ? below : above;
        if (!bands.empty() && bands.back().second == y - 1)
            bands.back().second = y;
        else
            bands.push_back({ y, y });
    }
    return Views { lanesOf(window, above), lanesOf(window, below) };
}

QRect headerInk(const QImage& window, const Lane& lane, int height, int width)
{
    const QRect box = QRect(lane.left + 2, lane.top + 2, width, height - 2).intersected(window.rect());
    std::map<QRgb, int> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++colours[window.pixel(x, y)];
    }
    if (colours.empty())
        return {};
    // The most frequent colour is the background, so the text must cover fewer pixels than it
    // does.
    const QRgb background
        = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
              return a.second < b.second;
          })->first;
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = window.pixel(x, y);
            if (!waveform(pixel) && difference(pixel, background) >= 30)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

std::vector<std::pair<int, int>> changedColumns(
    const QImage& a, const QImage& b, int top, int bottom, int from, int to)
{
    std::vector<std::pair<int, int>> runs;
    // Different sizes give the same empty result as equal pictures.
    if (a.size() != b.size())
        return runs;
    for (int x = std::max(from, 0); x <= std::min(to, a.width() - 1); ++x) {
        bool changed = false;
        for (int y = std::max(top, 0); y <= std::min(bottom, a.height() - 1) && !changed; ++y)
            changed = difference(a.pixel(x, y), b.pixel(x, y)) >= 30;
        if (!changed)
            continue;
        // Changed columns 5, 6, 7 and 9 give [5, 7] and [9, 9].
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({ x, x });
    }
    return runs;
}

} // namespace WaveLanes
