/*
 * Exercises resizing, insertion of zeros and the binary stream form of a summary block whose four
 * float arrays must stay the same length. Blocks are filled with values that differ by index and
 * by array, so an entry that is shifted, swapped or lost breaks a comparison. The stream holds a
 * 32-bit count, then maximum, minimum, third and energy; version 2 ends before energy. Damaged
 * input is made by cutting a well-formed stream or replacing its count, and reading it has to
 * return false.
 */
#include "Audio/Playback/WaveSummaryBlock.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Entry 3, for example, is 3.5, -3.25, 0.375 and 1003. These values are exact in a float, which is
// why the tests can compare with ==. A count of 0 gives an empty block.
WaveSummaryBlock numbered(unsigned count)
{
    WaveSummaryBlock block;
    block.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        block.maximum[i] = 0.5f + i;
        block.minimum[i] = -0.25f - i;
        block.third[i] = 0.125f * i;
        block.energy[i] = 1000.0f + i;
    }
    return block;
}

// Shifting the unsigned copy gives the same bytes on any host: 1 becomes 01 00 00 00 and -1
// becomes four ff bytes.
std::string word(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    return { static_cast<char>(u & 0xff), static_cast<char>((u >> 8) & 0xff),
        static_cast<char>((u >> 16) & 0xff), static_cast<char>((u >> 24) & 0xff) };
}

} // namespace

TEST(WaveSummaryBlockTest, ResizeKeepsArraysEqualAndZeroesNewEntries)
{
    WaveSummaryBlock block = numbered(4);
    block.resize(6);
    ASSERT_EQ(block.size(), 6u);
    for (const auto* values : { &block.maximum, &block.minimum, &block.third, &block.energy }) {
        ASSERT_EQ(values->size(), 6u);
        EXPECT_EQ((*values)[5], 0.0f);
    }
    EXPECT_EQ(block.maximum[3], 3.5f);
    block.resize(2);
    EXPECT_EQ(block.energy.size(), 2u);
    EXPECT_EQ(block.energy[1], 1001.0f);
}

TEST(WaveSummaryBlockTest, InsertZerosAtAndPastTheEnd)
{
    struct Case {
        int index;
        unsigned count;
        unsigned expectedSize;
        int firstZero; // -1: nothing inserted
    };
    // Past the end of the 10 entries the gap eats into the run: index 14 with count 4 has a gap of
    // 4 and nothing left to insert, so the size stays 10.
    const Case cases[] = {
        { 3, 2, 12, 3 },
        { 0, 1, 11, 0 },
        { 10, 4, 14, 10 },
        { 12, 5, 13, 10 }, // a gap of 2 leaves 3 zeros at the end
        { 15, 2, 10, -1 }, // the gap is larger than the run
        { 14, 4, 10, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        WaveSummaryBlock block = numbered(10);
        block.insertZeros(c.index, c.count);
        ASSERT_EQ(block.size(), c.expectedSize);
        EXPECT_EQ(block.energy.size(), c.expectedSize);
        if (c.firstZero < 0)
            continue;
        // Taken from the size, not from count, because a gap shortens the run.
        const unsigned inserted = c.expectedSize - 10;
        for (unsigned i = 0; i < inserted; ++i) {
            EXPECT_EQ(block.maximum[c.firstZero + i], 0.0f);
            EXPECT_EQ(block.energy[c.firstZero + i], 0.0f);
        }
        // Inside the block the old entry must follow the zeros: for index 3 and count 2,
        // maximum[5] is the former maximum[3], 3.5. After an append there is no such entry to
        // read.
        if (c.firstZero < 10) {
            EXPECT_EQ(block.maximum[c.firstZero + inserted], 0.5f + c.firstZero);
        }
    }
}

TEST(WaveSummaryBlockTest, GrownBlockRoundTripsThroughACacheFile)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("summary.bin");
    WaveSummaryBlock block = numbered(5);
    block.resize(8);
    // A non-zero value in the last grown entry shows that the current size is written, not the
    // first one of 5.
    block.maximum[7] = 0.75f;
    {
        // The scope closes the file, so its bytes are flushed before the size is taken.
        std::ofstream out(path, std::ios::binary);
        block.writeTo(out);
        numbered(0).writeTo(out);
    }
    EXPECT_EQ(std::filesystem::file_size(path), 4u + 16u * 8u + 4u);

    std::ifstream in(path, std::ios::binary);
    WaveSummaryBlock read;
    ASSERT_TRUE(read.readFrom(in, 3));
    EXPECT_EQ(read.maximum, block.maximum);
    EXPECT_EQ(read.minimum, block.minimum);
    EXPECT_EQ(read.third, block.third);
    EXPECT_EQ(read.energy, block.energy);
    // Filled beforehand, so a stored count of 0 has to clear it. It also reads from where the
    // first block ended.
    WaveSummaryBlock empty = numbered(3);
    ASSERT_TRUE(empty.readFrom(in, 3));
    EXPECT_EQ(empty.size(), 0u);
}

TEST(WaveSummaryBlockTest, StreamFormIsLittleEndian)
{
    WaveSummaryBlock block;
    block.resize(1);
    block.maximum[0] = 1.0f; // 0x3f800000
    std::ostringstream out;
    block.writeTo(out);
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), word(1));
    EXPECT_EQ(bytes.substr(4, 4), word(0x3f800000));
}

TEST(WaveSummaryBlockTest, OlderVersionReadsThreeArraysAndZeroEnergy)
{
    std::ostringstream older;
    older << word(2);
    for (int32_t v : { 0x3f800000, 0x40000000, 0, 0, 0x3f000000, 0x3f000000 })
        older << word(v);
    // Bytes after the block show whether reading stops at its end.
    older << "next";
    std::istringstream in(older.str());
    // Starts with an energy of 1000, which must not survive the read.
    WaveSummaryBlock block = numbered(1);
    ASSERT_TRUE(block.readFrom(in, 2));
    EXPECT_EQ(block.maximum, (std::vector<float> { 1.0f, 2.0f }));
    EXPECT_EQ(block.third, (std::vector<float> { 0.5f, 0.5f }));
    EXPECT_EQ(block.energy, (std::vector<float> { 0.0f, 0.0f }));
    // 4 + 12 x 2 bytes consumed.
    EXPECT_EQ(static_cast<int>(in.tellg()), 28);
}

TEST(WaveSummaryBlockTest, DamagedCacheFileIsRefused)
{
    std::ostringstream good;
    numbered(4).writeTo(good);
    const std::string full = good.str();
    struct Case {
        const char* name;
        std::string bytes;
        unsigned version;
    };
    // Four entries take 4 + 16 x 4 = 68 bytes. A count of 1 << 28 would need 2^32 bytes of arrays,
    // which is 0 in 32-bit arithmetic.
    const Case cases[] = {
        { "empty", "", 3 },
        { "short count", full.substr(0, 3), 3 },
        { "negative count", word(-1) + full.substr(4), 3 },
        { "count past the end", word(1 << 28) + full.substr(4), 3 },
        { "truncated energy", full.substr(0, full.size() - 1), 3 },
        { "truncated third", full.substr(0, 4 + 12 * 4 - 2), 2 },
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.file("damaged.bin");
        TestSupport::writeFile(path, c.bytes);
        std::ifstream in(path, std::ios::binary);
        WaveSummaryBlock block = numbered(2);
        EXPECT_FALSE(block.readFrom(in, c.version));
    }
    // A count too large for the stream is refused before the block is resized.
    std::istringstream huge(word(1 << 28) + full.substr(4));
    WaveSummaryBlock block = numbered(2);
    EXPECT_FALSE(block.readFrom(huge, 3));
    EXPECT_EQ(block.size(), 2u);
}
