/*
 * Pins down the small value types that describe channels and sample formats: packed channel roles,
 * the channel format picked from a mask and roles, a document's wave format and the device stream
 * format. The tests use plain values, with no device or audio file. Many expectations cover input
 * outside the normal range, because these functions answer with a fallback value instead of an
 * error. Roles feed the choice of channel format, and that format decides which channels are read.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Formats/StreamFormat.h"
#include "AudioFiles/Formats/WaveFormat.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ChannelRoles, CountIsClampedAndResizeDropsRolesForGood)
{
    EXPECT_EQ(ChannelRoles(std::vector<int32_t>(30, Audio)).count(), 28);
    EXPECT_EQ(ChannelRoles(std::vector<int32_t> {}).packed(), 0u);

    ChannelRoles roles(std::vector<int32_t> { Audio, Egg });
    roles.resize(3);
    EXPECT_EQ(roles.toList(), (std::vector<int32_t> { Audio, Egg, Unassigned }));
    // Shrinking to one role erases Egg, so growing back to two yields Unassigned in the second
    // place; stale bits left in the packed value would bring Egg back.
    roles.resize(1);
    roles.resize(2);
    EXPECT_EQ(roles.toList(), (std::vector<int32_t> { Audio, Unassigned }));
    // A negative count empties the roles instead of wrapping to a huge size.
    roles.resize(-1);
    EXPECT_EQ(roles.packed(), 0u);
}

TEST(ChannelRoles, RoleCodesAreTwoBitsAndThreeReadsAsUnassigned)
{
    ChannelRoles roles(std::vector<int32_t> { Audio, Egg });
    // Channel 5 is past the two roles held, so the call changes nothing and does not grow the
    // list.
    roles.setRole(5, Audio);
    EXPECT_EQ(roles.toList(), (std::vector<int32_t> { Audio, Egg }));
    // Only the low two bits are kept: 6 is binary 110, which leaves 10, the code of Egg.
    roles.setRole(0, 6);
    EXPECT_EQ(roles.roleAt(0), Egg);

    ChannelRoles three(std::vector<int32_t> { 3, Audio });
    EXPECT_EQ(three.roleAt(0), Unassigned);
    // Masks have one bit per channel, lowest first: channel 0 counts as Unassigned and gives 1,
    // channel 1 is Audio and gives 2.
    EXPECT_EQ(three.maskOfRole(Unassigned), 1);
    EXPECT_EQ(three.audioMask(), 2);
    EXPECT_FALSE(three.hasEgg());
    EXPECT_EQ(ChannelRoles(std::vector<int32_t> { Audio, Audio, Egg }).firstEggChannel(), 2);
    EXPECT_EQ(ChannelRoles().firstEggChannel(), -1);
}

TEST(ChannelRoles, EggWithAudio)
{
    const ChannelRoles audioEgg(std::vector<int32_t> { Audio, Egg });
    // The argument is a channel mask: 1 picks the Audio channel beside the Egg, 2 picks the Egg
    // itself, and 0 picks nothing.
    EXPECT_TRUE(audioEgg.hasEggWithAudio(1));
    EXPECT_FALSE(audioEgg.hasEggWithAudio(2));
    EXPECT_FALSE(audioEgg.hasEggWithAudio(0));
    EXPECT_FALSE(ChannelRoles(std::vector<int32_t> { Audio, Audio }).hasEggWithAudio(1));
}

TEST(ChannelFormat, FormatForMaskAndRoles)
{
    const ChannelRoles audioEgg(std::vector<int32_t> { Audio, Egg });
    struct Case {
        int channels;
        int mask;
        ChannelRoles roles;
        int32_t expected;
    };
    // Mask bits beyond the channel count are ignored, so 5 on two channels leaves only the left
    // bit. A single channel is Mono whatever its mask, and roles matter only when the mask leaves
    // the Egg channel out.
    const Case cases[] = {
        { 2, 1, audioEgg, AudioLeftEggRight },
        { 2, 2, audioEgg, StereoRight },
        { 2, 3, audioEgg, Stereo },
        { 2, 5, ChannelRoles(), StereoLeft },
        { 4, 3, ChannelRoles(), Stereo },
        { 1, 2, audioEgg, Mono },
    };
    for (const Case& c : cases)
        EXPECT_EQ(channelFormatFor(c.channels, c.mask, c.roles), c.expected) << c.channels << " " << c.mask;
}

TEST(ChannelFormat, CodeTables)
{
    EXPECT_EQ(mirroredChannelFormat(7), Mono);
    EXPECT_EQ(mirroredChannelFormat(AudioLeftEggRight), AudioRightEggLeft);
    EXPECT_EQ(audioChannelMask(7), 3);
    EXPECT_STREQ(channelFormatName(6), "unknown channelformat");
    EXPECT_STREQ(bitDepthName(3u), "unknown bitdepth");
    // Depths without a code of their own still map to one: 8 bits becomes Bits16.
    EXPECT_EQ(bitDepthFromBits(8), Bits16);
    EXPECT_EQ(bitDepthFromBits(32), Float32);
    EXPECT_EQ(sndfileFormatForBitDepth(5), 0x010002);
    EXPECT_EQ(channelRoleFromName("Audio"), Unassigned);
    EXPECT_EQ(channelRoleName(0), "");
}

TEST(WaveFormat, SetNormalisesTheRecordingFormatAndDropsForeignRoles)
{
    WaveFormat format;
    format.set(44100, Bits16, 1, AudioLeftEggRight);
    EXPECT_EQ(format.recordingChannelFormat, Mono);
    format.set(44100, Bits16, 2, StereoLeft);
    EXPECT_EQ(format.recordingChannelFormat, Stereo);
    // With zero channels there is nothing to normalise by, so the given code is stored as it is.
    format.set(44100, Bits16, 0, 5);
    EXPECT_EQ(format.recordingChannelFormat, 5);

    // Roles survive set() only when their count equals the new channel count: one role against two
    // channels is dropped, two are kept.
    format.roles = ChannelRoles(std::vector<int32_t> { Audio });
    format.set(44100, Bits16, 2, Stereo);
    EXPECT_EQ(format.roles.count(), 0);
    format.roles = ChannelRoles(std::vector<int32_t> { Audio, Egg });
    format.set(44100, Bits16, 2, Stereo);
    EXPECT_EQ(format.roles.count(), 2);
}

TEST(WaveFormat, ChannelFormatChangeNeedsReopenOnlyWhenTheAudioSideMoves)
{
    struct Case {
        int32_t from;
        int32_t to;
        bool reopen;
    };
    // A reopen is needed when the channels read change. StereoLeft and AudioLeftEggRight both read
    // the left one, so switching between them needs none.
    const Case cases[] = { { Mono, Mono, false }, { StereoLeft, AudioLeftEggRight, false },
        { AudioRightEggLeft, StereoRight, false }, { StereoLeft, StereoRight, true },
        { Stereo, StereoLeft, true } };
    for (const Case& c : cases) {
        WaveFormat format;
        format.channelFormat = c.from;
        EXPECT_EQ(format.setChannelFormat(c.to), c.reopen) << c.from << " -> " << c.to;
        EXPECT_EQ(format.channelFormat, c.to);
    }
}

TEST(WaveFormat, ReadLayout)
{
    WaveFormat format;
    EXPECT_EQ(format.readChannelFormat(), UnknownChannelFormat);
    format.channels = 1;
    format.channelFormat = AudioRightEggLeft;
    EXPECT_EQ(format.readChannelFormat(), Mono);
    // The same format now resolves to the right channel, where its audio lies; with one channel it
    // had to be Mono.
    format.channels = 2;
    EXPECT_EQ(format.readChannelFormat(), StereoRight);
    format.channelFormat = StereoLeft;
    EXPECT_EQ(format.readChannelCount(), 1);
    format.channels = 3;
    format.channelFormat = Stereo;
    EXPECT_EQ(format.readChannelCount(), 2);
}

TEST(WaveFormat, DeviceStreamOfARecording)
{
    WaveFormat stereo24;
    stereo24.set(48000, Bits24, 2, Stereo);
    // 24-bit recordings stream as 32-bit floats, so a stereo frame takes 2 * 4 = 8 bytes, not 6.
    EXPECT_EQ(DeviceSampleFormat::bytesPerFrame(stereo24), 8);
    EXPECT_EQ(DeviceSampleFormat::portAudioFormat(stereo24), SampleFormatCodes::portAudioFloat32);
    WaveFormat mono16;
    mono16.set(48000, Bits16, 1, Mono);
    EXPECT_EQ(DeviceSampleFormat::bytesPerFrame(mono16), 2);
    EXPECT_EQ(DeviceSampleFormat::rtAudioFormat(mono16), SampleFormatCodes::rtAudioSInt16);
}

TEST(StreamFormat, TextAndDeviceCodes)
{
    StreamFormat format;
    EXPECT_EQ(format.samplesPerSec, 0u);
    format.set(2, 44100, 16);
    EXPECT_EQ(format.toText(), "Channels: 2\nSamplesPerSec: 44100\nBitsPerSample: 16\n");
    EXPECT_EQ(format.portAudioFormat(), SampleFormatCodes::portAudioInt16);
    format.set(2, 44100, 24);
    // Unlike the recording's device stream above, a StreamFormat of 24 bits stays a packed integer
    // format for RtAudio.
    EXPECT_EQ(format.rtAudioFormat(), SampleFormatCodes::rtAudioSInt24);
}
