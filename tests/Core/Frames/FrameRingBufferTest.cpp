/*
 * Checks a ring of floats with a fixed capacity by writing known sequences and comparing what is
 * read back. Most blocks come from ramp(), so a value tells its own place in the stream and an
 * expected result is often just another ramp. The tests go from raw values (write, readLatest,
 * readBack) to frames with a position (writeFrames, readFrames, heldFrames) and end with random
 * traffic held against a plain history. A read that cannot be served in full returns false, and
 * some tests also check that it leaves the output untouched.
 */
#include "Core/Frames/FrameRingBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

using R = FrameRange;

std::vector<float> ramp(int count, float first)
{
    std::vector<float> v(static_cast<std::size_t>(count));
    std::iota(v.begin(), v.end(), first);
    return v;
}

TEST(FrameRingBufferTest, WrapsAndReadsTheNewestOldestFirst)
{
    FrameRingBuffer ring(8);
    ring.write(ramp(5, 0).data(), 5);
    EXPECT_FALSE(ring.isFull());
    ring.write(ramp(5, 5).data(), 5);
    EXPECT_TRUE(ring.isFull());
    // 5 + 5 values in 8 slots: values 8 and 9 land in slots 0 and 1, over the two oldest, and the
    // next write goes to slot 2.
    EXPECT_EQ(ring.writePosition(), 2);

    std::vector<float> out(8);
    ASSERT_TRUE(ring.readLatest(out.data(), 8));
    EXPECT_EQ(out, ramp(8, 2));
    EXPECT_FALSE(ring.readLatest(out.data(), 9));
}

TEST(FrameRingBufferTest, OverlongWriteKeepsItsTail)
{
    FrameRingBuffer ring(8);
    ring.write(ramp(3, 100).data(), 3);
    ring.write(ramp(20, 0).data(), 20);
    // Of the 20 values only the last 8, 12 to 19, stay. The position starts over at 0 instead of
    // wrapping on to (3 + 20) mod 8 = 7.
    EXPECT_EQ(ring.writePosition(), 0);
    EXPECT_TRUE(ring.isFull());
    std::vector<float> out(8);
    ASSERT_TRUE(ring.readLatest(out.data(), 8));
    EXPECT_EQ(out, ramp(8, 12));
}

TEST(FrameRingBufferTest, ReadLatestNeedsThatManyWrittenValues)
{
    FrameRingBuffer ring(8);
    ring.write(ramp(2, 0).data(), 2);
    std::vector<float> out(3, -1.0f);
    EXPECT_FALSE(ring.readLatest(out.data(), 3));
    EXPECT_EQ(out, std::vector<float>(3, -1.0f));
    EXPECT_TRUE(ring.readLatest(out.data(), 0));
    ASSERT_TRUE(ring.readLatest(out.data(), 2));
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[1], 1.0f);
}

TEST(FrameRingBufferTest, ReadBackStaysInsideTheWrittenValues)
{
    struct Case {
        const char* name;
        int written;
        // distance counts back from the end of the written values to where the read starts; count
        // values are then read forwards from there.
        int distance, count;
        bool ok;
        float first; // the first value read (values are 0, 1, 2 ... in blocks of 3)
    };
    // In "across the wrap" 10 values are written and the read starts at 10 - 4 = 6. Values 6 and 7
    // sit in slots 6 and 7, values 8 and 9 in slots 0 and 1, so the copy has two parts.
    const Case cases[] = {
        { "within, not full", 5, 3, 2, true, 2.0f },
        { "past the newest, not full", 3, 3, 5, false, 0 },
        { "before the first, not full", 3, 4, 1, false, 0 },
        { "across the wrap", 10, 4, 4, true, 6.0f },
        { "past the newest, full", 10, 2, 4, false, 0 },
        { "more than the ring, full", 10, 8, 9, false, 0 },
        { "further than the ring", 10, 9, 1, false, 0 },
        { "negative count", 10, 2, -1, false, 0 },
        { "nothing", 0, 0, 0, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRingBuffer ring(8);
        const std::vector<float> values = ramp(c.written, 0);
        // Blocks of 3 with a shorter last one: 10 values go in as 3, 3, 3 and 1.
        for (int i = 0; i < c.written; i += 3)
            ring.write(values.data() + i, std::min(3, c.written - i));
        std::vector<float> out(16, -1.0f);
        EXPECT_EQ(ring.readBack(out.data(), c.distance, c.count), c.ok);
        if (c.ok && c.count > 0) {
            EXPECT_EQ(out[0], c.first);
            EXPECT_EQ(out[static_cast<std::size_t>(c.count - 1)], c.first + float(c.count - 1));
        }
        if (!c.ok) {
            EXPECT_EQ(out, std::vector<float>(16, -1.0f));
        }
    }
}

TEST(FrameRingBufferTest, WriteFramesTracksTheHeldFrames)
{
    FrameRingBuffer ring;
    ring.setCapacity(8, 1);
    // The last argument is the frame after the block: 4 frames ending at 104 start at 100.
    ring.writeFrames(ramp(4, 100).data(), 4, 104);
    EXPECT_EQ(ring.heldFrames(), R(100, 104));
    // Without an end the block follows the held frames, so it covers 104 to 108.
    ring.writeFrames(ramp(4, 104).data(), 4);
    EXPECT_EQ(ring.heldFrames(), R(100, 108));
    EXPECT_EQ(ring.writePosition(), 0);
    EXPECT_TRUE(ring.isFull());
    ring.writeFrames(ramp(4, 108).data(), 4);
    EXPECT_EQ(ring.heldFrames(), R(104, 112));

    std::vector<float> out(4);
    // Frames 106 and 107 are in the last two slots, 108 and 109 in the first two.
    ASSERT_TRUE(ring.readFrames(out.data(), R(106, 110)));
    EXPECT_EQ(out, ramp(4, 106));
    // One range lies wholly before the held frames, one starts with the overwritten frame 103, and
    // one ends with frame 112, which is not written yet.
    EXPECT_FALSE(ring.readFrames(out.data(), R(90, 100)));
    EXPECT_FALSE(ring.readFrames(out.data(), R(103, 105)));
    EXPECT_FALSE(ring.readFrames(out.data(), R(110, 113)));
}

TEST(FrameRingBufferTest, InterleavedFrames)
{
    FrameRingBuffer ring;
    // The capacity is set in frames but reported in values: 3 frames of 2 values are 6.
    ring.setCapacity(3, 2);
    EXPECT_EQ(ring.capacity(), 6);
    // Frames 10..13 as (10, -10), (11, -11), ...; only the last three fit.
    std::vector<float> values;
    for (int f = 10; f < 14; ++f) {
        values.push_back(float(f));
        values.push_back(-float(f));
    }
    ring.writeFrames(values.data(), 4, 14);
    EXPECT_EQ(ring.heldFrames(), R(11, 14));
    std::vector<float> out(4);
    ASSERT_TRUE(ring.readFrames(out.data(), R(12, 14)));
    EXPECT_EQ(out, (std::vector<float> { 12, -12, 13, -13 }));
}

TEST(FrameRingBufferTest, CapacityIsNeverNegative)
{
    FrameRingBuffer ring(8);
    ring.writeFrames(ramp(4, 0).data(), 4, 50);
    ring.setCapacity(-5, 2);
    EXPECT_EQ(ring.capacity(), 0);
    EXPECT_EQ(ring.heldFrames(), R());
    // A count of 0 values per frame is raised to 1, so 4 frames still give 4 values.
    ring.setCapacity(4, 0);
    EXPECT_EQ(ring.valuesPerFrame(), 1);
    EXPECT_EQ(ring.capacity(), 4);
    EXPECT_FALSE(ring.isFull());

    FrameRingBuffer empty(0);
    const float v[] = { 1, 2 };
    empty.write(v, 2);
    float out = -1;
    EXPECT_FALSE(empty.readLatest(&out, 1));
    EXPECT_TRUE(empty.readLatest(&out, 0));
}

// Random writes and reads against the plain history of everything written.
TEST(FrameRingBufferTest, AgreesWithTheWrittenHistory)
{
    std::mt19937 rng(9);
    for (int capacity : { 1, 7, 64 }) {
        SCOPED_TRACE(capacity);
        FrameRingBuffer ring(capacity);
        std::vector<float> history;
        // Lengths reach from an empty block to twice the ring, so overlong writes come up too.
        std::uniform_int_distribution<int> length(0, 2 * capacity);
        for (int round = 0; round < 300; ++round) {
            const int n = length(rng);
            // At most 300 * 128 = 38400 values are written, which a float still counts exactly.
            const std::vector<float> block = ramp(n, float(history.size()));
            ring.write(block.data(), n);
            history.insert(history.end(), block.begin(), block.end());

            const int valid = std::min<int>(capacity, static_cast<int>(history.size()));
            // Both distance and count may go one past their limit, so refused reads are tried as
            // well.
            std::uniform_int_distribution<int> back(0, capacity + 1);
            const int distance = back(rng);
            const int count = std::uniform_int_distribution<int>(0, distance + 1)(rng);
            // The extra last element must keep its -1, which shows that no read writes past count.
            std::vector<float> out(static_cast<std::size_t>(count) + 1, -1.0f);
            const bool ok = ring.readBack(out.data(), distance, count);
            ASSERT_EQ(ok, distance <= valid && count <= distance) << distance << " " << count;
            if (ok) {
                const auto from = history.end() - distance;
                ASSERT_TRUE(std::equal(from, from + count, out.begin()));
                ASSERT_EQ(out.back(), -1.0f);
            }
        }
    }
}

} // namespace
