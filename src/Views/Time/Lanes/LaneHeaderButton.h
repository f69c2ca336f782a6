#pragma once

// The buttons of a lane header, by number; 0 is none.
enum LaneHeaderButton : int {
    NoLaneHeaderButton = 0,
    ListenAndAnalyseButton = 1,
    ListenAloneButton = 2,
    HideTrackButton = 3,
    ShowHiddenTracksButton = 4,
    MoreOptionsButton = 5,
};
