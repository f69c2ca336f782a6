/*
 * Works out what a lane is called and what the tips of its header buttons say. The lane's channel
 * and track format give a role, the role gives a translated text, and laneName joins this with the
 * track name when several tracks are open. The source texts are the lookup keys of the
 * translations, so a changed text is shown untranslated until the translations follow.
 */
#include "Views/Time/Lanes/LaneNames.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <QCoreApplication>

namespace LaneNames {

bool isChannelOfMultiChannelTrack(const LaneChannel& lane)
{
    // The range test relies on the multi-channel formats having consecutive values from Stereo to
    // AudioRightEggLeft.
    return lane.hasTrack && lane.channel >= 0 && lane.channelCount >= 2 && lane.channelFormat >= Stereo
        && lane.channelFormat <= AudioRightEggLeft;
}

LaneRole laneRole(int laneIndex, const LaneChannel& lane)
{
    if (laneIndex < 0 || !isChannelOfMultiChannelTrack(lane))
        return NoLaneRole;
    // Roles stored with the track win over its format. A stored role that is neither Audio nor Egg
    // falls through to the format and the channel number.
    if (lane.roles.count() != 0) {
        const int32_t role = lane.roles.roleAt(lane.channel);
        if (role == Audio)
            return AudioLaneRole;
        if (role == Egg)
            return EggLaneRole;
    }
    // These two formats differ in which signal channel 0 holds; every other channel gets the
    // opposite role.
    if (lane.channelFormat == AudioRightEggLeft)
        return lane.channel == 0 ? EggLaneRole : AudioLaneRole;
    if (lane.channelFormat == AudioLeftEggRight)
        return lane.channel == 0 ? AudioLaneRole : EggLaneRole;
    if (lane.channel == 0)
        return LeftChannelRole;
    if (lane.channel == 1)
        return RightChannelRole;
    // Reached from channel 2 on, which roleText shows as "Channel 3".
    return NumberedChannelRole;
}

QString roleText(LaneRole role, int channel)
{
    switch (role) {
    case LeftChannelRole:
        return QCoreApplication::translate("main", "Left Channel");
    case RightChannelRole:
        return QCoreApplication::translate("main", "Right Channel");
    case AudioLaneRole:
        return QCoreApplication::translate("main", "Audio");
    case EggLaneRole:
        return QCoreApplication::translate("main", "EGG");
    case NumberedChannelRole:
        return QCoreApplication::translate("main", "Channel %1").arg(channel + 1);
    case NoLaneRole:
        break;
    }
    // laneName depends on this being empty for a lane without a role.
    return QString();
}

QString laneName(int laneIndex, const LaneChannel& lane, int trackCount, const QString& trackName)
{
    const QString role = roleText(laneRole(laneIndex, lane), lane.channel);
    // With a single track, or a track without a name, the role alone is the name, and that may be
    // empty.
    if (laneIndex < 0 || trackCount < 2 || trackName.isEmpty())
        return role;
    if (role.isEmpty())
        return trackName;
    // Both texts go in with one call, so a percent sign with a digit inside one of them is not
    // taken for a placeholder.
    return QStringLiteral("%1 - %2").arg(role, trackName);
}

QString toolTip(LaneHeaderButton button, bool channelOfMultiChannelTrack)
{
    // The listen texts differ between channel and track because listening can pick a single
    // channel, while hiding acts on the whole track.
    switch (button) {
    case ListenAndAnalyseButton:
        return channelOfMultiChannelTrack
            ? QCoreApplication::translate("WaveViewBase", "Listen to and analyze this channel")
            : QCoreApplication::translate("WaveViewBase", "Listen to and analyze this track");
    case ListenAloneButton:
        return channelOfMultiChannelTrack
            ? QCoreApplication::translate("WaveViewBase", "Listen to this channel alone")
            : QCoreApplication::translate("WaveViewBase", "Listen to this track alone");
    case HideTrackButton:
        return QCoreApplication::translate("WaveViewBase", "Hide this track");
    case ShowHiddenTracksButton:
        return QCoreApplication::translate("WaveViewBase", "Show all hidden tracks");
    case MoreOptionsButton:
        return QCoreApplication::translate("WaveViewBase", "More options");
    case NoLaneHeaderButton:
        break;
    }
    return QString();
}

} // namespace LaneNames
