/*
 * Builds the nested splits that divide a client rectangle into the panes, scales, handles and
 * video area of one analyzer layout. Construction fixes the scaled sizes and copies the shared
 * metrics. `build` then adjusts the visibility bits, picks a video place, resets the manager, lays
 * out the time ruler, and hands the remaining region to one of the vertical, horizontal or mixed
 * frequency routines before `finishItems` sets the insets. Regions name a side of an earlier
 * split, and sizes are read back from the manager while the tree is growing, so the order of
 * splits matters. Node numbers and item numbers are separate sets: 48 is used as both.
 */
#include "Views/Time/Layout/PaneLayoutBuilder.h"

#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/LabelAtlas.h"
#include "Views/Time/Layout/LayoutSizeSource.h"
#include "Views/Time/Scales/ScaleWindowBase.h"
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include <algorithm>
#include <cmath>

namespace {

// An X cut puts its sides left and right, a Y cut puts them top and bottom, so sizes passed with
// `kCutX` are widths and those passed with `kCutY` are heights.
constexpr int kCutX = 1;
constexpr int kCutY = 0;
// A size at least as large as any region: the first side takes it whole.
constexpr int kWhole = 1 << 28;

// Halves go away from zero, so 7.5 becomes 8 and -7.5 becomes -8.
int roundHalfAway(double value)
{
    return int(std::round(value));
}

} // namespace

// One instance, created on first use, is shared by all callers and handed out by reference, so a
// change made through it is visible to them all.
PaneLayoutMetrics& PaneLayoutMetrics::current()
{
    static PaneLayoutMetrics metrics;
    return metrics;
}

// The separator is derived from the handle after rounding: at scale 1.5, 7.5 rounds to a handle of
// 8, and 8 * 0.618034 = 4.94 gives a separator of 5. The lane count is held to 1..4 because it is
// used as a divisor and because the lane numbering has room for four: a fifth wave lane would use
// node 52 both as a row and as a column cut.
PaneLayoutBuilder::PaneLayoutBuilder(Options::KalventGraphOptions& options, const QRect& clientRect,
    Options::WindowLayout& layout, WindowLayoutManager& manager, uint32_t visibility, bool videoPossible,
    double uiScale, int stackPosition, int laneCount, LayoutSizeSource* ambitusSize,
    LayoutSizeSource* spectrumAmbitusSize, const Calculators& calculators)
    : visibility(visibility)
    , handleThickness(roundHalfAway(5.0 * uiScale))
    , separatorThickness(roundHalfAway(roundHalfAway(5.0 * uiScale) * 0.618034))
    , laneCount(std::clamp(laneCount, 1, 4))
    , stackPosition(stackPosition)
    , keyboardShown(visibility & 1u)
    , ambitusShown(visibility & 2u)
    , options(options)
    , clientRect(clientRect)
    , windowLayout(layout)
    , manager(manager)
    , videoPossible(videoPossible)
    , uiScale(uiScale)
    , ambitusSize(ambitusSize)
    , spectrumAmbitusSize(spectrumAmbitusSize)
    , calculators(calculators)
{
    // The shared metrics are overwritten with this builder's scale, then copied, so a builder
    // constructed later with another scale does not alter the sizes used here. Truncation makes 70
    // at scale 1.25 come out as 87, not 88.
    PaneLayoutMetrics& m = PaneLayoutMetrics::current();
    m.keyboardWidth = int(std::trunc(70.0 * uiScale));
    m.rulerTimeScaleLeadingInset = int(std::trunc(12.0 * uiScale));
    m.rulerTimeScaleTrailingInset = int(std::trunc(2.0 * uiScale));
    m.filmstripHeight = int(std::trunc(40.0 * uiScale));
    metrics = m;
    int width = 0;
    int height = 0;
    LabelAtlas::measureHarmonicMarker(&width, &height);
    harmonicMarkerWidth = width;
    harmonicMarkerHeight = height;
}

// `n` must lie in 0..31, the width of the mask.
void PaneLayoutBuilder::setBit(int n, bool on)
{
    visibility = on ? visibility | (1u << n) : visibility & ~(1u << n);
}

// A positive size belongs to the first side; callers pass a negative one to fix the second side,
// as `-t` does for the time scale at the bottom of the ruler. Size 0 leaves the first side empty.
// `first` and `second` are the items filling the sides, -1 for none. A side with an item can still
// be cut further, as item 13 and node 13 share one region.
void PaneLayoutBuilder::split(
    int node, int orientation, int size, Region parent, int first, int second, int handle, int handleKind)
{
    manager.addSplit(node, orientation, size, handle, parent.node, parent.side, first, second, handleKind);
}

// The sign works as in `split`: a negative fraction is the second side's share. Callers hide a
// part by passing 0.0 or 1.0, which keeps the node in place for the splits below it.
void PaneLayoutBuilder::splitByFraction(int node, int orientation, double fraction, Region parent, int first,
    int second, int handle, int handleKind)
{
    manager.addSplitByFraction(
        node, orientation, handle, parent.node, parent.side, first, second, handleKind, fraction);
}

// A node must have been split before its sides can be measured; an index below 1 yields the whole
// outer rectangle.
LayoutRect PaneLayoutBuilder::regionRect(Region region) const
{
    const int index = manager.nodeIndex(region.node);
    if (index < 1)
        return manager.outer();
    const LayoutNode& node = manager.allNodes()[size_t(index)];
    return region.side == 0 ? node.firstRect : node.secondRect;
}

// The right edge is exclusive, so no 1 is added as with `QRect` corners. The item must already be
// placed by a split.
int PaneLayoutBuilder::itemWidth(int id) const
{
    const LayoutRect& r = manager.itemAtConst(id).rect;
    return r.x2 - r.x1;
}

int PaneLayoutBuilder::itemHeight(int id) const
{
    const LayoutRect& r = manager.itemAtConst(id).rect;
    return r.y2 - r.y1;
}

// A missing calculator counts as a scale of extent 0.
int PaneLayoutBuilder::extent(ScaleWindowBase* calculator, bool horizontal)
{
    return calculator ? calculator->requiredLabelExtent(horizontal) : 0;
}

int PaneLayoutBuilder::ambitusWidth() const
{
    return ambitusSize ? ambitusSize->layoutSize() : 0;
}

int PaneLayoutBuilder::colorLegendWidth() const
{
    if (!bit(28))
        return 0;
    ScaleWindowSizeCalculator legend(5);
    return 2 * legend.maxRequiredSizeUnitOnly();
}

// Returns the visibility mask as changed on the way, which can differ from the one passed in:
// besides the changes here, `layoutHorizontalFrequency` may turn bits 2 and 5 on. Bit 2 is cleared
// before bit 5 copies it, so without a time axis or a spectrum both end up off.
uint32_t PaneLayoutBuilder::build()
{
    const AnalyzerDisplayMode& mode = options.getAnalyzerDisplayMode();
    if (!mode.hasTimeAxis())
        setBit(2, false);
    setBit(19, bit(7));
    spectrumShown = mode.showsBothPanes() || mode.isSpectrumOnly();
    bothPanes = mode.showsBothPanes();
    if (!mode.showsSpectrum())
        setBit(5, bit(2));

    // Placement 3 has three outcomes: the top row when bit 7 is off, the wave corner when both
    // panes are shown with vertical frequency axes, and the column otherwise. Placement 4 needs
    // bit 3 and also falls back to the column. Any other value outside 1..4 leaves the video out.
    const bool v = videoPossible && bit(11);
    const int p = windowLayout.videoPlacement;
    videoInWaveCorner = v && bit(7) && p == 3 && windowLayout.spectrogramFrequencyVertical
        && windowLayout.spectrumFrequencyVertical && bothPanes;
    VideoPlace video = VideoPlace::None;
    if (!v)
        video = VideoPlace::None;
    else if (p == 2 || (p == 3 && !bit(7)))
        video = VideoPlace::TopRow;
    else if (p == 4 && bit(3))
        video = VideoPlace::Ruler;
    else if (videoInWaveCorner)
        video = VideoPlace::WaveCorner;
    else if (p == 1 || p == 3 || p == 4)
        video = VideoPlace::Column;

    // Stack positions 1 and 2 force the ruler to the top and bottom; other positions follow the
    // stored setting.
    const bool rulerOnTop = stackPosition == 1 ? true
        : stackPosition == 2                   ? false
                                               : windowLayout.timeRulerOnTop;

    // Must come before the ruler and the wave block are laid out, as both reserve room from the
    // stored extent.
    if (calculators.time) {
        timeScaleThickness = calculators.time->requiredThickness(true);
        timeScaleExtent = calculators.time->requiredLabelExtent(true);
    }
    windowLayout.clampPaneRatios();

    // Corners ordered as given (QRect::normalized would move reversed corners inwards by one).
    const QRect ordered(QPoint(std::min(clientRect.left(), clientRect.right()),
                            std::min(clientRect.top(), clientRect.bottom())),
        QPoint(std::max(clientRect.left(), clientRect.right()),
            std::max(clientRect.top(), clientRect.bottom())));
    // The tree has to be emptied before the first split, and the regions below all hang from it.
    manager.reset(ordered, kItemCount);

    layoutTimeRuler(rulerOnTop, video);

    // The side of node 18 left over by the ruler; it must match the choice made in
    // `layoutTimeRuler`.
    const Region main { 18, rulerOnTop ? 1 : 0 };
    Region below = main;
    if (video == VideoPlace::TopRow) {
        splitByFraction(94, kCutY, windowLayout.videoViewHeight, main, 12, -1);
        split(95, kCutY, handleThickness, { 94, 1 }, 16, -1, 15, 1);
        below = { 95, 1 };
    }

    // Node 6 exists with or without a video column, so the frequency routines can use `{ 6, 0 }`
    // either way. Its first side is item 31, whose width `layoutMixedFrequency` reads.
    if (video == VideoPlace::Column)
        splitByFraction(6, kCutX, windowLayout.videoViewWidth, below, 31, -1);
    else
        split(6, kCutX, kWhole, below, 31, -1);
    split(5, kCutX, handleThickness, { 6, 1 }, 15, -1, 13, 1);
    if (video == VideoPlace::Column)
        splitByFraction(20, kCutY, 1.0, { 5, 1 }, 12, -1);
    else
        splitByFraction(20, kCutY, 0.0, { 5, 1 }, -1, -1);

    // With the spectrum alone, keyboard and ambitus follow their own bits 21 and 22 in place of
    // bits 0 and 1.
    if (mode.isSpectrumOnly()) {
        keyboardShown = bit(21);
        ambitusShown = bit(22);
        if (windowLayout.spectrumFrequencyVertical)
            layoutVerticalFrequency({ 6, 0 }, true, false, true, 6);
        else
            layoutHorizontalFrequency();
    } else if (!windowLayout.spectrogramFrequencyVertical) {
        layoutHorizontalFrequency();
    } else if (!windowLayout.spectrumFrequencyVertical && bothPanes) {
        layoutMixedFrequency();
    } else {
        layoutVerticalFrequency(
            { 6, 0 }, false, windowLayout.spectrumFrequencyVertical && bothPanes, true, 6);
    }

    finishItems();
    return visibility;
}

// The ruler sits in the first side of node 18 when on top and in the second when at the bottom.
// The handle, item 24, is cut from the ruler's own share on the edge facing the main area, hence
// the changed sign of `h`.
void PaneLayoutBuilder::layoutTimeRuler(bool onTop, VideoPlace video)
{
    const int h = handleThickness;
    const double fraction = windowLayout.timeRulerHeight2;
    Region rulerRegion { 26, 0 };
    if (onTop) {
        splitByFraction(18, kCutY, bit(3) ? fraction : 0.0, { -1, 0 }, -1, 14);
        split(26, kCutY, -h, { 18, 0 }, 45, 24, 8, 2);
        rulerRegion = { 26, 0 };
    } else {
        splitByFraction(18, kCutY, bit(3) ? -fraction : 1.0, { -1, 0 }, 14, -1);
        split(26, kCutY, h, { 18, 1 }, 24, 45, 8, 1);
        rulerRegion = { 26, 1 };
    }

    const int rulerHeight = itemHeight(45);
    // The time scale is dropped when it would take more than a third of the ruler: an extent of 13
    // fits a height of 40 (39), one of 14 does not (42).
    const int t = bit(20) && timeScaleExtent > 0 && 3 * timeScaleExtent <= rulerHeight ? timeScaleExtent : 0;
    const int a = bit(15) ? extent(calculators.rulerAmplitude, false) : 0;
    // The filmstrip stays only if each lane keeps at least the strip's height. With a strip of 40,
    // two lanes and a time scale of 13, the ruler needs 80 + 53 = 133 pixels.
    int f = hasVideo && windowLayout.showTimeRulerFilmstrip && bit(3) ? metrics.filmstripHeight : 0;
    if (laneCount * f > rulerHeight - (t + f))
        f = 0;

    Region content = rulerRegion;
    if (video == VideoPlace::Ruler) {
        splitByFraction(96, kCutX, windowLayout.videoViewWidth, rulerRegion, -1, -1);
        split(97, kCutX, h, { 96, 1 }, 92, 12, 16, 1);
        content = { 96, 0 };
    }
    split(36, kCutY, 0, content, -1, -1);
    layoutRulerLanes({ 36, 1 }, t, a, f);
}

// With one lane the amplitude column is cut first and everything else lies to its right. With
// several, the time scale and filmstrip rows are cut off first, and each is then indented by `a`
// so that it lines up with the lanes. Node 22 therefore hangs from a different parent in the two
// cases.
void PaneLayoutBuilder::layoutRulerLanes(Region content, int t, int a, int f)
{
    if (laneCount == 1) {
        split(22, kCutX, a, content, 23, -1);
        split(32, kCutY, t > 0 ? -t : kWhole, { 22, 1 }, f > 0 ? -1 : 6, 34);
        if (f > 0)
            split(100, kCutY, -f, { 32, 0 }, 6, 94);
        return;
    }
    split(32, kCutY, t > 0 ? -t : kWhole, content, -1, -1);
    Region lanes { 32, 0 };
    if (f > 0) {
        split(100, kCutY, -f, { 32, 0 }, -1, -1);
        split(101, kCutX, a, { 100, 1 }, -1, 94);
        lanes = { 100, 0 };
    }
    layoutLaneRows(lanes, true, a);
    if (t > 0)
        split(22, kCutX, a, { 32, 1 }, -1, 34);
}

// Stacks the lanes from top to bottom, each with an amplitude column of the same width on its
// left. The spare pixels go to the first rows: a height of 103 with four lanes gives q = 25 and r
// = 3, so 26, 26, 26 and 25. The last lane adds no row split and takes what is left.
void PaneLayoutBuilder::layoutLaneRows(Region lanes, bool ruler, int columnWidth)
{
    const int n = laneCount;
    const LayoutRect area = regionRect(lanes);
    const int height = std::max(area.y2 - area.y1, 0);
    const int q = height / n;
    const int r = height - q * n;
    const int firstRowNode = ruler ? 56 : 49;
    const int firstCutNode = ruler ? 59 : 52;
    Region row = lanes;
    for (int k = 0; k < n; ++k) {
        Region rowRegion = row;
        if (k < n - 1) {
            const int node = firstRowNode + k;
            split(node, kCutY, k < r ? q + 1 : q, row, -1, -1);
            rowRegion = { node, 0 };
            row = { node, 1 };
        }
        // Wave lanes use items 48..51 and 52..55. Ruler lanes use 23 and 60..62 for amplitudes and
        // 6 and 57..59 for lanes, which leaves item 56 to the wave block's time scale.
        const int amplitude = ruler ? (k == 0 ? 23 : 59 + k) : 48 + k;
        const int lane = ruler ? (k == 0 ? 6 : 56 + k) : 52 + k;
        split(firstCutNode + k, kCutX, columnWidth, rowRegion, amplitude, lane);
        LayoutItem& item = manager.itemAt(amplitude);
        // The lane's height is known only once the split above has placed it.
        item.axisLength = itemHeight(lane);
        item.setHorizontal(false);
    }
}

// Lays out panes whose frequency axis runs upwards: wave block on top, panes in the middle, time
// row at the bottom. `sideBySide` puts item 3 to the right of item 2. The caller passes
// `legendAllowed` as false when it places the legend itself.
void PaneLayoutBuilder::layoutVerticalFrequency(
    Region parent, bool spectrumOnly, bool sideBySide, bool legendAllowed, int handle)
{
    const int h = handleThickness;
    manager.itemAt(0).setHorizontal(false);
    for (int id : { 8, 7, 56, 34 })
        manager.itemAt(id).setHorizontal(true);

    // One column width serves both the frequency scale and the wave amplitudes, so the wave lanes
    // start at the same x as the panes. With keyboard 70, ambitus 30 and f 40, both start 140 from
    // the left.
    int f = 0;
    if (bit(6)) {
        f = extent(calculators.frequency, false);
        if (bit(19))
            f = std::max(f, extent(calculators.waveAmplitude, false));
    }
    const bool s5 = (spectrumOnly || sideBySide) && bit(5);
    const int lg = legendAllowed && bit(28) ? colorLegendWidth() : 0;
    const Options::AnalyzerDisplayType& display = options.analyzerDisplayType();
    const int hm = (spectrumOnly || sideBySide) && display.harmonicsLabel && display.displaySpectrum
        ? harmonicMarkerWidth
        : 0;
    const int ambitus = ambitusShown ? ambitusWidth() : 0;
    const int keyboard = keyboardShown ? metrics.keyboardWidth : 0;

    splitByFraction(21, kCutY, bit(7) ? windowLayout.waveViewHeight2 : 0.0, { parent.node, 0 }, -1, -1);
    split(30, kCutY, -h, { 21, 0 }, -1, 33, handle, 2);
    split(3, kCutY, bit(2) || s5 ? -extent(calculators.time, true) : kWhole, { 21, 1 }, -1, -1);
    split(28, kCutY, 0, { 3, 0 }, -1, -1);
    split(1, kCutX, ambitus, { 28, 1 }, 5, -1, 5, 0);
    split(11, kCutX, keyboard, { 1, 1 }, 4, -1);
    split(8, kCutX, f, { 11, 1 }, 0, -1);
    // A width of 0 needs `kWhole`: negating it would give size 0, which leaves the first side
    // nothing. The same holds for the other conditional sizes here.
    split(86, kCutX, lg > 0 ? -lg : kWhole, { 8, 1 }, -1, lg > 0 ? 89 : -1);
    split(91, kCutX, hm > 0 ? -hm : kWhole, { 86, 0 }, 13, 28);
    if (sideBySide) {
        splitByFraction(13, kCutX, windowLayout.secondarySpectrumWidth, { 91, 0 }, 2, -1);
        split(14, kCutX, h, { 13, 1 }, 27, 3, 9, 1);
    } else {
        split(13, kCutX, kWhole, { 91, 0 }, 2, -1);
    }
    // Everything to the right of item 2 is kept free of wave lanes so that both end at the same x:
    // markers 12, legend 30, item 3 at 400 and a handle of 5 give 447. Item 3 must be placed
    // before this is read.
    const int rightPart = sideBySide ? hm + lg + itemWidth(3) + h : lg;
    split(12, kCutX, rightPart > 0 ? -rightPart : kWhole, { 30, 0 }, -1, -1);
    split(10, kCutX, keyboard + ambitus, { 12, 0 }, 9, -1);
    split(77, kCutX, bit(7) ? separatorThickness : 0, { 12, 1 }, 79, -1);
    split(87, kCutX, hm + lg > 0 ? -(hm + lg) : kWhole, { 3, 1 }, -1, 91);

    layoutWaveBlock(10, f);
    layoutWaveSideArea(77);

    if (!sideBySide) {
        // Without a second pane the row holds a single scale: item 8 when the spectrum's scale is
        // wanted, else item 7.
        split(9, kCutX, s5 ? 0 : kWhole, { 87, 0 }, 7, -1);
        split(35, kCutX, 0, { 9, 1 }, 36, s5 ? 8 : -1, 9, 1);
        if (spectrumOnly)
            manager.itemAt(2).linkedItem = 28;
    } else {
        // Reserving item 3's width plus the handle puts item 8 exactly under item 3.
        split(9, kCutX, -(itemWidth(3) + h), { 87, 0 }, 7, -1);
        split(35, kCutX, h, { 9, 1 }, 36, s5 ? 8 : -1, 9, 1);
        manager.placeItemOverHandle(9, 37, 0, int(std::trunc(uiScale)));
        manager.itemAt(3).linkedItem = 28;
    }
}

// Lays out panes whose frequency axis runs sideways, so keyboard, ambitus and frequency scale
// become rows below the panes and their widths are used as heights. Time and intensity move to the
// column on the left.
void PaneLayoutBuilder::layoutHorizontalFrequency()
{
    const int h = handleThickness;
    const Options::AnalyzerDisplayType& display = options.analyzerDisplayType();
    const int hh
        = display.harmonicsLabel && display.displaySpectrum && spectrumShown ? harmonicMarkerHeight : 0;
    int lw = 0;
    // Time and intensity share the left column, so either bit turns both on. The column takes the
    // widest scale: 30, 45 and 38 give 45, and the wave block uses the same width to stay aligned.
    if (bit(2) || bit(5)) {
        setBit(2, true);
        setBit(5, true);
        if (bit(19))
            lw = std::max(extent(calculators.waveAmplitude, false), 0);
        lw = std::max({ lw, extent(calculators.time, false), extent(calculators.intensity, false) });
    }

    splitByFraction(21, kCutY, bit(7) ? windowLayout.waveViewHeight2 : 0.0, { 6, 0 }, -1, -1);
    split(30, kCutY, -h, { 21, 0 }, -1, 33, 6, 2);
    split(10, kCutX, 0, { 30, 0 }, -1, -1);
    layoutWaveBlock(10, lw);
    split(92, kCutY, hh, { 21, 1 }, -1, -1);
    split(93, kCutX, lw, { 92, 0 }, 30, 29);
    split(3, kCutX, lw, { 92, 1 }, -1, -1);
    split(1, kCutY, ambitusShown ? -ambitusWidth() : kWhole, { 3, 1 }, -1, 5, 4, 0);
    split(11, kCutY, keyboardShown ? -metrics.keyboardWidth : kWhole, { 1, 0 }, -1, 4);
    split(8, kCutY, bit(6) ? -extent(calculators.frequency, true) : kWhole, { 11, 0 }, 13, 0);
    // The negative fraction gives item 2, the lower pane, its share; item 3 gets the rest above
    // it.
    if (bothPanes)
        splitByFraction(13, kCutY, -windowLayout.secondarySpectrumWidth, { 8, 0 }, -1, 2);
    else
        split(13, kCutY, 0, { 8, 0 }, -1, 2);
    split(39, kCutY, -h, { 13, 0 }, 3, 27, 11, 2);
    // With both panes, the upper part of the left column is as high as item 3 plus the handle, so
    // item 8 sits beside item 3 and item 7 starts level with item 2. Node 39 must be split first,
    // as it settles item 3's height.
    split(27, kCutY, bothPanes && bit(5) ? itemHeight(3) + h : kWhole, { 3, 0 }, -1,
        bothPanes || spectrumShown ? 7 : -1);
    split(29, kCutY, spectrumShown ? -h : kWhole, { 27, 0 }, bothPanes || spectrumShown ? 8 : 7, 35, 11, 2);

    LayoutItem& time = manager.itemAt(7);
    time.setHorizontal(false);
    time.axisLength = itemHeight(2);
    manager.itemAt(0).setHorizontal(true);
    manager.itemAt(8).setHorizontal(false);
    if (bothPanes) {
        manager.placeItemOverHandle(11, 37, 0, 0);
        manager.itemAt(3).linkedItem = 29;
    } else {
        manager.itemAt(2).linkedItem = 29;
    }
}

// Combines a spectrogram with a vertical frequency axis and a spectrum with a horizontal one,
// either stacked or side by side. The first block is left to `layoutVerticalFrequency`; the second
// is built here in `{ 39, 1 }`.
void PaneLayoutBuilder::layoutMixedFrequency()
{
    const int h = handleThickness;
    const Options::AnalyzerDisplayType& display = options.analyzerDisplayType();
    const int k = keyboardShown ? metrics.keyboardWidth : 0;
    const int a = ambitusShown ? ambitusWidth() : 0;
    int f = 0;
    if (bit(6)) {
        f = extent(calculators.frequency, false);
        if (bit(19))
            f = std::max(f, extent(calculators.waveAmplitude, false));
    }
    // Must add up to the same columns that `layoutVerticalFrequency` cuts on the left, or the
    // fraction below would apply to the wrong width.
    const int left = k + a + f;
    const int intensity = bit(5) ? extent(calculators.intensity, false) : 0;
    int hh = display.harmonicsLabel && display.displaySpectrum ? harmonicMarkerHeight : 0;
    const bool stacked = windowLayout.horzSpectrumStacked;

    if (stacked) {
        splitByFraction(38, kCutY, windowLayout.secondarySpectrumWidth, { 6, 0 }, 32, -1);
        split(39, kCutY, h, { 38, 1 }, 37, -1, 12, 1);
    } else {
        // The fraction covers only the width beyond the scales: with left 140, a total of 1140 and
        // 0.6, the size is 140 + 600 = 740.
        const int size = left + roundHalfAway(windowLayout.secondarySpectrumWidth * (itemWidth(31) - left));
        split(38, kCutX, size, { 6, 0 }, -1, -1);
        split(39, kCutX, h, { 38, 1 }, 37, -1, 10, 1);
    }
    layoutVerticalFrequency({ 38, 0 }, false, false, stacked, stacked ? 7 : 6);

    // Has to follow the call above, which sets item 8 to horizontal.
    manager.itemAt(8).setHorizontal(false);
    manager.itemAt(1).setHorizontal(true);
    // The legend appears once: stacked, the vertical routine has placed it; side by side, it goes
    // to the right of the spectrum.
    const int legend = bit(28) && !stacked ? colorLegendWidth() : 0;
    split(88, kCutX, legend > 0 ? -legend : kWhole, { 39, 1 }, -1, stacked ? -1 : 89);
    const LayoutRect block = regionRect({ 88, 0 });
    // The marker row may take at most a quarter of the block: 20 pixels fit a height of 80 but not
    // 79.
    if (4 * hh > block.y2 - block.y1)
        hh = 0;
    split(92, kCutY, hh, { 88, 0 }, -1, -1);
    split(93, kCutX, intensity, { 92, 0 }, 30, 29);
    split(40, kCutX, intensity, { 92, 1 }, 8, -1);
    const int spectrumAmbitus = bit(22) && spectrumAmbitusSize ? spectrumAmbitusSize->layoutSize() : 0;
    split(42, kCutY, bit(22) ? -spectrumAmbitus : kWhole, { 40, 1 }, -1, 42);
    split(43, kCutY, bit(21) ? -metrics.keyboardWidth : kWhole, { 42, 0 }, -1, 41);
    split(41, kCutY, bit(6) ? -extent(calculators.spectrumFrequency, true) : kWhole, { 43, 0 }, 3, 1);
    manager.itemAt(3).linkedItem = 29;
}

// Fills the second side of `node` with the wave lanes, an optional filmstrip and the time scale
// below them. `columnWidth` comes from the caller so that the amplitude column lines up with the
// scales of the panes.
void PaneLayoutBuilder::layoutWaveBlock(int node, int columnWidth)
{
    if (!bit(7))
        return;
    const int n = laneCount;
    const int ts = bit(4) ? timeScaleExtent : 0;
    const LayoutRect region = regionRect({ node, 1 });
    int avail = std::max(region.y2 - region.y1 - ts, 0);
    int fs = 0;
    if (hasVideo && windowLayout.showWaveViewFilmstrip) {
        // The strip is shown only if each lane stays at least as high as the strip: 40 with four
        // lanes needs 200 pixels, as (200 - 40) / 4 = 40, while 199 gives 39.
        if (metrics.filmstripHeight <= (avail - metrics.filmstripHeight) / n)
            fs = metrics.filmstripHeight;
        avail = std::max(avail - fs, 0);
    }
    const int q = avail / n;
    const int r = avail - q * n;

    // The lane heights, spare pixels, filmstrip and time scale add up again to the region's
    // height, unless the time scale alone is higher than the region.
    split(47, kCutY, r + n * q + fs + ts, { node, 1 }, -1, -1);
    split(45, kCutY, 0, { 47, 0 }, -1, -1);
    if (n >= 2) {
        split(48, kCutY, bit(4) ? -ts : kWhole, { 45, 1 }, -1, -1);
        Region lanes { 48, 0 };
        if (fs > 0) {
            split(98, kCutY, -fs, { 48, 0 }, -1, -1);
            split(99, kCutX, columnWidth, { 98, 1 }, -1, 93);
            lanes = { 98, 0 };
        }
        layoutLaneRows(lanes, false, columnWidth);
        if (bit(4))
            split(46, kCutX, columnWidth, { 48, 1 }, -1, 56);
        return;
    }
    // A single lane has its amplitude column cut over the full height, so filmstrip and time scale
    // are already indented and need no cut of their own.
    split(46, kCutX, columnWidth, { 45, 1 }, 48, -1);
    if (fs > 0) {
        split(48, kCutY, bit(4) ? -ts : kWhole, { 46, 1 }, -1, 56);
        split(98, kCutY, -fs, { 48, 0 }, 52, 93);
    } else {
        split(48, kCutY, bit(4) ? -ts : kWhole, { 46, 1 }, 52, 56);
    }
    LayoutItem& amplitude = manager.itemAt(48);
    amplitude.axisLength = itemHeight(52);
    amplitude.setHorizontal(false);
}

// Item 12, the video, takes this area in the wave corner placement; otherwise item 10 fills it.
void PaneLayoutBuilder::layoutWaveSideArea(int node)
{
    split(71, kCutY, kWhole, { node, 1 }, videoInWaveCorner ? 12 : 10, -1);
}

// Runs after all splits because it reads the final rectangles, and its axis lengths for items 7
// and 8 replace any set earlier.
void PaneLayoutBuilder::finishItems()
{
    const LayoutRect view = manager.itemAtConst(2).rect;
    // With a vertical frequency axis, the time scale's row starts at the outer left edge and not
    // under item 2. With the outer edge at 0 and item 2 at 140, the inset is 140.
    const int d = view.x1 - manager.outer().x1;
    LayoutItem& time = manager.itemAt(7);
    time.leadingInset = d;
    time.axisLength = std::max(itemHeight(2), 0);
    LayoutItem& intensity = manager.itemAt(8);
    // With both panes item 8 has its own cell aligned with item 3 and needs no inset; with one
    // pane it is measured against item 2.
    intensity.leadingInset = bothPanes ? 0 : d;
    intensity.axisLength = bothPanes ? itemHeight(3) : itemHeight(2);
    LayoutItem& rulerTime = manager.itemAt(34);
    rulerTime.leadingInset = int(std::trunc(12.0 * uiScale));
    rulerTime.trailingInset = int(std::trunc(2.0 * uiScale));
    manager.itemAt(17).leadingInset = view.x1;
    // With a single ruler lane this is the only place that sets the amplitude's axis length, as
    // `layoutLaneRows` is not run for it.
    manager.itemAt(23).axisLength = itemHeight(6);
}
