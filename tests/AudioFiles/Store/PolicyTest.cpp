/*
 * Checks how the policies from createAll turn a byte count into frames and device samples into
 * floats, and how policyIndex picks one of them.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManagerPolicies.h"

#include <gtest/gtest.h>

namespace {

using namespace FileManagerPolicies;

TEST(PolicyTest, InputFramesAndConversions)
{
    auto policies = createAll();
    // Each entry is 4096 divided by the bytes of a frame: 16-bit mono gives 4096 / 2 = 2048,
    // stereo with 4-byte samples 4096 / 8 = 512.
    const int32_t expected[] = { 2048, 1024, 1024, 512, 1024, 512, 1024, 512 };
    for (size_t i = 0; i < policies.size(); ++i)
        EXPECT_EQ(policies[i]->inputFrames(4096), expected[i]) << i;

    const short mono[2] = { 32767, -32768 };
    float out[2];
    policies[Index16BitMono]->inputToFloat(mono, out, 2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], float(-32768 * (1.0 / 32767)));
    const short stereo[2] = { 32767, -32767 };
    policies[Index16BitStereo]->inputToFloat(stereo, out, 1);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    const float pair[4] = { 1, 2, 3, 4 };
    policies[IndexFloatRightOnly]->inputToFloat(pair, out, 2);
    EXPECT_FLOAT_EQ(out[0], 2.0f);
    EXPECT_FLOAT_EQ(out[1], 4.0f);
}

// An index is twice the channel row plus the depth column; 24-bit and float share column 1, so
// float StereoLeft (row 2) gives 5.
TEST(PolicyTest, TableOfRowsAndColumns)
{
    EXPECT_EQ(policyIndex(Bits16, Mono), 0);
    EXPECT_EQ(policyIndex(Bits24, Stereo), 3);
    EXPECT_EQ(policyIndex(Float32, StereoLeft), 5);
    EXPECT_EQ(policyIndex(Bits16, StereoRight), 6);
    EXPECT_EQ(policyIndex(Bits16, AudioLeftEggRight), 2);
    EXPECT_EQ(policyIndex(Float32, AudioRightEggLeft), 3);
}

} // namespace
