/*
 * Translates a dragged pane size in pixels into a layout option, with a rule object for each kind
 * of border. ResizeGeneric calls clampSize on a move and passes the result to storeRatio; the
 * first measures the view's present layout, the second the layout copy it is given. Most rules
 * keep the size between a tenth and nine tenths of an enclosing length and store it as a share of
 * that length. The staff rules store pixels or steps instead.
 */
#include "Views/Graph/States/StateInfo.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Layout/WindowLayout.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <algorithm>
#include <cmath>

namespace KalventGraphViewStates {

namespace {

// Pixels allowed for the border; the ratio rules below add or subtract them before dividing.
constexpr double B = StateInfo::borderAllowance;

int itemWidth(const WindowLayoutManager& manager, int item)
{
    const LayoutRect& r = manager.itemAtConst(item).rect;
    return r.x2 - r.x1;
}

int itemHeight(const WindowLayoutManager& manager, int item)
{
    const LayoutRect& r = manager.itemAtConst(item).rect;
    return r.y2 - r.y1;
}

double ratioOf(double numerator, int length)
{
    // A length below 1, as of an empty item, gives 0 instead of a division by zero or a negative
    // share.
    return length < 1 ? 0.0 : numerator / length;
}

} // namespace

int clampToRatio(int size, int length)
{
    // For a length of 400, a size of 20 becomes 40, 390 becomes 360 and 150 stays; a negative size
    // also ends at 40.
    const double ratio = std::clamp(ratioOf(size, length), 0.1, 0.9);
    // The cast cuts off the fraction, so a size may come back a pixel smaller.
    return int(ratio * length);
}

StateInfo::StateInfo()
{
    CDPI::getInstance();
}

int StateInfo::clampSize(const TrevalonGraphView&, int size) const
{
    // A lower bound only; upper limits come from the rules that override this.
    return std::max(size, 18);
}

// A border without a record field of its own stores nothing.
void StateInfo::storeRatio(const WindowLayoutManager&, Options::WindowLayout&, int) const { }

const ResizeTimeRulerHeightInfo& ResizeTimeRulerHeightInfo::instance()
{
    // Made on the first call and kept until the program ends, so the pointer ResizeGeneric holds
    // during a drag stays valid. The other rules do the same.
    static const ResizeTimeRulerHeightInfo info;
    return info;
}

int ResizeTimeRulerHeightInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    const LayoutRect outer = view.layoutManager().outer();
    return clampToRatio(size, outer.y2 - outer.y1);
}

void ResizeTimeRulerHeightInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // Measured against the whole layout, not one item: size 160 in a height of 800 is stored as
    // (160 + B) / 800.
    record.timeRulerHeight2 = ratioOf(size + B, manager.outer().y2 - manager.outer().y1);
}

const ResizeWaveViewHeightXTimeYFreqInfo& ResizeWaveViewHeightXTimeYFreqInfo::instance()
{
    static const ResizeWaveViewHeightXTimeYFreqInfo info;
    return info;
}

int ResizeWaveViewHeightXTimeYFreqInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemHeight(view.layoutManager(), 31));
}

void ResizeWaveViewHeightXTimeYFreqInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    record.waveViewHeight2 = ratioOf(size + B, itemHeight(manager, 31));
}

const ResizeWaveViewHeightStackedInfo& ResizeWaveViewHeightStackedInfo::instance()
{
    static const ResizeWaveViewHeightStackedInfo info;
    return info;
}

int ResizeWaveViewHeightStackedInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemHeight(view.layoutManager(), 32));
}

void ResizeWaveViewHeightStackedInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // Writes the same option as the rule before it, but as a share of item 32 instead of 31.
    record.waveViewHeight2 = ratioOf(size + B, itemHeight(manager, 32));
}

const ResizeAmbitusViewWidthInfo& ResizeAmbitusViewWidthInfo::instance()
{
    static const ResizeAmbitusViewWidthInfo info;
    return info;
}

void ResizeAmbitusViewWidthInfo::storeRatio(
    const WindowLayoutManager&, Options::WindowLayout& record, int size) const
{
    // The pixel size goes over unchanged, and the record does its own conversion.
    record.setMaxStaffWidthFromPixels(size);
}

const ResizeAmbitusViewHeightInfo& ResizeAmbitusViewHeightInfo::instance()
{
    static const ResizeAmbitusViewHeightInfo info;
    return info;
}

int ResizeAmbitusViewHeightInfo::clampSize(const TrevalonGraphView&, int size) const
{
    // Snaps to steps of 50 pixels: 120 becomes 100 and 130 becomes 150. Below 25 it gives 0, which
    // ResizeGeneric still tries, as it skips only negative sizes.
    return int(std::lround(size / 50.0)) * 50;
}

void ResizeAmbitusViewHeightInfo::storeRatio(
    const WindowLayoutManager&, Options::WindowLayout& record, int size) const
{
    // A scale of zero or less counts as 1, which keeps the division below valid.
    const double scale = CDPI::uiScaleFactor > 0.0 ? CDPI::uiScaleFactor : 1.0;
    // The steps are divided by the screen scale and cut to a whole number: 250 pixels are 5 steps,
    // and at scale 1.5 the 3.33 becomes 3. Size 0 is raised to 1.
    record.staveDistance = std::clamp(int(std::lround(size / 50.0) / scale), 1, 12);
}

const ResizeSecondarySpectrumWidthInfo& ResizeSecondarySpectrumWidthInfo::instance()
{
    static const ResizeSecondarySpectrumWidthInfo info;
    return info;
}

int ResizeSecondarySpectrumWidthInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemWidth(view.layoutManager(), 13));
}

void ResizeSecondarySpectrumWidthInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // The option holds the remaining share, so it shrinks as the dragged pane grows: 120 of 400 is
    // stored as 1 - (120 + B) / 400.
    record.secondarySpectrumWidth = 1.0 - ratioOf(size + B, itemWidth(manager, 13));
}

const ResizeSecondarySpectrumWidthHorzInfo& ResizeSecondarySpectrumWidthHorzInfo::instance()
{
    static const ResizeSecondarySpectrumWidthHorzInfo info;
    return info;
}

int ResizeSecondarySpectrumWidthHorzInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    const WindowLayoutManager& manager = view.layoutManager();
    // The dragged size includes the widths of items 5, 4 and 0, so they are taken off before the
    // share is formed and added back after.
    const int s = itemWidth(manager, 5) + itemWidth(manager, 4) + itemWidth(manager, 0);
    const int span = itemWidth(manager, 31) - s;
    // With s = 100 and item 31 at 500 wide, the span is 400: size 120 gives 0.05, is raised to 0.1
    // and comes back as 140, while 300 stays.
    const double ratio = std::clamp(ratioOf(size - s, span), 0.1, 0.9);
    return int(std::lround(s + ratio * span));
}

void ResizeSecondarySpectrumWidthHorzInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    const int s = itemWidth(manager, 5) + itemWidth(manager, 4) + itemWidth(manager, 0);
    // Must subtract the same s as clampSize: with the widths used there, 300 is stored as (200 -
    // B) / 400.
    record.secondarySpectrumWidth = ratioOf(size - s - B, itemWidth(manager, 31) - s);
}

const ResizeSecondarySpectrumHeightInfo& ResizeSecondarySpectrumHeightInfo::instance()
{
    static const ResizeSecondarySpectrumHeightInfo info;
    return info;
}

int ResizeSecondarySpectrumHeightInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemHeight(view.layoutManager(), 13));
}

void ResizeSecondarySpectrumHeightInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // Heights go into secondarySpectrumWidth too; the one option holds the share for both
    // directions of the split.
    record.secondarySpectrumWidth = 1.0 - ratioOf(size + B, itemHeight(manager, 13));
}

const ResizeSecondarySpectrumHeightHorzStackedInfo& ResizeSecondarySpectrumHeightHorzStackedInfo::instance()
{
    static const ResizeSecondarySpectrumHeightHorzStackedInfo info;
    return info;
}

int ResizeSecondarySpectrumHeightHorzStackedInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemHeight(view.layoutManager(), 31));
}

void ResizeSecondarySpectrumHeightHorzStackedInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // Stored directly, not as the remainder, so here the option grows with the dragged size,
    // unlike in the item 13 rules.
    record.secondarySpectrumWidth = ratioOf(size - B, itemHeight(manager, 31));
}

const ResizeAuxPanelWidthInfo& ResizeAuxPanelWidthInfo::instance()
{
    static const ResizeAuxPanelWidthInfo info;
    return info;
}

int ResizeAuxPanelWidthInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemWidth(view.layoutManager(), 14));
}

void ResizeAuxPanelWidthInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // What is stored is the part of item 14 left beside the dragged pane, so a wider pane gives a
    // smaller value.
    record.videoViewWidth = 1.0 - ratioOf(size + B, itemWidth(manager, 14));
}

const ResizeVideoHeightInfo& ResizeVideoHeightInfo::instance()
{
    static const ResizeVideoHeightInfo info;
    return info;
}

int ResizeVideoHeightInfo::clampSize(const TrevalonGraphView& view, int size) const
{
    return clampToRatio(size, itemHeight(view.layoutManager(), 14));
}

void ResizeVideoHeightInfo::storeRatio(
    const WindowLayoutManager& manager, Options::WindowLayout& record, int size) const
{
    // Serves border codes 14 and 15 alike: 240 of a height of 480 is stored as (240 - B) / 480.
    record.videoViewHeight = ratioOf(size - B, itemHeight(manager, 14));
}

} // namespace KalventGraphViewStates
