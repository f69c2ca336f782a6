/*
 * Translates the codes for channel layout, bit depth and channel role into names, sizes,
 * libsndfile formats and channel masks, and some of them back. The functions keep no state and
 * take raw integers, as codes may come from files or settings. A code outside the enums is no
 * error: each switch or comparison ends in a fallback value.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include "AudioFiles/Formats/AudioInputFormat.h"

#include <sndfile.h>

const char* channelFormatName(int32_t channelFormat)
{
    switch (channelFormat) {
    case Mono:
        return "Mono";
    case Stereo:
        return "Stereo";
    case StereoLeft:
        return "StereoLeft";
    case StereoRight:
        return "StereoRight";
    case AudioLeftEggRight:
        return "AudioLeftEggRight";
    case AudioRightEggLeft:
        return "AudioRightEggLeft";
    default:
        return "unknown channelformat";
    }
}

const char* channelFormatName(const AudioInputFormat& format)
{
    return channelFormatName(static_cast<int32_t>(format.channelFormat));
}

const char* bitDepthName(uint32_t bitDepth)
{
    switch (bitDepth) {
    case Bits16:
        return "16-bit";
    case Bits24:
        return "24-bit";
    case Float32:
        return "32-bit-float";
    default:
        return "unknown bitdepth";
    }
}

const char* bitDepthName(const AudioInputFormat& format)
{
    return bitDepthName(format.bitDepth);
}

// Widths other than 24 and 32 all give Bits16, so 8 and 0 do too.
BitDepth bitDepthFromBits(int32_t bits)
{
    if (bits == 32)
        return Float32;
    if (bits == 24)
        return Bits24;
    return Bits16;
}

// The container is WAV for each depth; an unknown code gets 16-bit PCM, in line with the 16 that
// bitsPerSample returns for it.
int sndfileFormatForBitDepth(uint32_t bitDepth)
{
    switch (bitDepth) {
    case Bits24:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    case Float32:
        return SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    default:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    }
}

int bitsPerSample(uint32_t bitDepth)
{
    return bitDepth == Float32 ? 32 : bitDepth == Bits24 ? 24 : 16;
}

int bytesPerSample(uint32_t bitDepth)
{
    return bitsPerSample(bitDepth) / 8;
}

// Swaps the sides and keeps Stereo; UnknownChannelFormat and other unlisted codes come back as
// Mono.
int32_t mirroredChannelFormat(int32_t channelFormat)
{
    switch (channelFormat) {
    case Stereo:
        return Stereo;
    case StereoLeft:
        return StereoRight;
    case StereoRight:
        return StereoLeft;
    case AudioLeftEggRight:
        return AudioRightEggLeft;
    case AudioRightEggLeft:
        return AudioLeftEggRight;
    default:
        return Mono;
    }
}

// The EGG side is left out of the mask. Mono gives 3 as well, so a caller with a single channel
// has to cut the mask to the channels it has.
int audioChannelMask(int32_t channelFormat)
{
    switch (channelFormat) {
    case StereoLeft:
    case AudioLeftEggRight:
        return 1;
    case StereoRight:
    case AudioRightEggLeft:
        return 2;
    default:
        return 3;
    }
}

// StereoLeft and the EGG layouts count two channels, because they choose among the sides of a
// two-channel signal.
int channelCountForFormat(int32_t channelFormat)
{
    return channelFormat == Mono ? 1 : 2;
}

// Bits above the lowest two are ignored. Masks 0 and 3 both give Stereo, and egg has no effect
// there.
int32_t channelFormatForMask(int mask, bool egg)
{
    switch (mask & 3) {
    case 1:
        return egg ? AudioLeftEggRight : StereoLeft;
    case 2:
        return egg ? AudioRightEggLeft : StereoRight;
    default:
        return Stereo;
    }
}

// Fits a layout to a channel count. One channel keeps StereoLeft or StereoRight and turns the rest
// into Mono; more channels keep just the two EGG layouts, so StereoLeft with 2 channels becomes
// Stereo. A count of 0 leaves the layout alone.
int32_t recordingChannelFormatFor(int32_t channels, int32_t channelFormat)
{
    if (channels == 0)
        return channelFormat;
    if (channels == 1)
        return channelFormat == StereoLeft || channelFormat == StereoRight ? channelFormat : Mono;
    return channelFormat == AudioLeftEggRight || channelFormat == AudioRightEggLeft ? channelFormat : Stereo;
}

std::string channelRoleName(int32_t role)
{
    if (role == Audio)
        return "audio";
    if (role == Egg)
        return "egg";
    return {};
}

ChannelRole channelRoleFromName(const std::string& name)
{
    if (name == "audio")
        return Audio;
    if (name == "egg")
        return Egg;
    return Unassigned;
}
