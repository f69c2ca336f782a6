/*
 * Drives the static callbacks of VirtualIOData over a 100-byte buffer. They share one io object by
 * pointer, so a call starts at the position the last one left unless the test sets it.
 */
#include "AudioFiles/Store/VirtualIOData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

class VirtualIODataTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Each byte holds its own offset, so a value read back tells where it came from.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i);
        io = { 0, 100, 100, bytes.data() };
    }
    std::vector<char> bytes = std::vector<char>(100);
    VirtualIOData io;
};

TEST_F(VirtualIODataTest, SeekFollowsWhenceWithoutBounds)
{
    struct Case {
        sf_count_t start, offset;
        int whence;
        sf_count_t expected;
    };
    // SEEK_END counts from the length, 100 - 8 = 92. Targets outside the buffer are kept, and the
    // unknown whence 99 leaves the position at 10.
    const Case cases[] = {
        { 10, -8, SEEK_END, 92 },
        { 10, 5, SEEK_CUR, 15 },
        { 10, 250, SEEK_SET, 250 },
        { 10, -30, SEEK_CUR, -20 },
        { 10, 3, 99, 10 },
    };
    for (const Case& c : cases) {
        io.position = c.start;
        EXPECT_EQ(VirtualIOData::vfseek(c.offset, c.whence, &io), c.expected) << c.whence;
        EXPECT_EQ(VirtualIOData::vftell(&io), c.expected);
    }
    EXPECT_EQ(VirtualIOData::vfget_filelen(&io), 100);
}

TEST_F(VirtualIODataTest, ReadStopsAtTheLength)
{
    char out[20] {};
    io.position = 92;
    EXPECT_EQ(VirtualIOData::vfread(out, 20, &io), 8);
    EXPECT_EQ(out[0], 92);
    EXPECT_EQ(out[7], 99);
    EXPECT_EQ(io.position, 100);
    EXPECT_EQ(VirtualIOData::vfread(out, 20, &io), 0);
    // A position past the length reads nothing and is not pulled back to 100.
    io.position = 150;
    EXPECT_EQ(VirtualIOData::vfread(out, 20, &io), 0);
    EXPECT_EQ(io.position, 150);
}

TEST_F(VirtualIODataTest, WriteIsCutAtTheCapacityAndRaisesTheLength)
{
    io.length = 0;
    const char source[10] = { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j' };
    EXPECT_EQ(VirtualIOData::vfwrite(source, 10, &io), 10);
    EXPECT_EQ(io.length, 10);
    EXPECT_EQ(bytes[9], 'j');

    // Only 100 - 96 = 4 bytes fit, so 'd' is the last one stored and the length jumps from 10 to
    // 100.
    io.position = 96;
    EXPECT_EQ(VirtualIOData::vfwrite(source, 10, &io), 4);
    EXPECT_EQ(io.position, 100);
    EXPECT_EQ(io.length, 100);
    EXPECT_EQ(bytes[99], 'd');
    EXPECT_EQ(VirtualIOData::vfwrite(source, 10, &io), 0);

    // Writing behind the length does not shorten it.
    io.position = 0;
    EXPECT_EQ(VirtualIOData::vfwrite(source, 2, &io), 2);
    EXPECT_EQ(io.length, 100);
}

} // namespace
