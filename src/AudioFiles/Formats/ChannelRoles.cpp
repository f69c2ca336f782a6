/*
 * Stores two bits of role per channel and the channel count in one 64-bit word. The setters limit
 * the count to 28 and cut role codes to two bits; the queries go through roleAt, which checks the
 * channel against the count. A count of 0 means that no roles are described.
 */
#include "AudioFiles/Formats/ChannelRoles.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>

namespace {

// 28 channels of two bits fill exactly the low 56 bits, right below the count.
constexpr uint64_t roleBits = (uint64_t(1) << 56) - 1;

int clampCount(int count)
{
    return std::clamp(count, 0, ChannelRoles::maxChannels);
}

} // namespace

void ChannelRoles::setFromList(const std::vector<int32_t>& roles)
{
    setFromArray(roles.data(), static_cast<int>(std::min<size_t>(roles.size(), maxChannels)));
}

// Replaces all former roles. Audio, Egg gives a count of 2 and role bits 1 | (2 << 2) = 9.
void ChannelRoles::setFromArray(const int32_t* roles, int count)
{
    const int n = clampCount(count);
    m_packed = uint64_t(n) << 56;
    for (int i = 0; i < n; ++i)
        m_packed |= uint64_t(roles[i] & 3) << (2 * i);
}

void ChannelRoles::resize(int count)
{
    const int n = clampCount(count);
    // Clears the roles beyond the new count, so that growing again shows them as Unassigned and
    // equal role sets have equal words. For n = 2 the mask is 15.
    const uint64_t kept = n == 0 ? 0 : (m_packed & roleBits & ((uint64_t(1) << (2 * n)) - 1));
    m_packed = (uint64_t(n) << 56) | kept;
}

void ChannelRoles::setRole(int channel, int32_t role)
{
    if (channel < 0 || channel >= count())
        return;
    m_packed &= ~(uint64_t(3) << (2 * channel));
    m_packed |= uint64_t(role & 3) << (2 * channel);
}

int32_t ChannelRoles::roleAt(int channel) const
{
    if (channel < 0 || channel >= count())
        return Unassigned;
    const int32_t raw = rawRole(channel);
    // Two bits can also hold 3, which is no role and reads as Unassigned.
    return raw == Audio || raw == Egg ? raw : Unassigned;
}

bool ChannelRoles::hasEgg() const
{
    return firstEggChannel() >= 0;
}

int ChannelRoles::audioMask() const
{
    return maskOfRole(Audio);
}

int ChannelRoles::maskOfRole(int32_t role) const
{
    int mask = 0;
    for (int i = 0; i < count(); ++i) {
        if (roleAt(i) == role)
            mask |= 1 << i;
    }
    return mask;
}

// True when the mask picks audio channels and nothing else in a file that also has an EGG channel.
// With Audio, Egg the mask 1 passes, while 0, 2 and 3 fail.
bool ChannelRoles::hasEggWithAudio(int mask) const
{
    const int audio = audioMask();
    return hasEgg() && mask != 0 && audio != 0 && (mask & ~audio) == 0;
}

int ChannelRoles::firstEggChannel() const
{
    for (int i = 0; i < count(); ++i) {
        if (roleAt(i) == Egg)
            return i;
    }
    return -1;
}

std::vector<int32_t> ChannelRoles::toList() const
{
    std::vector<int32_t> roles(static_cast<size_t>(count()));
    for (int i = 0; i < count(); ++i)
        roles[static_cast<size_t>(i)] = roleAt(i);
    return roles;
}

ChannelRoles ChannelRoles::fitToChannels(int channels, int audioMask)
{
    ChannelRoles roles;
    // The count has to be set first, since setRole ignores channels beyond it. Two channels with
    // mask 1 become Audio, Egg.
    roles.resize(channels);
    for (int i = 0; i < roles.count(); ++i)
        roles.setRole(i, i < 31 && (audioMask & (1 << i)) ? Audio : Egg);
    return roles;
}

ChannelRoles ChannelRoles::forChannelFormat(int32_t channelFormat)
{
    if (channelFormat == AudioLeftEggRight)
        return ChannelRoles(std::vector<int32_t> { Audio, Egg });
    if (channelFormat == AudioRightEggLeft)
        return ChannelRoles(std::vector<int32_t> { Egg, Audio });
    return ChannelRoles();
}
