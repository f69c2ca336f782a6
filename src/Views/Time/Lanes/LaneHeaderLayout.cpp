/*
 * Places the buttons, name and track information of a lane header and answers which button lies
 * under a point. The layout is computed from the facts alone: right-hand buttons are taken off the
 * right edge first, then name, listen buttons and hide button are set from the left, and the
 * information text gets what remains between them. Hit testing and rectangle lookup read the
 * finished layout.
 */
#include "Views/Time/Lanes/LaneHeaderLayout.h"

#include <algorithm>
#include <cmath>

namespace {

QRect square(int left, int top, int size)
{
    // QRect built from two points includes both corners, hence the - 1.
    return QRect(QPoint(left, top), QPoint(left + size - 1, top + size - 1));
}

} // namespace

int LaneHeaderLayout::buttonSizeFor(double uiScale)
{
    // Setting the lowest bit makes the size odd, so that it has a middle pixel: scale 2 gives 30,
    // then 31.
    return static_cast<int>(std::round(15.0 * uiScale)) | 1;
}

LaneHeaderLayout LaneHeaderLayout::compute(const LaneHeaderFacts& facts)
{
    LaneHeaderLayout layout;
    const int s = facts.buttonSize;
    // Margin, small gap and wide gap follow from the button size; size 15 gives 3, 1 and 7.
    const int m = s / 4;
    const int g = s / 8;
    const int h = s / 2;
    const bool controls = facts.channelOfMultiChannelTrack || facts.trackCount >= 2;
    const bool listenButtons = facts.laneIndex >= 0 && facts.laneCount >= 2;
    // The exclusive right end of the free room; each right-hand button moves it left by its size
    // and a gap.
    int r = facts.width - m;
    if (controls && facts.laneIndex == 0) {
        layout.hasMoreOptionsButton = true;
        layout.moreOptionsRect = square(r - s, m, s);
        r -= g + s;
        if (facts.someTrackHidden) {
            layout.hasShowHiddenButton = true;
            layout.showHiddenRect = square(r - s, m, s);
            r -= g + s;
        }
    }
    const int e = layout.hasMoreOptionsButton ? r - h : r;
    int x = m;
    if (controls) {
        // Room for the hide button and the listen buttons is set aside before the name gets any.
        // With e = 174, size 15, two visible tracks and listen buttons, 174 - 25 - 38 leaves 111
        // pixels.
        const int space
            = e - (m + (facts.visibleTrackCount > 1 ? h + s : 0)) - (listenButtons ? 2 * s + g + h : 0);
        const int width = std::min(space, facts.maxNameWidth);
        // Without room the name is dropped and x stays at the margin, so the buttons move left
        // into its place.
        if (width >= 1) {
            layout.hasNameLabel = true;
            layout.nameRect = QRect(QPoint(m, m), QPoint(m + width - 1, m + s - 1));
            x = m + h + width;
        }
    }
    if (listenButtons) {
        layout.hasListenButtons = true;
        layout.listenRect = square(x, m, s);
        layout.listenAloneRect = square(x + s + g, m, s);
        x += 2 * s + g + h;
    }
    if (facts.visibleTrackCount >= 2) {
        if (facts.laneIndex >= 0 && facts.firstChannelOfTrack) {
            layout.hasHideButton = true;
            layout.hideRect = square(x, m, s);
        }
        // The slot is skipped even when this lane shows no hide button, which keeps the
        // information text of a track's other channels clear of that column.
        x += s + h;
    }
    if (controls && e > x)
        layout.infoRect = QRect(QPoint(x, m), QPoint(e - 1, m + s - 1));
    return layout;
}

LaneHeaderButton LaneHeaderLayout::buttonAt(QPoint p) const
{
    // In a very narrow view the left-hand buttons can overlap the right-hand ones; the order of
    // these tests then decides which button gets the point.
    if (hasListenButtons && listenRect.contains(p))
        return ListenAndAnalyseButton;
    if (hasListenButtons && listenAloneRect.contains(p))
        return ListenAloneButton;
    if (hasHideButton && hideRect.contains(p))
        return HideTrackButton;
    if (hasShowHiddenButton && showHiddenRect.contains(p))
        return ShowHiddenTracksButton;
    if (hasMoreOptionsButton && moreOptionsRect.contains(p))
        return MoreOptionsButton;
    return NoLaneHeaderButton;
}

QRect LaneHeaderLayout::buttonRect(LaneHeaderButton button) const
{
    switch (button) {
    case ListenAndAnalyseButton:
        return hasListenButtons ? listenRect : QRect();
    case ListenAloneButton:
        return hasListenButtons ? listenAloneRect : QRect();
    case HideTrackButton:
        return hasHideButton ? hideRect : QRect();
    case ShowHiddenTracksButton:
        return hasShowHiddenButton ? showHiddenRect : QRect();
    case MoreOptionsButton:
        return hasMoreOptionsButton ? moreOptionsRect : QRect();
    case NoLaneHeaderButton:
        break;
    }
    return QRect();
}
