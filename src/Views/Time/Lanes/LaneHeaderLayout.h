#pragma once

#include "Views/Time/Lanes/LaneHeaderButton.h"

#include <QPoint>
#include <QRect>

// What the header layout of one lane view depends on, gathered from the view and its window.
struct LaneHeaderFacts {
    // The view's width in pixels.
    int width = 0;
    // The lane shown, -1 for none.
    int laneIndex = -1;
    int laneCount = 0;
    // The lane is one channel of a track with several channels.
    bool channelOfMultiChannelTrack = false;
    int trackCount = 1;
    int visibleTrackCount = 1;
    bool someTrackHidden = false;
    // The lane is channel 0 of its track.
    bool firstChannelOfTrack = false;
    // Room the widest lane name of the window needs, in device pixels.
    int maxNameWidth = 0;
    // The button size S (odd).
    int buttonSize = 15;
};

// Where the buttons, the name and the track information of a lane header lie, in the view's own
// pixels (right and bottom edges inclusive, as QRect keeps them). A value computed on demand.
struct LaneHeaderLayout {
    bool hasListenButtons = false;
    QRect listenRect;
    QRect listenAloneRect;
    bool hasHideButton = false;
    QRect hideRect;
    bool hasShowHiddenButton = false;
    QRect showHiddenRect;
    bool hasMoreOptionsButton = false;
    QRect moreOptionsRect;
    bool hasNameLabel = false;
    QRect nameRect;
    // Between the left-hand and the right-hand buttons; empty when there is none.
    QRect infoRect;

    bool hasAnyButton() const
    {
        return hasListenButtons || hasHideButton || hasShowHiddenButton || hasMoreOptionsButton;
    }
    // The button under p, or none.
    LaneHeaderButton buttonAt(QPoint p) const;
    // The rectangle of a button (empty for none or a button the layout lacks).
    QRect buttonRect(LaneHeaderButton button) const;

    static LaneHeaderLayout compute(const LaneHeaderFacts& facts);
    // round(15 x scale) with its lowest bit set.
    static int buttonSizeFor(double uiScale);
};
