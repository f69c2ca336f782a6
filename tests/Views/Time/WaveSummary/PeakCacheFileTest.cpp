/*
 * Checks that a wave summary survives the trip through its cache file and that files which do not
 * fit the audio are refused. Most tests get the bytes of a good file from written(), change them
 * or the source, and hand them to reads(), which tries them on a fresh summary. For one channel
 * the file is a 20-byte header followed by five level blocks, each a count word and 16 bytes for
 * every entry. Audio comes from seeded noise, so a test sees the same samples on each run.
 */
#include "Views/Time/WaveSummary/WaveViewData.h"

#include "TestSupport/PeakCacheLayout.h"
#include "TestSupport/TempDir.h"
#include "WaveSummary/MemoryAudioSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// One seed gives one sequence, so a shorter request with the same seed is the beginning of the
// longer one.
std::vector<float> noise(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = value(random);
    return samples;
}

using TestSupport::layoutWord;

// GoogleTest makes a new fixture object for each test, so each has its own folder and files of the
// same name do not meet.
class PeakCacheFile : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return dir.file(name).string(); }

    // Writes the summary of source to a file and returns its bytes.
    std::string written(const MemoryAudioSource& source, int channels = 1)
    {
        WaveViewData data(&source);
        data.setChannelCount(channels);
        // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(data.initialize(nullptr));
        data.writeCacheFile(path("good.pf.bin").c_str());
        return TestSupport::readFile(dir.file("good.pf.bin"));
    }

    // Each call builds a new summary, so nothing from a file tried earlier can affect the answer.
    bool reads(const MemoryAudioSource& source, const std::string& bytes, int channels = 1)
    {
        TestSupport::writeFile(dir.file("probe.pf.bin"), bytes);
        WaveViewData data(&source);
        data.setChannelCount(channels);
        return data.readCacheFile(path("probe.pf.bin").c_str());
    }

    TestSupport::TempDir dir;
};

} // namespace

TEST_F(PeakCacheFile, ReadsBackWhatWasWritten)
{
    // 70000 frames are no multiple of 256: 273 full entries take 69888 and leave 112 frames over,
    // so the tails compared below have something in them.
    MemoryAudioSource source(noise(2 * 70000, 1), 2);
    WaveViewData built(&source);
    built.setChannelCount(2);
    ASSERT_TRUE(built.initialize(nullptr));
    built.writeCacheFile(path("a.pf.bin").c_str());

    WaveViewData read(&source);
    read.setChannelCount(2);
    ASSERT_TRUE(read.readCacheFile(path("a.pf.bin").c_str()));
    // A peak taken from a file has the right value but is not reported as known.
    EXPECT_FALSE(read.isPeakKnown());
    EXPECT_EQ(read.peak(), built.peak());
    EXPECT_EQ(read.frameCount(), 70000u);
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < 5; ++k) {
            const WaveSummaryBlock& a = read.channel(c).levels[std::size_t(k)];
            const WaveSummaryBlock& e = built.channel(c).levels[std::size_t(k)];
            EXPECT_EQ(a.maximum, e.maximum);
            EXPECT_EQ(a.minimum, e.minimum);
            EXPECT_EQ(a.third, e.third);
            EXPECT_EQ(a.energy, e.energy);
            // The tails must agree although the file does not hold them, so reading has to restore
            // them from the audio.
            EXPECT_EQ(read.channel(c).tails[std::size_t(k)].count, built.channel(c).tails[std::size_t(k)].count);
        }
    }
}

TEST_F(PeakCacheFile, LayoutOfAShortFile)
{
    // One frame short of the 256 that make a first-level entry, so every level stays empty.
    MemoryAudioSource source(noise(255, 2));
    const std::string bytes = written(source);
    // The header and five empty level blocks, nothing after them.
    ASSERT_EQ(bytes.size(), 20u + 5u * 4u);
    // The length 4 is given because the text is raw bytes. The words at 0, 4, 8 and 12 are magic,
    // version, channel count and frame count; the peak at 16 is not checked here.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xE9\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.substr(4, 4), layoutWord(3));
    EXPECT_EQ(bytes.substr(8, 4), layoutWord(1));
    EXPECT_EQ(bytes.substr(12, 4), layoutWord(255));
    // Five count words of zero, one for each level.
    EXPECT_EQ(bytes.substr(20, 20), std::string(20, '\0'));
    EXPECT_TRUE(reads(source, bytes));
}

TEST_F(PeakCacheFile, WrittenAndReadInTheLayoutAlone)
{
    MemoryAudioSource source(noise(2 * 70000, 11), 2);
    WaveViewData built(&source);
    built.setChannelCount(2);
    ASSERT_TRUE(built.initialize(nullptr));
    const std::string layout = TestSupport::peakCacheLayout(built);
    // The expected bytes come from a separate writer in the test support code, so a mistake shared
    // by the summary's own writer and reader cannot go unnoticed.
    EXPECT_EQ(written(source, 2), layout);

    // A file that another writer of the layout made for the same audio is taken as it is.
    TestSupport::writeFile(dir.file("other.pf.bin"), layout);
    WaveViewData read(&source);
    read.setChannelCount(2);
    ASSERT_TRUE(read.readCacheFile(path("other.pf.bin").c_str()));
    EXPECT_EQ(read.frameCount(), 70000u);
    EXPECT_EQ(read.peak(), built.peak());
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(read.channel(c).levels[std::size_t(k)].maximum, built.channel(c).levels[std::size_t(k)].maximum);
            EXPECT_EQ(read.channel(c).levels[std::size_t(k)].energy, built.channel(c).levels[std::size_t(k)].energy);
        }
}

TEST_F(PeakCacheFile, EveryTruncationIsRejected)
{
    MemoryAudioSource source(noise(70000, 3));
    const std::string bytes = written(source);
    // The whole file must be accepted first; otherwise a reader that refuses everything would pass
    // the loop.
    ASSERT_TRUE(reads(source, bytes));
    // Tries each length from zero to one byte short. ASSERT stops at the first one accepted
    // instead of reporting thousands.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(reads(source, bytes.substr(0, length))) << "length " << length;
}

// The header (but the peak, which the file alone gives) and the entry counts describe the audio:
// a file in which any of their bytes differs is of other audio or damaged.
TEST_F(PeakCacheFile, EveryFlippedHeaderOrCountByteIsRejected)
{
    MemoryAudioSource source(noise(20000, 4));
    const std::string bytes = written(source);
    // Bytes 16 to 19 are the peak and are left out.
    std::vector<std::size_t> described { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    std::size_t count = 20;
    for (int k = 0; k < 5; ++k) {
        for (std::size_t i = 0; i < 4; ++i)
            described.push_back(count + i);
        int32_t entries = 0;
        // Copied with memcpy because the offset need not be aligned for an int32_t.
        std::memcpy(&entries, bytes.data() + count, 4);
        // Steps over the count word and its entries to the next count: 20000 frames give 78
        // first-level entries, so the second count is at 20 + 4 + 1248 = 1272.
        count += 4 + 16 * std::size_t(entries);
    }
    // Proves that the walk ended exactly at the end of the file, so the collected offsets really
    // are counts.
    ASSERT_EQ(count, bytes.size());
    for (std::size_t at : described) {
        std::string damaged = bytes;
        // Flips the lowest bit, the smallest change there is: a count of 78 becomes 79.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x01);
        ASSERT_FALSE(reads(source, damaged)) << "byte " << at;
    }
}

TEST_F(PeakCacheFile, FileOfAnotherSourceIsRejected)
{
    MemoryAudioSource source(noise(70000, 5));
    const std::string bytes = written(source);
    // Length and channel count are the same and just the samples differ, so the reader must look
    // beyond the header to refuse it.
    MemoryAudioSource sameLength(noise(70000, 6));
    EXPECT_FALSE(reads(sameLength, bytes));
    // The same noise without its last sample, so the audio agrees as far as it goes and the length
    // gives it away.
    MemoryAudioSource otherLength(noise(69999, 5));
    EXPECT_FALSE(reads(otherLength, bytes));
    // Another channel layout than asked for.
    MemoryAudioSource stereo(noise(2 * 70000, 5), 2);
    EXPECT_FALSE(reads(stereo, written(stereo, 2), 1));
}

TEST_F(PeakCacheFile, ForeignHeadersAndCountsAreRejected)
{
    MemoryAudioSource source(std::vector<float>(1024, 0.5f));
    const std::string good = written(source);
    // Replaces one word in a copy of the good file, so each case below has a single fault and its
    // refusal can be traced to that word.
    const auto with = [&](std::size_t at, int32_t value) {
        std::string bytes = good;
        bytes.replace(at, 4, layoutWord(value));
        return bytes;
    };
    // Offset 20 is the first level's count. 1 << 20 entries would need 16 MiB, far more than the
    // file holds, so the count has to be checked against the file size.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        { "magic", with(0, -22) },
        { "version 2", with(4, 2) },
        { "no channels", with(8, 0) },
        { "five channels", with(8, 5) },
        { "negative count", with(20, -1) },
        { "count beyond the file", with(20, 1 << 20) },
        { "empty", "" },
    };
    for (const auto& c : cases)
        EXPECT_FALSE(reads(source, c.bytes)) << c.name;
    // A missing file is an ordinary false, not an exception.
    EXPECT_FALSE(WaveViewData(&source).readCacheFile(path("missing.pf.bin").c_str()));
}

TEST_F(PeakCacheFile, RejectedFileLeavesAnEmptySummaryThatRebuilds)
{
    MemoryAudioSource source(noise(5000, 8));
    std::string bytes = written(source);
    // Half the file still has a whole header and some first-level entries, so the reader can have
    // taken in data before it fails; the checks below make sure none of it stays.
    bytes.resize(bytes.size() / 2);
    TestSupport::writeFile(dir.file("half.pf.bin"), bytes);
    WaveViewData data(&source);
    EXPECT_FALSE(data.readCacheFile(path("half.pf.bin").c_str()));
    EXPECT_EQ(data.frameCount(), 0u);
    EXPECT_EQ(data.channel(0).levels[0].size(), 0u);
    // Starts as true so that the check after generate shows it was really cleared.
    bool deferred = true;
    EXPECT_TRUE(data.generate(&deferred, nullptr));
    EXPECT_FALSE(deferred);
    // 5000 / 256 is 19 full entries; the 136 frames left over make no entry.
    EXPECT_EQ(data.channel(0).levels[0].size(), 19u);
}

TEST_F(PeakCacheFile, UnwritablePathWritesNothing)
{
    MemoryAudioSource source(noise(1000, 9));
    WaveViewData data(&source);
    ASSERT_TRUE(data.initialize(nullptr));
    // The folder does not exist. The call has to return normally and must not create it.
    data.writeCacheFile(path("no/such/folder/x.pf.bin").c_str());
    EXPECT_FALSE(std::filesystem::exists(dir.file("no/such/folder/x.pf.bin")));
}

// The tails are not stored: a summary read back must still grow correctly while recording.
TEST_F(PeakCacheFile, SummaryReadBackGrowsLikeABuiltOne)
{
    std::vector<float> samples = noise(70000, 10);
    MemoryAudioSource source(samples);
    WaveViewData built(&source);
    ASSERT_TRUE(built.initialize(nullptr));
    built.writeCacheFile(path("grow.pf.bin").c_str());

    WaveViewData read(&source);
    ASSERT_TRUE(read.readCacheFile(path("grow.pf.bin").c_str()));
    const std::vector<float> more = noise(1000, 12);
    // The summary holds a pointer to this source, so the new frames must be in place before
    // appendFrames asks for them.
    source.samples.insert(source.samples.end(), more.begin(), more.end());
    // Reading left 112 frames in the first tail; with 1000 more that is 1112, or four entries and
    // 88 over, 277 entries in all. A lost tail would shift each new entry.
    read.appendFrames(1000);

    // The expected result is a summary built in one go over the same 71000 samples.
    MemoryAudioSource whole(source.samples);
    WaveViewData fresh(&whole);
    ASSERT_TRUE(fresh.initialize(nullptr));
    for (int k = 0; k < 5; ++k) {
        const WaveSummaryBlock& a = read.channel(0).levels[std::size_t(k)];
        const WaveSummaryBlock& e = fresh.channel(0).levels[std::size_t(k)];
        // ASSERT on the size ends the test before the vectors are compared, and the streamed k
        // names the level that differs.
        ASSERT_EQ(a.size(), e.size()) << k;
        EXPECT_EQ(a.maximum, e.maximum) << k;
        EXPECT_EQ(a.minimum, e.minimum) << k;
        EXPECT_EQ(read.channel(0).tails[std::size_t(k)].count, fresh.channel(0).tails[std::size_t(k)].count) << k;
    }
}
