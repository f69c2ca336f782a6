#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include <vector>

namespace {

class StereoFloatDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 48000; }
    uint32_t bitDepth() const override { return Float32; }
    int32_t channelFormat() const override { return Stereo; }
    bool isSoundGeneratorInput() const override { return false; }
};

std::vector<float> ramp(int frames, int channels)
{
    std::vector<float> samples(size_t(frames) * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(int(i % 30000) - 1000) / 32768.0f;
    return samples;
}

class PlaybackReadTest : public testing::Test {
protected:
    TestSupport::TempDir dir;
    StereoFloatDevice device;
    FileManager store { &device, nullptr };
};

} // namespace

// The output thread reads in pieces that fit the playback scratch sized at construction: a block
// longer than a piece must come out whole and in place.
TEST_F(PlaybackReadTest, LongBlockReadsInPiecesDeliverEveryFrame)
{
    const auto path = dir.file("long.wav");
    const std::vector<float> source = ramp(30000, 2);
    TestSupport::writeWav(path, source, 2, 48000, TestSupport::SampleFormat::Float32);
    ASSERT_TRUE(store.openFile(path.string(), true));
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
    std::vector<float> out(2 * 20000, 99.0f);
    int32_t position = 5000;
    EXPECT_TRUE(store.readPlaybackBlock(out.data(), static_cast<int32_t>(out.size()), position));
    EXPECT_EQ(position, 25000);
    for (int f : { 0, 4095, 4096, 8192, 19999 }) {
        EXPECT_FLOAT_EQ(out[size_t(2 * f)], source[size_t(2 * (5000 + f))]) << f;
        EXPECT_FLOAT_EQ(out[size_t(2 * f + 1)], source[size_t(2 * (5000 + f) + 1)]) << f;
    }
    // The end of the document within a long block: the rest is silence and streaming ends.
    position = 20000;
    EXPECT_FALSE(store.readPlaybackBlock(out.data(), static_cast<int32_t>(out.size()), position));
    EXPECT_EQ(position, 30000);
    EXPECT_FLOAT_EQ(out[size_t(2 * 9999)], source[size_t(2 * 29999)]);
    EXPECT_EQ(out[size_t(2 * 10000)], 0.0f);
}

// A failed read on the output thread is counted for the main thread to report, not logged there.
TEST_F(PlaybackReadTest, FailedPlaybackReadsAreCountedForTheMainThread)
{
    const auto path = dir.file("short.wav");
    TestSupport::writeWav(path, ramp(100, 2), 2, 48000, TestSupport::SampleFormat::Float32);
    ASSERT_TRUE(store.openFile(path.string(), true));
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
    // The only block names 50 frames past the file's end.
    DataManager::BlockIndexTable& table = store.getDataManager().table();
    table.blocks = { { 0, store.getLoadedFileNumber(), 50 } };
    std::vector<float> out(2 * 100, 99.0f);
    int32_t position = 0;
    store.readPlaybackBlock(out.data(), static_cast<int32_t>(out.size()), position);
    EXPECT_EQ(out[size_t(2 * 60)], 0.0f);
    EXPECT_GE(store.takePlaybackReadFailures(), 1);
    EXPECT_EQ(store.takePlaybackReadFailures(), 0);
}

// A file of the store that was never written (another track's file of an inserted silence) plays
// and reads as silence, also from a frame inside it, and no read of it counts as failed.
TEST_F(PlaybackReadTest, AFileNeverWrittenReadsAsSilenceWithoutAFailure)
{
    const auto path = dir.file("short.wav");
    const std::vector<float> source = ramp(100, 2);
    TestSupport::writeWav(path, source, 2, 48000, TestSupport::SampleFormat::Float32);
    ASSERT_TRUE(store.openFile(path.string(), true));
    store.setTempFolder(dir.path().string());
    const int32_t silence = store.createTempFile();
    ASSERT_GE(silence, 0);
    // The file's frames, then 50 frames of the empty file from its frame 0 and 50 from its frame 30.
    DataManager::BlockIndexTable& table = store.getDataManager().table();
    table.blocks = { { 0, store.getLoadedFileNumber(), 0 }, { 100, silence, -100 }, { 150, silence, -120 } };
    table.endFrame = 200;
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
    std::vector<float> played(2 * 200, 99.0f);
    int32_t position = 0;
    store.readPlaybackBlock(played.data(), static_cast<int32_t>(played.size()), position);
    std::vector<float> read(2 * 200, 99.0f);
    EXPECT_EQ(store.readFrames(read.data(), 0, 200, false, false), 200);
    for (const std::vector<float>* samples : { &played, &read }) {
        EXPECT_EQ(std::vector<float>(samples->begin(), samples->begin() + 200), source);
        EXPECT_EQ(std::vector<float>(samples->begin() + 200, samples->end()), std::vector<float>(200, 0.0f));
    }
    EXPECT_EQ(store.takePlaybackReadFailures(), 0);
}

// The disk sync runs outside the store's mutex; the header it writes under the mutex still makes
// the appended frames visible to a fresh reader of the file.
TEST_F(PlaybackReadTest, SyncedAppendsAreOnDiskWithTheirHeader)
{
    store.setTempFolder(dir.path().string());
    ASSERT_TRUE(store.createRecordingFile());
    const std::vector<float> input = ramp(1000, 2);
    store.appendInput(input.data(), static_cast<uint32_t>(input.size() * sizeof(float)), nullptr, true);
    const std::string path = store.filePath(store.getRecordingFileNumber());
    SF_INFO info {};
    SNDFILE* reader = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(info.frames, 1000);
    sf_close(reader);

    const float more[4] = { 0.1f, 0.2f, 0.3f, 0.4f };
    EXPECT_EQ(store.appendFloatFrames(more, 2, false), 2);
    store.syncFiles(true, false);
    reader = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(info.frames, 1002);
    sf_close(reader);
    store.updatePlaybackPolicy();
    std::vector<float> out(4);
    int32_t position = 1000;
    store.readPlaybackBlock(out.data(), 4, position);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    EXPECT_FLOAT_EQ(out[3], 0.4f);
}
