/*
 * Loads and stores the channel setup of a media file as attributes and a "Channels" child with one
 * "Channel" element per channel. Reading puts the fields other than the channel type back to their
 * unset values before it looks for new ones. The layout stands in for missing details: it supplies
 * the roles when none are listed, and on writing a known layout decides the selection.
 */
#include "AudioFiles/Formats/FileFormatData.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr uint32_t kLayoutCount = 6;
constexpr int kSelectableChannels = 31;

} // namespace

void FileFormatData::reset()
{
    *this = FileFormatData();
}

void FileFormatData::readFromElement(const XmlElement& element)
{
    const XmlAttribute type = element.attribute("channelType");
    if (type) {
        if (!type.isEmpty()) {
            // A negative number turns into a large unsigned one and fails the same range check, so
            // "-1" and "9" both give UnknownChannelFormat. Text without a number reads as 0, which
            // is Mono.
            const auto value = static_cast<uint32_t>(std::atoi(type.valueCStr()));
            channelType = value < kLayoutCount ? value : static_cast<uint32_t>(UnknownChannelFormat);
        }
    } else if (!s_mergeFlag) {
        // While s_mergeFlag is set, a missing attribute keeps the present channel type; a present
        // but empty one does so in either case.
        channelType = UnknownChannelFormat;
    }

    roles = ChannelRoles();
    selectedChannels = 0;
    const XmlElement channels = element.firstChild("Channels");
    if (channels) {
        std::vector<int32_t> list;
        for (const XmlElement& child : channels.children()) {
            if (child.name() != "Channel")
                continue;
            std::string role;
            getAttributeString(role, child.attribute("role"));
            int selected = 0;
            getAttributeInt(selected, child.attribute("selected"));
            // The position among the "Channel" elements is the channel number, so it must be taken
            // before the push_back.
            const int index = static_cast<int>(list.size());
            if (selected != 0 && index < kSelectableChannels)
                selectedChannels |= 1u << index;
            list.push_back(channelRoleFromName(role));
        }
        if (!list.empty())
            roles.setFromList(list);
    }
    // Needs the channel type read above: type 4 gives Audio, Egg, while type 1 leaves the roles
    // empty.
    if (roles.count() == 0)
        roles = ChannelRoles::forChannelFormat(static_cast<int32_t>(channelType));

    eggAudioDelayMs = kNoDelay;
    getAttributeDouble(eggAudioDelayMs, element.attribute("eggAudioDelayMs"));
    rotationDegrees = kNoRotation;
    getAttributeDouble(rotationDegrees, element.attribute("rotationDegrees"));
    mirrored = -1;
    getAttributeInt(mirrored, element.attribute("mirrored"));
}

void FileFormatData::writeToElement(XmlElement& element) const
{
    setAttributeUInt(element.getOrCreateAttribute("channelType"), channelType);

    const int count = roles.count();
    if (count != 0) {
        uint32_t selected = selectedChannels;
        // A known layout overrides selectedChannels: AudioLeftEggRight has mask 1, so channel 0
        // alone is marked. firstChannels drops bits of channels that are not described; for one
        // Mono channel the mask 3 becomes 1.
        if (channelType < kLayoutCount) {
            const uint32_t firstChannels = count >= 31 ? 0xffffffffu : (1u << count) - 1u;
            selected
                = static_cast<uint32_t>(audioChannelMask(static_cast<int32_t>(channelType))) & firstChannels;
        }
        XmlElement channels = element.appendChild("Channels");
        for (int i = 0; i < count; ++i) {
            XmlElement channel = channels.appendChild("Channel");
            channel.setAttribute("role", channelRoleName(roles.roleAt(i)));
            if (i < 32 && (selected & (1u << i)) != 0)
                setAttributeInt(channel.getOrCreateAttribute("selected"), 1);
        }
    }

    // The range test also filters out the unset value: kNoDelay is -1000 and so is not written.
    // The rotation below works the same way with a limit of 360.
    if (std::fabs(eggAudioDelayMs) <= 100.0)
        setAttributeDouble(element.getOrCreateAttribute("eggAudioDelayMs"), eggAudioDelayMs);
    if (std::fabs(rotationDegrees) <= 360.0)
        setAttributeDouble(element.getOrCreateAttribute("rotationDegrees"), rotationDegrees);
    if (mirrored >= 0)
        setAttributeInt(element.getOrCreateAttribute("mirrored"), mirrored);
}
