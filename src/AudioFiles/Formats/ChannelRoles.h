#pragma once

#include <cstdint>
#include <vector>

// The role of each channel of a file packed into 64 bits: bits 56-63 hold the number of channels
// described (0-28, 0 = no roles), bits 2i and 2i+1 the role code of channel i.
class ChannelRoles {
public:
    static constexpr int maxChannels = 28;

    ChannelRoles() = default;
    explicit ChannelRoles(uint64_t packed)
        : m_packed(packed)
    {
    }
    explicit ChannelRoles(const std::vector<int32_t>& roles) { setFromList(roles); }
    ChannelRoles(const int32_t* roles, int count) { setFromArray(roles, count); }

    void setFromList(const std::vector<int32_t>& roles);
    void setFromArray(const int32_t* roles, int count);
    void resize(int count);
    void setRole(int channel, int32_t role);

    int count() const { return static_cast<int>(m_packed >> 56); }
    int32_t roleAt(int channel) const;
    bool hasEgg() const;
    int audioMask() const;
    int maskOfRole(int32_t role) const;
    bool hasEggWithAudio(int mask) const;
    int firstEggChannel() const;
    std::vector<int32_t> toList() const;
    uint64_t packed() const { return m_packed; }

    // Roles of two channels with audio on the masked channels and EGG on the others.
    static ChannelRoles fitToChannels(int channels, int audioMask);
    static ChannelRoles forChannelFormat(int32_t channelFormat);

    friend bool operator==(const ChannelRoles&, const ChannelRoles&) = default;

private:
    int32_t rawRole(int channel) const { return static_cast<int32_t>((m_packed >> (2 * channel)) & 3); }

    uint64_t m_packed = 0;
};
