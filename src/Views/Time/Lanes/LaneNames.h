#pragma once

#include "AudioFiles/Formats/ChannelRoles.h"
#include "Views/Time/Lanes/LaneHeaderButton.h"

#include <QString>

// The role of a lane: 0 none, 1 left channel, 2 right channel, 3 audio, 4 EGG, 5 a numbered channel.
enum LaneRole : int {
    NoLaneRole = 0,
    LeftChannelRole = 1,
    RightChannelRole = 2,
    AudioLaneRole = 3,
    EggLaneRole = 4,
    NumberedChannelRole = 5,
};

// The track a lane shows and the lane's channel in it.
struct LaneChannel {
    bool hasTrack = false;
    int channelCount = 0;
    // ChannelFormat of the track.
    int channelFormat = 0;
    ChannelRoles roles;
    // The lane's channel of the track, -1 for none.
    int channel = -1;
};

namespace LaneNames {

// Whether the lane is one channel of a track with several channels (formats Stereo to
// AudioRightEggLeft).
bool isChannelOfMultiChannelTrack(const LaneChannel& lane);
LaneRole laneRole(int laneIndex, const LaneChannel& lane);
// The role's text, translated in the context "main" ("Channel %1" counts channels from 1).
QString roleText(LaneRole role, int channel);
// With two or more tracks the track's name is added: "%1 - %2", or the name alone for no role.
QString laneName(int laneIndex, const LaneChannel& lane, int trackCount, const QString& trackName);
// The tool tip of a header button, translated in the context "WaveViewBase"; empty for none.
QString toolTip(LaneHeaderButton button, bool channelOfMultiChannelTrack);

} // namespace LaneNames
