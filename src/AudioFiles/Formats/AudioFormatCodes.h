#pragma once

#include <cstdint>
#include <string>

struct AudioInputFormat;

// How the channels of a recording or file are used. Codes are stored in files and settings.
enum ChannelFormat : int32_t {
    Mono = 0,
    Stereo = 1,
    StereoLeft = 2,
    StereoRight = 3,
    AudioLeftEggRight = 4,
    AudioRightEggLeft = 5,
    UnknownChannelFormat = 7,
};

enum BitDepth : uint32_t {
    Bits16 = 0,
    Bits24 = 1,
    Float32 = 2,
};

enum ChannelRole : int32_t {
    Unassigned = 0,
    Audio = 1,
    Egg = 2,
};

// Device sample format codes of PortAudio and RtAudio, kept here so that this library needs
// neither header.
namespace SampleFormatCodes {
constexpr unsigned long portAudioFloat32 = 0x1;
constexpr unsigned long portAudioInt24 = 0x4;
constexpr unsigned long portAudioInt16 = 0x8;
constexpr unsigned long rtAudioSInt16 = 0x2;
constexpr unsigned long rtAudioSInt24 = 0x4;
constexpr unsigned long rtAudioFloat32 = 0x10;
} // namespace SampleFormatCodes

const char* channelFormatName(int32_t channelFormat);
const char* channelFormatName(const AudioInputFormat& format);
const char* bitDepthName(uint32_t bitDepth);
const char* bitDepthName(const AudioInputFormat& format);
BitDepth bitDepthFromBits(int32_t bits);
int sndfileFormatForBitDepth(uint32_t bitDepth);
int bitsPerSample(uint32_t bitDepth);
int bytesPerSample(uint32_t bitDepth);
int32_t mirroredChannelFormat(int32_t channelFormat);
// Bit 0 the left channel, bit 1 the right one.
int audioChannelMask(int32_t channelFormat);
int channelCountForFormat(int32_t channelFormat);
int32_t channelFormatForMask(int mask, bool egg);
int32_t recordingChannelFormatFor(int32_t channels, int32_t channelFormat);
std::string channelRoleName(int32_t role);
ChannelRole channelRoleFromName(const std::string& name);
