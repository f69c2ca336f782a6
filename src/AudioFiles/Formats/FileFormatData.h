#pragma once

#include "AudioFiles/Formats/ChannelRoles.h"
#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>

// How the user has set up the channels of one audio or video file: layout, channel roles and
// selection, EGG delay, and the rotation and mirroring of video. Written as attributes of the
// element its owner names. Main thread only.
class FileFormatData : public LoadableFromXML {
public:
    FileFormatData() = default;

    void reset();
    void setChannelType(int32_t channelFormat) { channelType = static_cast<uint32_t>(channelFormat); }
    void clearEggAudioDelay() { eggAudioDelayMs = kNoDelay; }

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;

    static constexpr double kNoDelay = -1000.0;
    static constexpr double kNoRotation = -1000.0;

    uint32_t channelType = 7;
    ChannelRoles roles;
    uint32_t selectedChannels = 0;
    double eggAudioDelayMs = kNoDelay;
    double rotationDegrees = kNoRotation;
    int32_t mirrored = -1;
};
