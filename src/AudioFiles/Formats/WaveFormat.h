#pragma once

#include "AudioFiles/Formats/ChannelRoles.h"

#include <cstdint>

struct SF_INFO;

// The format of a document's stored audio, or of a recording being set up. A default format is
// all zero: no rate, 16-bit, no channels, Mono, no roles.
struct WaveFormat {
    uint32_t sampleRate = 0;
    uint32_t bitDepth = 0;
    int32_t channels = 0;
    int32_t channelFormat = 0;
    ChannelRoles roles;
    int32_t recordingChannelFormat = 0;

    // Stores rate, depth and channels, and the recording channel format normalised to the channel
    // count; drops roles made for another channel count. The read channel format stays.
    void set(uint32_t rate, uint32_t depth, int32_t channelCount, int32_t recordingFormat);
    void setMono();
    void setStereo();
    // Returns whether the file must be reopened with another sample policy.
    bool setChannelFormat(int32_t format);

    int32_t readChannelFormat() const;
    int readChannelCount() const;
    uint32_t bytesPerSecond() const;
    void toSfInfo(SF_INFO& info) const;
};

// The device stream of a recording, derived from a format's recording channel format and depth.
namespace DeviceSampleFormat {
int channelCount(const WaveFormat& format);
unsigned long portAudioFormat(const WaveFormat& format);
unsigned long rtAudioFormat(const WaveFormat& format);
int bytesPerFrame(const WaveFormat& format);
} // namespace DeviceSampleFormat

// The channel format that reads the masked channels of a file as audio.
int32_t channelFormatFor(int channelCount, int mask, const ChannelRoles& roles);
