/*
 * Treats the analysis window as one single column: the zoom is set to the window length, and the
 * requested range is one column wide, found from the start of the visible time or from the cursor.
 * Following a frame moves by whole pages instead of scrolling. For the pointer, probeHover picks
 * the nearest peak among the shown curves and stores its curve in the record; refreshHover later
 * searches that same curve again, so it depends on an earlier probe having set curveKind.
 */
#include "Settings/Analyzer/DisplaySpectrum.h"

#include "Core/Text/UiTextProvider.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Analyzer/AnalyzerHoverRecord.h"
#include "Settings/Analyzer/AnalyzerModelInput.h"
#include "Settings/Analyzer/AnalyzerSpectrumModel.h"

#include <cmath>
#include <limits>

namespace AnalyzerDisplayModes {

namespace {

constexpr int kSpectrumCaption = 101;
constexpr int kSmoothedSpectrumCaption = 103;

} // namespace

int DisplaySpectrum::framesInView(const AnalyzerModelInput& input) const
{
    return input.framesPerColumn;
}

bool DisplaySpectrum::isInteractionIdle(const AnalyzerModelInput& input) const
{
    return input.interactionState == 0;
}

void DisplaySpectrum::columnsChanged(AnalyzerModelInput& input) const
{
    input.columnsToCompute = 1;
    // The end is exclusive, so first and first + 1 ask for one column.
    input.setRequestedColumns(input.visibleColumns.first, input.visibleColumns.first + 1);
}

void DisplaySpectrum::fitFramesPerColumn(
    const AnalyzerModelInput& input, int, int& outFrames, int& framesPerColumn) const
{
    // The requested frame count is ignored: the zoom stays and the window length is the result.
    framesPerColumn = input.framesPerColumn;
    outFrames = input.windowFrames;
}

void DisplaySpectrum::layoutColumns(AnalyzerModelInput& input) const
{
    // The zoom has to be set first, because the column number below is a division by
    // framesPerColumn.
    input.setFramesPerColumn(input.windowFrames);
    const int column = divide(frameAt(input, input.visibleTimeRange.start), input.framesPerColumn);
    input.setRequestedColumns(column, column + 1);
}

void DisplaySpectrum::prepareColumnCount(AnalyzerModelInput& input) const
{
    input.columnCount = 1;
    input.columnsToCompute = 1;
    input.framesPerColumn = input.windowFrames;
}

void DisplaySpectrum::enter(
    AnalyzerModelInput& input, const AnalyzerDisplayMode&, bool cursorVisible, int cursorFrame) const
{
    input.columnsToCompute = 1;
    input.setFramesPerColumn(input.windowFrames);
    // A visible cursor decides which column is shown; otherwise it is the one at the start of the
    // visible range.
    const int frame = cursorVisible ? cursorFrame : frameAt(input, input.visibleTimeRange.start);
    const int column = divide(frame, input.framesPerColumn);
    input.requestedColumns = { column, column + 1 };
    // The visible time is widened to the whole column: column 3 at 4096 frames covers frames 12288
    // to 16384, which are then turned into seconds.
    const double columnStart = static_cast<double>(column) * input.framesPerColumn;
    input.visibleTimeRange = { columnStart * input.secondsPerFrame,
        (columnStart + input.framesPerColumn) * input.secondsPerFrame };
    rememberTimeRange(input);
}

void DisplaySpectrum::followCursorFrame(AnalyzerModelInput& input, int frame) const
{
    const FrameRange page = pageOf(input, frame);
    // The range of equal length just before the page: a page from 4096 to 8192 gives 0 to 4096.
    input.moveToPage(FrameRange(2 * page.start - page.end, page.start));
}

void DisplaySpectrum::followFrame(AnalyzerModelInput& input, int frame) const
{
    input.moveToPage(pageOf(input, frame));
}

// Forwards from the general call to the spectrum one, the reverse of DisplaySpectrogram. A class
// that forwarded both ways would recurse without end.
bool DisplaySpectrum::isPianoVisible(const Options::WindowLayout& layout) const
{
    return isSpectrumPianoVisible(layout);
}

bool DisplaySpectrum::isAmbitusVisible(const Options::WindowLayout& layout) const
{
    return isSpectrumAmbitusVisible(layout);
}

void DisplaySpectrum::togglePiano(Options::WindowLayout& layout) const
{
    toggleSpectrumPiano(layout);
}

void DisplaySpectrum::toggleAmbitus(Options::WindowLayout& layout) const
{
    toggleSpectrumAmbitus(layout);
}

void DisplaySpectrum::probeHover(AnalyzerHoverRecord& record) const
{
    record.active = true;
    record.hasValue = true;
    record.spectrumHover = true;
    const AnalyzerSpectrumModel* model = record.model;
    const Options::AnalyzerDisplayType* type = record.displayType;
    if (model != nullptr && type != nullptr && model->hasValidData()
        && (type->displaySpectrum || type->displaySmoothedCurve)) {
        // The pointer, before the record takes the nearest peak.
        const double pointerPosition = record.position;
        // Kept apart because the loop overwrites the record, while both curves must be measured
        // from the same pointer.
        const double pointerPixel = record.pixel;
        const double pointerFrequency = record.frequency;
        double best = std::numeric_limits<double>::max();
        const struct {
            bool shown;
            AnalyzerSpectrumModel::Curve curve;
        } curves[] = { { type->displaySpectrum, AnalyzerSpectrumModel::Spectrum },
            { type->displaySmoothedCurve, AnalyzerSpectrumModel::SmoothedSpectrum } };
        for (const auto& candidate : curves) {
            // A peak map whose length differs from the curve's does not belong to it, so that
            // curve is passed over.
            if (!candidate.shown || !model->hasPeakMap()
                || model->peakMapLength() != model->curveLength(candidate.curve))
                continue;
            // The search works on local copies, so a curve that fails or lies farther away leaves
            // the record unchanged.
            double frequency = pointerFrequency;
            double amplitude = record.amplitude;
            double position = pointerPosition;
            if (!model->findPeak(candidate.curve, record.interpolate, frequency, amplitude, position))
                continue;
            const double pixel = record.amplitudeToPixel(amplitude);
            // Distance on screen, across and along the amplitude axis: a peak 3 pixels aside and 4
            // pixels up is 5 away.
            const double distance = std::hypot(position - pointerPosition, pixel - pointerPixel);
            // The strict comparison lets the plain spectrum, tested first, win a tie.
            if (distance < best) {
                best = distance;
                record.frequency = frequency;
                record.amplitude = amplitude;
                record.position = position;
                record.pixel = pixel;
                record.curveKind = candidate.curve;
                record.output1 = 0.0;
                record.output2 = 0.0;
            }
        }
    }
    // The caption follows the curve kind in the record; the initial kind 0 clears it.
    if (record.curveKind == AnalyzerSpectrumModel::Spectrum)
        record.caption = UiTextProvider::text(kSpectrumCaption);
    else if (record.curveKind == AnalyzerSpectrumModel::SmoothedSpectrum)
        record.caption = UiTextProvider::text(kSmoothedSpectrumCaption);
    else
        record.caption.clear();
}

bool DisplaySpectrum::refreshHover(AnalyzerHoverRecord& record) const
{
    const AnalyzerSpectrumModel* model = record.model;
    // Without a curve chosen by an earlier probe there is nothing to refresh. This check also
    // makes the cast to Curve below valid.
    if (record.curveKind != AnalyzerSpectrumModel::Spectrum
        && record.curveKind != AnalyzerSpectrumModel::SmoothedSpectrum)
        return false;
    if (model == nullptr || !model->hasValidData())
        return false;
    const auto curve = static_cast<AnalyzerSpectrumModel::Curve>(record.curveKind);
    if (!model->hasPeakMap() || model->peakMapLength() != model->curveLength(curve))
        return false;
    // Starts from the frequency of the last peak, not from the pointer, and without interpolation.
    if (!model->findPeak(curve, false, record.frequency, record.amplitude, record.position))
        return false;
    // The pixel is derived again, since the amplitude or the view's scale may have changed since
    // the probe.
    record.pixel = record.amplitudeToPixel(record.amplitude);
    return true;
}

} // namespace AnalyzerDisplayModes
