/*
 * Paints frequency bands through the drawing context and turns a mouse position into a band and a
 * hit code. Both sides work in pixels obtained from the view's axis, with orientation deciding
 * whether frequency runs along x or y. The painting goes from the list to each band's frame and,
 * for the hovered band, on to its strength slider. The hit test first picks a band by its edges,
 * then looks along that edge for grips, controls and the slider, using the same button layout as
 * the painting.
 */
#include "Analysis/Filters/FilterHandles.h"

#include "Analysis/Filters/FilterDrawContext.h"
#include "Analysis/Filters/FilterViewGeometry.h"
#include "Analysis/Filters/FrequencyFilter.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Filters/FrequencyFilterMetrics.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Display/NoteSliderMetrics.h"
#include "Settings/Colors/ColorTable.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace FilterHandles {

namespace {

int rnd(double value)
{
    return static_cast<int>(std::lround(value));
}

uint32_t pack(const QColor& colour)
{
    // Each channel is made unsigned before its shift, so an alpha of 128 or more does not run into
    // the sign bit. Red 255 with alpha 128 and no green or blue gives 0x800000FF.
    return uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16
        | uint32_t(colour.alpha()) << 24;
}

bool within(double u, double from, double to)
{
    return u >= from && u <= to;
}

} // namespace

int roundedAxisPixel(const LinLogConverter& axis, double frequency)
{
    const int pixel = rnd(axis.frequencyToPixel(frequency));
    // Mirrors the pixel within the axis span: with first pixel 0 and length 400, pixel 100 becomes
    // 299.
    if (axis.isInverted())
        return static_cast<int>(axis.firstPixel() + axis.pixelLength()) - 1 - pixel;
    return pixel;
}

uint32_t packedColor(const FrequencyFilter& filter)
{
    return pack(ColorTable::getQColor(
        filter.enabled ? ColorTable::FrequencyFilterFrameLine : ColorTable::DisabledFrequencyFilter));
}

void drawFrame(
    const FrequencyFilter& filter, const FilterViewGeometry& geometry, bool showSlider, bool hovered)
{
    FilterDrawContext* context = geometry.context;
    if (!context || !geometry.axis)
        return;
    const FrequencyFilterMetrics& metrics = FrequencyFilterMetrics::instance();
    // Kept in a variable because the slider drawing changes the context's colour and needs this
    // one for its ticks.
    const uint32_t colour = packedColor(filter);
    context->setColor(colour);
    const double width = hovered ? metrics.highlightLineWidth() : metrics.lineWidth();
    context->setLineWidth(width);
    // Taken from the highlight width even for a band that is not hovered, so the frame's ends stay
    // put when hovering thickens the line.
    const double inset = std::trunc(metrics.highlightLineWidth());
    const LinLogConverter& axis = *geometry.axis;
    if (geometry.orientation == 0) {
        const int x1 = rnd(axis.frequencyToPixel(filter.lowerFrequency));
        const int x2 = rnd(axis.frequencyToPixel(filter.upperFrequency));
        context->drawFrame(x1, inset, x2, geometry.height - inset, width);
        if (showSlider && hovered)
            drawStrengthSliderBackground(geometry, 0, colour, x1);
    } else {
        // Screen y grows downwards, so the upper frequency gives the smaller y. With an axis of
        // 400 pixels, edges at axis pixels 300 and 100 land at y 100 and 300. The slider therefore
        // hangs on the upper edge here, but on the lower edge when frequency runs along x.
        const int y1 = rnd(axis.pixelLength() - axis.frequencyToPixel(filter.upperFrequency));
        const int y2 = rnd(axis.pixelLength() - axis.frequencyToPixel(filter.lowerFrequency));
        context->drawFrame(inset, y1, geometry.width - inset, y2, width);
        if (showSlider && hovered)
            drawStrengthSliderBackground(geometry, 1, colour, y1);
    }
}

void drawStrengthSliderBackground(
    const FilterViewGeometry& geometry, int orientation, uint32_t bandColor, double edgePixel)
{
    FilterDrawContext* context = geometry.context;
    if (!context)
        return;
    const FrequencyFilterMetrics& metrics = FrequencyFilterMetrics::instance();
    const ButtonPositions& buttons = geometry.buttons;
    const double e = edgePixel;
    // The track runs past both slider ends by the overhang, and the end ticks sit on these
    // extended positions rather than on the slider's own ends.
    const double a = buttons.sliderStart - metrics.sliderOverhang();
    const double b = buttons.sliderEnd + metrics.sliderOverhang();
    const double lineWidth = metrics.lineWidth();

    if (orientation == 0) {
        context->setColor(0, 0, 0, 128);
        context->setLineWidth(lineWidth);
        context->drawVerticalLine(e, a, b);
    } else {
        const QColor fill = ColorTable::getQColor(ColorTable::SizerHandleFill);
        context->setColor(fill.red(), fill.green(), fill.blue(), 128);
        context->setLineWidth(lineWidth);
        // The two long sides lie half a line width either side of the edge, which keeps the track
        // centred on it.
        context->drawFrame(a, e - lineWidth / 2, b, e + lineWidth / 2, lineWidth);
    }
    context->setColor(bandColor);
    context->setLineWidth(metrics.sliderLineWidth());

    const double half = metrics.tickHalfLength();
    // Ticks cross the track at right angles, centred on the band edge: with a half length of 4 and
    // the edge at 100 they reach from 96 to 104.
    const auto tick = [&](double at) {
        if (orientation == 0)
            context->drawHorizontalLine(at, e - half, e + half);
        else
            context->drawVerticalLine(at, e - half, e + half);
    };
    tick(buttons.strengthOnePixel + metrics.markSpacing() / 4);
    context->setLineWidth(metrics.sliderLineWidth());
    tick(a);
    tick(b);
}

void drawFilterFrames(const FrequencyFilterData& data, const FilterViewGeometry& geometry, bool showSlider)
{
    if (!geometry.context)
        return;
    // Hovering is decided by address, so hoveredFilter must point into this same list; an equal
    // band elsewhere would not be highlighted.
    for (const FrequencyFilter& filter : data.filters)
        drawFrame(filter, geometry, showSlider, &filter == data.hoveredFilter);
}

int findFilterPx(FrequencyFilterData& data, double x, double y, const FilterViewGeometry& geometry,
    FrequencyFilter*& filter)
{
    filter = nullptr;
    if (data.filters.empty() || !geometry.axis)
        return Nothing;
    const LinLogConverter& axis = *geometry.axis;
    const bool horizontal = geometry.orientation == 0;
    // From here t is the mouse position along the frequency axis and u the position across it,
    // along a band's edge.
    const double t = horizontal ? x : y;
    const double u = horizontal ? y : x;
    const double h = NoteSliderMetrics::sliderHandleSize;
    const double grab = NoteSliderMetrics::sliderGrabDistance;

    // Two searches share the loop. The nearest edge overall is the fallback, while grabbed is the
    // first band in list order with an edge within half a handle, even if a later band is nearer.
    double best = 10000.0;
    int bestCode = Nothing;
    FrequencyFilter* nearest = nullptr;
    FrequencyFilter* grabbed = nullptr;
    bool grabbedUpper = false;
    for (FrequencyFilter& candidate : data.filters) {
        const double du = std::fabs(t - roundedAxisPixel(axis, candidate.upperFrequency));
        const double dl = std::fabs(t - roundedAxisPixel(axis, candidate.lowerFrequency));
        // On equal distances the lower edge wins over the upper one, and a later band replaces an
        // earlier one.
        if (dl <= std::min(du, best)) {
            bestCode = LowerEdge;
            nearest = &candidate;
        } else if (du <= best) {
            bestCode = UpperEdge;
            nearest = &candidate;
        }
        best = std::min({ best, du, dl });
        if (!grabbed) {
            // The upper edge is tested first, so a band narrow enough to have both edges in reach
            // is grabbed by its upper edge.
            if (du <= h / 2) {
                grabbed = &candidate;
                grabbedUpper = true;
            } else if (dl <= h / 2) {
                grabbed = &candidate;
            }
        }
    }

    if (!grabbed) {
        if (best <= grab) {
            filter = nearest;
            return bestCode;
        }
        return Nothing;
    }

    filter = grabbed;
    const ButtonPositions& p = geometry.buttons;
    const bool several = data.filters.size() >= 2;
    // A layout without a slider has no slider span (both ends are 0).
    const bool onSlider = p.hasSlider() && within(u, p.sliderStart, p.sliderEnd);
    const double edge
        = roundedAxisPixel(axis, grabbedUpper ? grabbed->upperFrequency : grabbed->lowerFrequency);
    // Fallback for a position on no grip, control or slider: the edge itself counts only within
    // the grab distance, which is measured separately from the half handle used above.
    const int edgeCode = std::fabs(t - edge) <= grab ? (grabbedUpper ? UpperEdge : LowerEdge) : Nothing;
    // Control k occupies the pair d[2k], d[2k + 1], both ends included; control 3 reads d[6] and
    // d[7].
    const auto span = [&](int k) { return within(u, p.d[2 * k], p.d[2 * k + 1]); };
    const int mid = (horizontal ? geometry.height : geometry.width) / 2;
    const double gripTolerance = horizontal ? FrequencyFilterMetrics::instance().gripReach() : h;

    // The grip is tested before the controls, so it wins wherever their spans overlap around the
    // middle of the view.
    if (std::fabs(u - mid) <= gripTolerance)
        return grabbedUpper ? UpperGrip : LowerGrip;

    // Which controls respond depends on the grabbed edge. With frequency along x, the lower edge
    // carries the inclusive and exclusive controls and the slider, and the upper edge carries the
    // others.
    if (horizontal) {
        if (!grabbedUpper) {
            if (span(1))
                return InclusiveControl;
            if (span(2))
                return ExclusiveControl;
            if (onSlider)
                return StrengthSlider;
            return edgeCode;
        }
        if (span(4))
            return EnableControl;
        if (span(5) && several)
            return SoloControl;
        if (span(6))
            return DeleteControl;
        if (span(3) && several)
            return WideControl;
        return edgeCode;
    }

    // With frequency along y, the lower edge offers only the wide control. The slider belongs to
    // the upper edge, where it is drawn, and is tested last so that a control overlapping it wins.
    if (!grabbedUpper) {
        if (span(3) && several)
            return WideControl;
        return edgeCode;
    }
    if (span(1))
        return InclusiveControl;
    if (span(2))
        return ExclusiveControl;
    if (span(4))
        return EnableControl;
    if (span(5) && several)
        return SoloControl;
    if (span(6))
        return DeleteControl;
    if (onSlider)
        return StrengthSlider;
    return edgeCode;
}

} // namespace FilterHandles
