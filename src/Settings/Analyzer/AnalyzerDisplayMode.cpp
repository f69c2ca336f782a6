/*
 * Supplies the behaviour that display modes share unless they override it, on top of a fixed table
 * from mode number to mode object. The objects hold no state, so each method reads and changes the
 * model input or layout it is given. Times become frames through secondsPerFrame, and frames
 * become columns through framesPerColumn. A layout picks the zoom first and then the columns,
 * because column numbers only have meaning at a given zoom. Cursor following starts from the
 * columns already visible and either leaves them alone, scrolls or turns a page.
 */
#include "Settings/Analyzer/AnalyzerDisplayMode.h"

#include "Settings/Analyzer/AnalyzerHoverRecord.h"
#include "Settings/Analyzer/AnalyzerModelInput.h"
#include "Settings/Analyzer/AnalyzerSpectrumModel.h"
#include "Settings/Analyzer/DisplayNoAnalyzer.h"
#include "Settings/Analyzer/DisplaySpectrogram.h"
#include "Settings/Analyzer/DisplaySpectrogramAndSpectrum.h"
#include "Settings/Analyzer/DisplaySpectrum.h"
#include "Settings/Layout/WindowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Constant-initialised, so they exist before any other code runs; never destroyed.
constinit const AnalyzerDisplayModes::DisplayNoAnalyzer noAnalyzer;
constinit const AnalyzerDisplayModes::DisplaySpectrum spectrum;
constinit const AnalyzerDisplayModes::DisplaySpectrogram spectrogram;
constinit const AnalyzerDisplayModes::DisplaySpectrogramAndSpectrum spectrogramAndSpectrum;

using Layout = Options::WindowLayout;
constexpr uint32_t kPianoBit = Layout::PianoBit;
constexpr uint32_t kAmbitusBit = Layout::AmbitusViewBit;
constexpr uint32_t kSpectrumPianoBit = Layout::SpectrumPianoBit;
constexpr uint32_t kSpectrumAmbitusBit = Layout::SpectrumAmbitusViewBit;

// Rounds halves away from zero (2.5 gives 3, -2.5 gives -3), turns NaN into 0 and clamps whatever
// does not fit an int.
int saturatingRound(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::round(value);
    // The limits are tested before the cast, because converting an out-of-range double to int is
    // undefined behaviour.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

int middleOf(const FrameRange& range)
{
    // The end is widened to double before subtracting, so a very long range cannot overflow. For
    // 10 to 15 the middle is 12.5, which rounds to 13.
    return saturatingRound(range.start + (static_cast<double>(range.end) - range.start) * 0.5);
}

} // namespace

const AnalyzerDisplayMode& AnalyzerDisplayMode::forMode(int mode)
{
    switch (mode) {
    case 1:
        return spectrum;
    case 2:
        return spectrogram;
    case 3:
        return spectrogramAndSpectrum;
    default:
        return noAnalyzer;
    }
}

int AnalyzerDisplayMode::frameAt(const AnalyzerModelInput& input, double seconds)
{
    // A secondsPerFrame of 0 makes the quotient infinite or NaN, which saturatingRound turns into
    // an int limit or 0.
    return saturatingRound(seconds / input.secondsPerFrame);
}

int AnalyzerDisplayMode::divide(int value, int divisor)
{
    return divisor == 0 ? 0 : value / divisor;
}

FrameRange AnalyzerDisplayMode::pageOf(const AnalyzerModelInput& input, int frame)
{
    const int width = (input.visibleColumns.last - input.visibleColumns.first) * input.framesPerColumn;
    if (width == 0)
        return FrameRange(0, 0);
    // Floor, unlike integer division, puts negative frames on the page before zero. With a width
    // of 200, frame 450 is on page 2, [400, 600), and frame -1 on page -1, [-200, 0).
    const int page = static_cast<int>(std::floor(static_cast<double>(frame) / width));
    return FrameRange(page * width, (page + 1) * width);
}

int AnalyzerDisplayMode::framesInView(const AnalyzerModelInput& input) const
{
    return input.columnCount * input.framesPerColumn;
}

// Only the spectrum mode tells whether the user is working the view; the others answer false.
bool AnalyzerDisplayMode::isInteractionIdle(const AnalyzerModelInput&) const
{
    return false;
}

void AnalyzerDisplayMode::columnsChanged(AnalyzerModelInput& input) const
{
    // With no columns or an empty time range there is nothing to fit, so the previous zoom and
    // columns stay.
    if (input.columnCount != 0 && input.visibleTimeRange.start < input.visibleTimeRange.end)
        layoutColumns(input);
}

// framesPerColumn is both input and output: without columns the caller's value is kept, raised to
// at least 1. outFrames is what the rounded zoom really covers and can differ from the request:
// 1000 frames in 300 columns give 3 frames per column and 900 frames.
void AnalyzerDisplayMode::fitFramesPerColumn(
    const AnalyzerModelInput& input, int frames, int& outFrames, int& framesPerColumn) const
{
    if (input.columnCount >= 1)
        framesPerColumn = saturatingRound(static_cast<double>(frames) / input.columnCount);
    framesPerColumn = std::max(framesPerColumn, 1);
    outFrames = framesPerColumn * input.columnCount;
}

void AnalyzerDisplayMode::rememberTimeRange(AnalyzerModelInput& input) const
{
    // enter() reads this copy back when the mode being left does not keep the time range.
    input.rememberedTimeRange = input.visibleTimeRange;
}

void AnalyzerDisplayMode::layoutColumns(AnalyzerModelInput& input) const
{
    // The arithmetic is 64-bit so that differences and products of int values cannot overflow.
    const int64_t columns = input.columnCount;
    if (columns < 1)
        return;
    const int64_t start = frameAt(input, input.visibleTimeRange.start);
    const int64_t end = frameAt(input, input.visibleTimeRange.end);
    const int64_t span = end - start;
    // The smallest zoom whose grid of multiples of itself holds the range in columnCount columns.
    int64_t zoom = std::max<int64_t>(static_cast<int64_t>(std::ceil(static_cast<double>(span) / columns)), 1);
    // The start rarely falls on a column edge, so its offset within the column takes up room too.
    // For frames 95 to 295 in 20 columns, zoom 10 needs 5 + 200 frames but offers 200; zoom 11
    // needs 7 + 200 and offers 220.
    while (start % zoom + span > columns * zoom)
        ++zoom;
    // Half of the spare width, measured in columns, is placed before the range to centre it. In
    // the same example this is 20 / 11 / 2, about 0.91.
    const double margin = static_cast<double>(columns * zoom - span) / static_cast<double>(zoom) / 2.0;
    // Here 95 / 11 gives column 8, and 8 - 0.91 truncates to 7. Clamping at 0 moves the whole
    // window right near the beginning instead of narrowing it.
    const int64_t first
        = std::max<int64_t>(static_cast<int64_t>(static_cast<double>(start / zoom) - margin), 0);
    input.setFramesPerColumn(static_cast<int>(zoom));
    input.setRequestedColumns(static_cast<int>(first), static_cast<int>(first + columns));
}

void AnalyzerDisplayMode::prepareColumnCount(AnalyzerModelInput& input) const
{
    input.columnsToCompute = input.columnCount;
}

// Lays out the view for this mode, from the visible time range or from the one remembered before a
// single spectrum was shown. The cursor frame is ignored here.
void AnalyzerDisplayMode::enter(
    AnalyzerModelInput& input, const AnalyzerDisplayMode& previous, bool cursorVisible, int) const
{
    input.columnsToCompute = input.columnCount;
    FrameRange target(
        frameAt(input, input.visibleTimeRange.start), frameAt(input, input.visibleTimeRange.end));
    if (!previous.keepsTimeRange()) {
        // Back from a single spectrum: restore the time range seen before, centred on
        // the spectrum's column when that lies outside it.
        const FrameRange shown(input.visibleColumns.first * input.framesPerColumn,
            input.visibleColumns.last * input.framesPerColumn);
        target = FrameRange(
            frameAt(input, input.rememberedTimeRange.start), frameAt(input, input.rememberedTimeRange.end));
        bool overlaps = false;
        // contains() has to run first because it also fills overlaps. A partial overlap is enough
        // to keep the remembered range where it was.
        if (!target.contains(shown, &overlaps) && !overlaps) {
            // Shifting both ends equally keeps the length: a remembered 1000 to 1400 with 3000 to
            // 3010 shown moves by 1805, to 2805 to 3205.
            const int shift = middleOf(shown) - middleOf(target);
            target = FrameRange(target.start + shift, target.end + shift);
        }
    }
    input.recomputeLayout(target);
    if (cursorVisible) {
        // The visible columns are replaced before the reticule is notified, so the notification
        // finds the new range in place.
        input.visibleColumns = input.requestedColumns;
        input.reticuleRangeChanged(input.reticuleValue);
    }
}

void AnalyzerDisplayMode::updateAnchorColumn(AnalyzerModelInput& input) const
{
    // With no zoom set yet, divide() yields column 0 instead of dividing by zero.
    input.anchorColumn = divide(frameAt(input, input.anchorTime), input.framesPerColumn);
}

// Brings the column edge at or after the frame into view. With 10 frames per column and 100 to 200
// shown, frame 205 gives edge 210: a small view scrolls to 110 to 210, any other turns to page 200
// to 300.
void AnalyzerDisplayMode::followCursorFrame(AnalyzerModelInput& input, int frame) const
{
    const int perColumn = input.framesPerColumn;
    const int boundary = perColumn == 0
        ? 0
        : static_cast<int>(std::ceil(static_cast<double>(frame) / perColumn)) * perColumn;
    const int shownStart = input.visibleColumns.first * perColumn;
    const int shownEnd = input.visibleColumns.last * perColumn;
    // The end is exclusive, so an edge exactly at shownEnd already moves the view. While the edge
    // is inside, followState is left untouched too.
    if (shownStart <= boundary && boundary < shownEnd)
        return;
    if (input.smallView) {
        input.setFrameRange(boundary - (shownEnd - shownStart), boundary);
        input.followState = 2;
    } else {
        input.moveToPage(pageOf(input, boundary));
        input.followState = 0;
    }
}

void AnalyzerDisplayMode::followFrame(AnalyzerModelInput& input, int frame) const
{
    // Passes the frame on without the in-view test that followCursorFrame makes.
    input.followRange(frame);
}

bool AnalyzerDisplayMode::isPianoVisible(const Options::WindowLayout& layout) const
{
    return (layout.windowVisibility & kPianoBit) != 0;
}

bool AnalyzerDisplayMode::isAmbitusVisible(const Options::WindowLayout& layout) const
{
    return (layout.windowVisibility & kAmbitusBit) != 0;
}

bool AnalyzerDisplayMode::isSpectrumPianoVisible(const Options::WindowLayout& layout) const
{
    return (layout.windowVisibility & kSpectrumPianoBit) != 0;
}

bool AnalyzerDisplayMode::isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const
{
    return (layout.windowVisibility & kSpectrumAmbitusBit) != 0;
}

// This and the toggles below read the stored bit directly, not through the virtual visibility
// query, so a mode that overrides the query does not change what is toggled. The new state goes
// through the layout's setter.
void AnalyzerDisplayMode::togglePiano(Options::WindowLayout& layout) const
{
    layout.setPianoVisible((layout.windowVisibility & kPianoBit) == 0);
}

void AnalyzerDisplayMode::toggleAmbitus(Options::WindowLayout& layout) const
{
    layout.setAmbitusViewVisible((layout.windowVisibility & kAmbitusBit) == 0);
}

void AnalyzerDisplayMode::toggleSpectrumPiano(Options::WindowLayout& layout) const
{
    layout.setSpectrumPianoVisible((layout.windowVisibility & kSpectrumPianoBit) == 0);
}

void AnalyzerDisplayMode::toggleSpectrumAmbitus(Options::WindowLayout& layout) const
{
    layout.setSpectrumAmbitusViewVisible((layout.windowVisibility & kSpectrumAmbitusBit) == 0);
}

// Only the spectrum mode follows a hover point along the curve; the others leave it alone.
bool AnalyzerDisplayMode::refreshHover(AnalyzerHoverRecord&) const
{
    return false;
}

// Returns the frequency unchanged whenever no peak can be found, so callers need no separate
// failure check. The second parameter is ignored.
double AnalyzerDisplayMode::snapToPeak(const AnalyzerSpectrumModel* model, double, double frequency) const
{
    // The null test must stay first, since the later conditions call into the model.
    if (model == nullptr || !model->hasValidData() || model->curveLength(AnalyzerSpectrumModel::Spectrum) == 0
        || !model->hasPeakMap())
        return frequency;
    // The search starts from this copy and writes its result there, so a failed search cannot
    // alter the value returned. Amplitude and position are required by the call but dropped.
    double peakFrequency = frequency;
    double amplitude = 0.0;
    double position = 0.0;
    if (model->findPeak(AnalyzerSpectrumModel::Spectrum, true, peakFrequency, amplitude, position))
        return peakFrequency;
    return frequency;
}
