#pragma once

#include "Polling.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Measures of screen grabs of the views: whether the spectrogram is drawn, and which way the
// recording shown in it goes, in terms that hold however far the background drawing has got.
namespace Pictures {

// The fraction of strongly coloured pixels in a spectrogram that shows a voice or a sweep: its
// colour map draws the partials in bright colours over black.
inline constexpr double drawnSpectrogram = 0.01;

double colourfulFraction(const QImage& image);
// The fraction of black pixels: the spectrogram's background outside the selection.
double blackFraction(const QImage& image);

// "w x h at (x, y)", for messages.
std::string shape(const QRect& r);

// Whether every pixel has one colour: a view that has not drawn yet (or a null image).
bool plain(const QImage& image);

// A run of rows in one column of a picture (none when bottom < top).
struct ColumnRun {
    int x = -1;
    int top = 0;
    int bottom = -1;
    int height() const { return bottom - top + 1; }
};

// Whether a pixel is bright, as the scales' axis lines, ticks and labels are drawn: every channel
// at least 150.
bool bright(QRgb pixel);

// The frequency scale's axis line beside the frequency views: the longest bright run of one column
// in the left half of the views.
ColumnRun frequencyScaleAxis(const QImage& views);

// Parts of a grab of the views in the default layout: the spectrogram above the time ruler, and
// the waveform between the two time rulers below it.
QImage spectrogram(const QImage& views);
QImage waveform(const QImage& views);

// Whether what is drawn in colour lies higher at the right than at the left (a rising sweep in
// the spectrogram), and whether there is more of it at the right (a growing waveform).
bool risesToTheRight(const QImage& image);
bool growsToTheRight(const QImage& image);

// The fraction of the columns that hold colour: how far a recording drawn from the left edge of
// the view has got.
double colouredColumns(const QImage& image);
// The fraction of the rows of which a tenth or more is coloured: small for a steady tone, which
// draws one band (a cursor or a click, a line across the rows, does not count).
double colouredRows(const QImage& image);

// The fraction of pixels of two grabs of one size that differ in some colour by more than
// threshold levels; 1 for grabs of different sizes.
double differingFraction(const QImage& a, const QImage& b, int threshold);

// A point well inside a white key of the piano keyboard beside the spectrogram, at about the
// middle of its height: the keyboard is the first mostly white column left of the frequency scale.
std::optional<QPoint> whitePianoKey(const QImage& views);

// The left edge of the piano keyboard beside the spectrogram: the leftmost column, in the left
// half of the picture, where a white key's whole width (at least minimumKey white pixels in a
// row) starts; -1 when there is none.
int pianoKeyboardLeft(const QImage& views, int minimumKey);

// The row with the most lit pixels in the columns [from, to): a steady tone's band; -1 when none
// is lit.
int mostLitRow(const QImage& image, int from, int to);
// For each column, the fraction of the rows outside [skipFrom, skipTo) that are lit: near 0 in
// the dark background around a steady tone's band, near 1 across a broadband line.
std::vector<double> litOutside(const QImage& image, int skipFrom, int skipTo);

// Waits for a settled, complete frame: after a resize, a change of scale or language or an open, a
// busy machine may still be drawing some views when a grab is taken, so grabs (by grab(), which
// returns a null image when there is none) are taken a moment apart until two in a row agree and
// complete() holds for the last, which asks that each view the test reads shows content. The last
// grab is left in last (for the test to judge, or to show when it gives up); false when none
// settled before the timeout.
template <typename Grab, typename Complete>
bool waitForSettled(Grab&& grab, Complete&& complete, QImage& last,
    std::chrono::milliseconds timeout = Deadlines::reaction,
    std::chrono::milliseconds apart = std::chrono::milliseconds(300))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    last = grab();
    for (;;) {
        std::this_thread::sleep_for(apart);
        QImage next = grab();
        const bool settled = !next.isNull() && next == last && complete(next);
        last = std::move(next);
        if (settled)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

} // namespace Pictures
