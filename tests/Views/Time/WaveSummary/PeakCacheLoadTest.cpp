/*
 * Checks that a waveform summary survives a round trip through the cache folder. Three views load
 * the same entry in turn: one builds and stores the file, one reads it back, and one meets a
 * truncated file. The source's read counter tells a cache hit from a rebuild, so it is reset
 * before the second and third load.
 */
#include "Views/Time/WaveSummary/WaveViewData.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Cache/CacheFileEntry.h"
#include "TestSupport/TempDir.h"
#include "WaveSummary/MemoryAudioSource.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <filesystem>
#include <random>

namespace {

std::vector<float> noise(std::size_t count)
{
    std::mt19937 random(21);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> samples(count);
    for (float& sample : samples)
        sample = value(random);
    return samples;
}

} // namespace

// Through the cache folder: the first open builds and stores the file, the next reads it, and a
// damaged file is built and stored again.
TEST(PeakCacheLoad, CacheFolderBuildsReadsAndRebuildsDamagedFiles)
{
    TestSupport::TempDir dir;
    // The WAV file holds only text; the views get their samples from the in-memory source.
    TestSupport::writeFile(dir.file("take.wav"), "placeholder");
    AudioCacheFolder folder(nullptr, nullptr);
    folder.setParentFolder(QString::fromStdString(dir.file("parent").string()));
    MemoryAudioSource source(noise(100000));
    CacheFileEntry entry(QString::fromStdString(dir.file("take.wav").string()), &folder, nullptr);

    WaveViewData first(&source);
    ASSERT_TRUE(folder.loadOrBuild(entry, first, nullptr));
    const std::filesystem::path cache = first.cacheFilePath(entry).toStdString();
    ASSERT_FALSE(cache.empty());
    ASSERT_TRUE(std::filesystem::exists(cache));
    const auto size = std::filesystem::file_size(cache);
    EXPECT_TRUE(first.isCacheValid(entry));

    source.reads = 0;
    WaveViewData second(&source);
    ASSERT_TRUE(folder.loadOrBuild(entry, second, nullptr));
    EXPECT_LT(source.reads, 20) << "read from the cache file, not rebuilt";
    EXPECT_EQ(second.channel(0).levels[0].maximum, first.channel(0).levels[0].maximum);

    // Losing seven bytes leaves a file that exists but is too short. 100000 frames hold 390 whole
    // blocks of 256, so over 300 reads means the audio was gone through again.
    std::filesystem::resize_file(cache, size - 7);
    source.reads = 0;
    WaveViewData third(&source);
    ASSERT_TRUE(folder.loadOrBuild(entry, third, nullptr));
    EXPECT_GT(source.reads, 300) << "rebuilt from the audio";
    EXPECT_EQ(std::filesystem::file_size(cache), size);
    EXPECT_EQ(third.channel(0).levels[0].maximum, first.channel(0).levels[0].maximum);
}
