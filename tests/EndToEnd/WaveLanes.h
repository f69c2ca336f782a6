#pragma once

#include <QImage>
#include <QRect>

#include <optional>
#include <vector>

// Where the lanes of the wave view and of the time ruler lie in a grab of the main window, found
// by what they draw of a quiet tone: a long thin band in the waveform's blue along the middle of
// each lane. The wave view's lanes are the bands above the spectrogram (the large dark area), the
// time ruler's those below it.
namespace WaveLanes {

struct Lane {
    // The rows of the lane, halfway to the bands of the lanes beside it (or as far as the
    // neighbour's half on the other side when it has none; a lane alone knows its middle only).
    int top = 0;
    int middle = 0;
    int bottom = 0;
    // The columns the waveform is drawn in: the lane's time axis.
    int left = 0;
    int right = 0;

    // The column of a time, when the lane shows [startSeconds, endSeconds].
    int columnOf(double seconds, double startSeconds, double endSeconds) const;
};

struct Views {
    std::vector<Lane> wave;
    std::vector<Lane> ruler;
};

Views find(const QImage& window);

// The bounds of the pixels in the lane's top-left corner that differ from the corner's background
// and are not the waveform: a header's name (and, while the pointer is over the lanes, its
// buttons); empty when there are none. The corner reaches `height` rows below the lane's top and
// `width` columns to the right; its first two rows and columns are left out, where the line between
// two lanes, the frame of the spectrogram's box or a cursor may lie.
QRect headerInk(const QImage& window, const Lane& lane, int height, int width);

// The columns, from `from` rightwards to `to`, in which two grabs of one size differ in the rows
// [top, bottom]: each run of such columns once, as [first, last].
std::vector<std::pair<int, int>> changedColumns(
    const QImage& a, const QImage& b, int top, int bottom, int from, int to);

} // namespace WaveLanes
