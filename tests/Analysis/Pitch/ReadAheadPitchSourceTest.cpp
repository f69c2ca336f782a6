/*
 * Compares a caching reader with the plain source behind it: same frames for any order of windows,
 * far fewer reads of the source. RampSource gives each frame its own value and counts the calls
 * that reach it, so both a wrong frame and a needless read show up. The reader does not notice
 * changes in the source; invalidateCache has to be called after one.
 */
#include "Analysis/Pitch/ReadAheadPitchSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Frame f holds f + 1 (0 outside [0, length)); counts the reads that reach it.
class RampSource : public PitchAudioSource {
public:
    explicit RampSource(int32_t length)
        : length(length)
    {
    }
    int32_t getLength() const override { return length; }
    int getSampleRate() const override { return 44100; }
    void readFirstChannel(float* destination, int32_t start, int32_t count) const override
    {
        ++reads;
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            // Frame 0 holds 1, not 0, so that it can be told from the silence outside the source.
            destination[i] = f >= 0 && f < length ? static_cast<float>(f + 1 + offset) : 0.0f;
        }
    }
    int32_t length;
    float offset = 0.0f;
    // Mutable because the interface makes reading const.
    mutable int reads = 0;
};

std::vector<float> read(const PitchAudioSource& source, int32_t start, int32_t count)
{
    // The source never yields -1, so a frame that the read failed to write is visible.
    std::vector<float> out(static_cast<std::size_t>(count), -1.0f);
    source.readFirstChannel(out.data(), start, count);
    return out;
}

} // namespace

TEST(ReadAheadPitchSourceTest, ReadsWhatTheSourceReads)
{
    constexpr int32_t kBlock = ReadAheadPitchSource::kBlockFrames;
    const RampSource source(3 * kBlock + 100);
    struct Case {
        const char* name;
        int32_t start;
        int32_t count;
    };
    // Successive windows as the workers read them, then jumps back and forth.
    const Case cases[] = {
        { "before the start", -4096, 4096 },
        { "across the start", -2048, 4096 },
        { "inside the block", 100, 4096 },
        { "across the block's end", kBlock - 1000, 4096 },
        { "longer than a block", 10, 2 * kBlock + 7 },
        { "back before the block", 5, 30 },
        { "across the end", 3 * kBlock - 50, 4096 },
        { "past the end", 3 * kBlock + 200, 64 },
        { "one frame", 7, 1 },
    };
    // One reader serves all cases, so each starts with the block the one before it left behind;
    // their order is part of the test.
    ReadAheadPitchSource reader(source);
    EXPECT_EQ(reader.getLength(), source.getLength());
    EXPECT_EQ(reader.getSampleRate(), source.getSampleRate());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(reader, c.start, c.count), read(source, c.start, c.count));
    }
}

TEST(ReadAheadPitchSourceTest, OverlappingWindowsReadTheSourceOncePerBlock)
{
    const RampSource source(10 * ReadAheadPitchSource::kBlockFrames);
    ReadAheadPitchSource reader(source);
    constexpr int32_t kWindow = 4096;
    constexpr int32_t kHop = 220;
    for (int32_t s = 0; s < 200; ++s)
        (void)read(reader, kHop * s - kWindow, kWindow);
    // The first window starts at -4096 and the last of the 200 ends at 220 * 199 = 43780, so one
    // block has to span at least these 47876 frames.
    EXPECT_EQ(source.reads, 1);
    // The windows that pass the block's end start a new block at their start.
    for (int32_t s = 200; s < 600; ++s)
        (void)read(reader, kHop * s - kWindow, kWindow);
    // The last window now ends at 220 * 599 = 131780; two further blocks are enough to get there.
    EXPECT_EQ(source.reads, 3);
}

TEST(ReadAheadPitchSourceTest, InvalidatingShowsTheSourcesNewFrames)
{
    RampSource source(1000);
    ReadAheadPitchSource reader(source);
    EXPECT_EQ(read(reader, 10, 2), (std::vector<float> { 11.0f, 12.0f }));
    source.offset = 100.0f;
    // The source has changed, but the frames still come from the cached block: frame 10 reads 11,
    // and 111 only after the invalidation.
    EXPECT_EQ(read(reader, 10, 2), (std::vector<float> { 11.0f, 12.0f }));
    reader.invalidateCache();
    EXPECT_EQ(read(reader, 10, 2), (std::vector<float> { 111.0f, 112.0f }));
}

TEST(ReadAheadPitchSourceTest, AnEmptyReadTouchesNothing)
{
    const RampSource source(1000);
    ReadAheadPitchSource reader(source);
    float untouched = -1.0f;
    reader.readFirstChannel(&untouched, 0, 0);
    EXPECT_EQ(untouched, -1.0f);
    // A count of 0 must not even load a block.
    EXPECT_EQ(source.reads, 0);
}
