/*
 * Keeps channel count, layouts and roles of a wave format in step and derives sizes and library
 * formats from them. channelFormat decides which side is read, while recordingChannelFormat
 * decides what the DeviceSampleFormat functions ask of a device. Whenever the channel count
 * changes, roles made for another count are dropped.
 */
#include "AudioFiles/Formats/WaveFormat.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <sndfile.h>

#include <cstring>

void WaveFormat::set(uint32_t rate, uint32_t depth, int32_t channelCount, int32_t recordingFormat)
{
    sampleRate = rate;
    bitDepth = depth;
    channels = channelCount;
    recordingChannelFormat = recordingChannelFormatFor(channelCount, recordingFormat);
    // Roles survive if they describe just as many channels, or if the new count is 0.
    // channelFormat is not touched by this method.
    if (channelCount > 0 && roles.count() != 0 && roles.count() != channelCount)
        roles = ChannelRoles();
}

void WaveFormat::setMono()
{
    channels = 1;
    recordingChannelFormat = Mono;
    channelFormat = Mono;
    if (roles.count() > 1)
        roles = ChannelRoles();
}

void WaveFormat::setStereo()
{
    channels = 2;
    recordingChannelFormat = Stereo;
    channelFormat = Stereo;
    if (roles.count() != 0 && roles.count() != 2)
        roles = ChannelRoles();
}

// Stores the layout and tells whether the audio being read changes. StereoLeft and
// AudioLeftEggRight both read the left side, so a switch between them returns false; StereoLeft to
// Stereo returns true.
bool WaveFormat::setChannelFormat(int32_t format)
{
    const int32_t old = channelFormat;
    channelFormat = format;
    if (old == format)
        return false;
    const auto sameAudioSide = [](int32_t a, int32_t b) {
        return (a == StereoLeft && b == AudioLeftEggRight) || (a == StereoRight && b == AudioRightEggLeft);
    };
    return !(sameAudioSide(old, format) || sameAudioSide(format, old));
}

// Reduces an EGG layout to its audio side. A single channel is Mono whatever channelFormat holds.
int32_t WaveFormat::readChannelFormat() const
{
    if (channels == 0)
        return UnknownChannelFormat;
    if (channels == 1)
        return Mono;
    if (channelFormat == StereoLeft || channelFormat == AudioLeftEggRight)
        return StereoLeft;
    if (channelFormat == StereoRight || channelFormat == AudioRightEggLeft)
        return StereoRight;
    return Stereo;
}

int WaveFormat::readChannelCount() const
{
    if (channels < 2)
        return channels;
    // Relies on the codes 2 to 5 being exactly the layouts that read one side. Other layouts give
    // 2, even with more than two channels.
    return channelFormat >= StereoLeft && channelFormat <= AudioRightEggLeft ? 1 : 2;
}

// 16-bit stereo at 44100 gives 2 * 2 * 44100 = 176400.
uint32_t WaveFormat::bytesPerSecond() const
{
    return static_cast<uint32_t>(channels) * static_cast<uint32_t>(bytesPerSample(bitDepth)) * sampleRate;
}

void WaveFormat::toSfInfo(SF_INFO& info) const
{
    std::memset(&info, 0, sizeof info);
    info.samplerate = static_cast<int>(sampleRate);
    info.channels = channels;
    info.format = sndfileFormatForBitDepth(bitDepth);
}

namespace DeviceSampleFormat {

// A one-channel recording set to StereoLeft still counts two device channels, as one side is taken
// from a stereo input.
int channelCount(const WaveFormat& format)
{
    return format.recordingChannelFormat == Mono ? 1 : 2;
}

// 24-bit audio is exchanged with the device as 32-bit float, which holds 24-bit samples exactly. A
// stereo frame therefore takes 8 bytes in bytesPerFrame, not 6.
static bool isFloatDepth(const WaveFormat& format)
{
    return format.bitDepth == Bits24 || format.bitDepth == Float32;
}

unsigned long portAudioFormat(const WaveFormat& format)
{
    return isFloatDepth(format) ? SampleFormatCodes::portAudioFloat32 : SampleFormatCodes::portAudioInt16;
}

unsigned long rtAudioFormat(const WaveFormat& format)
{
    return isFloatDepth(format) ? SampleFormatCodes::rtAudioFloat32 : SampleFormatCodes::rtAudioSInt16;
}

int bytesPerFrame(const WaveFormat& format)
{
    return channelCount(format) * (isFloatDepth(format) ? 4 : 2);
}

} // namespace DeviceSampleFormat

int32_t channelFormatFor(int channelCount, int mask, const ChannelRoles& roles)
{
    if (channelCount < 2)
        return Mono;
    // With two channels stray higher bits are dropped, so mask 5 counts as 1. With more channels
    // they stay, and mask 5 ends as Stereo.
    if (channelCount == 2)
        mask &= 3;
    if (mask != 1 && mask != 2)
        return Stereo;
    // An EGG layout needs roles that confirm it: mask 1 with Audio, Egg gives AudioLeftEggRight,
    // and without roles StereoLeft.
    const bool egg = roles.hasEggWithAudio(mask);
    if (mask == 1)
        return egg ? AudioLeftEggRight : StereoLeft;
    return egg ? AudioRightEggLeft : StereoRight;
}
