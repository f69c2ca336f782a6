/*
 * Turns a pointer position into the slider or edge under it, and paints the sliders, their
 * boundaries and their note bars. Hit tests, labels and boundaries walk the range from
 * firstVisible to endVisible, cut to the list's length so that an outdated range can't index past
 * the end. draw brings dirty lines and line positions up to date, then hands over to
 * drawLabelsAgain, which can repeat the painting alone on the layout that the last draw left.
 * rebuildDirtyLines refreshes every slider in use, visible or not.
 */
#include "Guides/Sliders/Data/SliderData.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Settings/Colors/ColorTable.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Hit tests ----------------------------------------------------------------------------------

namespace {

// Position along the slider axis as a fraction of the view: y = 30 in a height of 120 gives 0.25,
// or 0.75 when reversed. A view without size counts as 0 instead of dividing by zero.
double pointFraction(const QPoint& point, const DeviceContext& dc)
{
    if (dc.vertical)
        return dc.width > 0 ? double(point.x()) / dc.width : 0.0;
    const double y = dc.height > 0 ? double(point.y()) / dc.height : 0.0;
    return dc.reversed ? 1.0 - y : y;
}

} // namespace

void SliderData::hitEdges(const QPoint& point, const DeviceContext& dc)
{
    const int coordinate = dc.vertical ? point.x() : point.y();
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i)
        sliders[size_t(i)].hitEdge(dc, coordinate);
}

SliderHarmonicRef SliderData::hitTest(const QPoint& point, const DeviceContext& dc)
{
    const double fraction = pointFraction(point, dc);
    SliderHarmonicRef best;
    best.distance = 10000;
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        SliderLine& slider = sliders[size_t(i)];
        // Relies on the sliders being ordered by extentStart: once one starts beyond the pointer,
        // no later one can contain it.
        if (slider.extentStart > fraction)
            break;
        const SliderHarmonicRef hit = slider.hitTest(dc, fraction, point, i);
        if (!hit.slider)
            continue;
        // Distance 0 can't be beaten, so the search ends; otherwise the nearest wins, and on a tie
        // the earlier slider.
        if (hit.distance == 0)
            return hit;
        if (hit.distance < best.distance)
            best = hit;
    }
    if (!best.slider)
        return SliderHarmonicRef();
    return best;
}

// Drawing ------------------------------------------------------------------------------------

void SliderData::draw(DeviceContext& dc, bool flag)
{
    if (!options.showSliders)
        return;
    // Clamped before the cast, since a negative length would wrap to a huge unsigned value.
    viewLength = static_cast<uint32_t>(std::max(dc.sliderAxisLength(), 0));
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        SliderLine& slider = sliders[size_t(i)];
        if (slider.linesDirty) {
            rebuildLines(slider);
            slider.measureLabels(dc, options.showNoteName, options.showFrequency);
        }
        slider.layoutLinePositions(dc);
    }
    drawLabelsAgain(dc, flag);
}

void SliderData::drawLabelsAgain(DeviceContext& dc, bool flag)
{
    if (!options.showSliders)
        return;
    dc.beginSliders();
    dc.setLineWidth(ColorTable::getScaledLineWidth(ColorTable::NormalLine));
    dc.setSliderFlag(flag);
    // These flags are static, not held per document, so they are set anew before each pass over
    // the labels.
    Line::s_markedPlaying = playMarksApply && playFocused;
    Line::s_selectedPlaying = playMarksApply && playSelected;
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i)
        sliders[size_t(i)].drawLabels(dc);
}

void SliderData::drawBoundaries(DeviceContext& dc)
{
    if (!options.showSliders)
        return;
    const uint32_t colour = ColorTable::getColorRgb(
        options.highlightNoteBoundaries ? ColorTable::HighlightedNoteBoundary : ColorTable::NoteBoundary);
    const int end = std::min<int>(endVisible, static_cast<int>(sliders.size()));
    for (int i = std::max(firstVisible, 0); i < end; ++i) {
        SliderLine& slider = sliders[size_t(i)];
        slider.layoutHandles(dc, &slider == hoverSlider ? limitDragFrequency : 0.0f);
        if (slider.extentStart > 0.0f && slider.extentStart < 1.0f)
            dc.drawBoundary(colour, slider.extentStart);
        // Touching sliders share one boundary, drawn by the later one as its start: 0.2 to 0.4 and
        // 0.4 to 0.7 give lines at 0.2, 0.4 and 0.7. The last visible slider has no successor here
        // and draws its own end.
        const bool nextStartsHere
            = i + 1 < end && std::fabs(sliders[size_t(i + 1)].extentStart - slider.extentEnd) < 0.000001f;
        if (slider.extentEnd > 0.0f && slider.extentEnd < 1.0f && !nextStartsHere)
            dc.drawBoundary(colour, slider.extentEnd);
    }
}

void SliderData::rebuildDirtyLines(DeviceContext& dc)
{
    // The context holds the view's own (mutable) axis; its change report is consumed here.
    LinLogConverter& axis = const_cast<LinLogConverter&>(dc.axis());
    // The axis report is cleared below, so after an axis change a slider skipped here would keep
    // lines built for the old axis.
    const bool all = axis.isChanged();
    for (int i = 0; i < numSliders && i < static_cast<int>(sliders.size()); ++i) {
        SliderLine& slider = sliders[size_t(i)];
        if (all || slider.linesDirty) {
            rebuildLines(slider);
            slider.measureLabels(dc, options.showNoteName, options.showFrequency);
        }
    }
    axis.setChanged(false);
}

void SliderData::drawNoteBoxes(QPainter& painter, const NoteBoxMapping& mapping, bool highlighted) const
{
    if (!temporal || !mapping.timeToPixel || !mapping.frequencyToPixel)
        return;
    const QColor fill = highlighted ? QColor(250, 250, 255, 250) : QColor(210, 200, 200, 160);
    const QColor pen = highlighted ? QColor(250, 250, 255, 160) : QColor(210, 200, 200, 128);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(fill);
    auto bar = [&](double start, double length, double at) {
        const QRectF rect = mapping.horizontal ? QRectF(start, at - 2.0, length, 4.0) : QRectF(at - 2.0, start, 4.0, length);
        painter.drawRect(rect);
    };
    for (const SliderLine& slider : sliders) {
        const double start = mapping.timeToPixel(slider.begin);
        const double end = mapping.timeToPixel(slider.end);
        // A note whose mapped end isn't past its start still gets a bar half a pixel long.
        const double length = end > start ? end - start : 0.5;
        bar(start, length, mapping.frequencyToPixel(slider.frequency));
        if (slider.numOvertones > 0)
            bar(start, length, mapping.frequencyToPixel(slider.topOvertoneFrequency()));
    }
    painter.restore();
}

void SliderData::noteGridPoints(bool flag, DeviceContext& dc, std::vector<QPoint>& out) const
{
    out.clear();
    if (!flag)
        return;
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    const LinLogConverter& axis = dc.axis();
    const int low = notes.noteIndex(axis.minimumFrequency());
    const int high = notes.noteIndex(axis.maximumFrequency());
    for (int n = low; n <= high; ++n) {
        const double f = notes.noteFrequency(n);
        // Each note adds two points, the ends of its line across the view, so they must be read in
        // pairs: note indices 40 to 42 give six points.
        out.push_back(dc.mapPoint(0.0, f));
        out.push_back(dc.mapPoint(1.0, f));
    }
}
