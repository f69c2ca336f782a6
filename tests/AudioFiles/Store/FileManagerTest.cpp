/*
 * Runs FileManager on real sound files in a temporary folder: opening, reading through the edit
 * list, recording, copying and restoring. Sample values encode their position, so a test can tell
 * from a value which file frame was read. The recording tests append takes and sync the files
 * before reading them back, since playback depends on that order. The last part lets several
 * threads read while another edits the block table, and checks that no read mixes two states of
 * it.
 */
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <QMutexLocker>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <thread>
#include <vector>

namespace {

using TestSupport::SampleFormat;

// The fields are public so that a test can change the format before the store uses it.
class FixedDeviceFormat : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return rate; }
    uint32_t bitDepth() const override { return depth; }
    int32_t channelFormat() const override { return format; }
    bool isSoundGeneratorInput() const override { return false; }
    uint32_t rate = 48000;
    uint32_t depth = Bits16;
    int32_t format = Stereo;
};

// Ramp samples k / 32768 so that 16-bit files hold the integer k exactly.
std::vector<float> ramp(int frames, int channels)
{
    std::vector<float> samples(size_t(frames) * channels);
    // The values rise by one step per sample, not per frame, so the two channels of a frame differ
    // and a mix-up of channels shows.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(int(i) - 1000) / 32768.0f;
    return samples;
}

class FileManagerTest : public testing::Test {
protected:
    std::string wav(
        const std::string& name, int frames, int channels, SampleFormat format = SampleFormat::Pcm16)
    {
        const auto path = dir.file(name);
        TestSupport::writeWav(path, ramp(frames, channels), channels, 8000, format);
        return path.string();
    }

    TestSupport::TempDir dir;
    FixedDeviceFormat device;
    FileManager store { &device, nullptr };
};

// One file layout to read back: a sample type and a channel count.
struct ReadCase {
    const char* name;
    SampleFormat format;
    int channels;
};

class ReadThroughEditList : public FileManagerTest, public testing::WithParamInterface<ReadCase> { };

TEST_P(ReadThroughEditList, DeliversTheFramesOfEveryBlock)
{
    const ReadCase& c = GetParam();
    const std::vector<float> source = ramp(1000, c.channels);
    ASSERT_TRUE(store.openFile(wav("a.wav", 1000, c.channels, c.format), true));
    ASSERT_EQ(store.getEndFrame(), 1000);
    // Drop [100, 300): frame 100 of the document is now frame 300 of the file.
    store.getDataManager().table().removeRange(100, 300, false, nullptr, true);
    // Filled with 99, a value no file here contains, so that samples the read left untouched
    // cannot pass for silence.
    std::vector<float> out(size_t(850) * c.channels, 99.0f);
    // The read starts 10 frames before the document, so output frame 10 is document frame 0.
    // Output frame 110 is document frame 100, which plays file frame 300. Output frame 809 is the
    // last one, document frame 799 and file frame 999, and from 810 on there is only silence.
    store.readFrames(out.data(), -10, 850, false, false);
    for (int ch = 0; ch < c.channels; ++ch) {
        EXPECT_EQ(out[size_t(ch)], 0.0f);
        EXPECT_FLOAT_EQ(out[size_t(10 * c.channels + ch)], source[size_t(ch)]);
        EXPECT_FLOAT_EQ(out[size_t(110 * c.channels + ch)], source[size_t(300 * c.channels + ch)]);
        EXPECT_FLOAT_EQ(out[size_t(809 * c.channels + ch)], source[size_t(999 * c.channels + ch)]);
        EXPECT_EQ(out[size_t(810 * c.channels + ch)], 0.0f) << "past the end reads silence";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ReadThroughEditList,
    testing::Values(ReadCase { "mono16", SampleFormat::Pcm16, 1 },
        ReadCase { "stereo16", SampleFormat::Pcm16, 2 }, ReadCase { "monoFloat", SampleFormat::Float32, 1 },
        ReadCase { "stereoFloat", SampleFormat::Float32, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManagerTest, MonoReadsOfAudioAndEggPickTheirChannel)
{
    const std::vector<float> source = ramp(100, 2);
    ASSERT_TRUE(store.openFile(wav("egg.wav", 100, 2), true));
    store.setChannelFormat(AudioLeftEggRight);
    float audio[4];
    float egg[4];
    // A mono read delivers one channel of the pair: frame 10 has its left sample at index 20 and
    // its right one at 21. The last argument chooses the egg channel in place of the audio.
    store.readFrames(audio, 10, 4, true, false);
    store.readFrames(egg, 10, 4, true, true);
    EXPECT_FLOAT_EQ(audio[0], source[20]);
    EXPECT_FLOAT_EQ(egg[0], source[21]);
    // With plain stereo neither channel is special, so a mono read gives the mean of both.
    store.setChannelFormat(Stereo);
    float mean[1];
    store.readFrames(mean, 10, 1, true, false);
    EXPECT_FLOAT_EQ(mean[0], (source[20] + source[21]) * 0.5f);
}

TEST_F(FileManagerTest, BlocksBeyondAFilesEndReadAsSilenceInPlace)
{
    const std::vector<float> source = ramp(100, 1);
    ASSERT_TRUE(store.openFile(wav("short.wav", 100, 1), true));
    // The first block names 50 frames past the file's end; the second block must keep its place.
    DataManager::BlockIndexTable& table = store.getDataManager().table();
    // Track [0, 100) asks for file frames 50 to 149, and the file ends at 100. The 50 missing
    // frames must take up their room as silence, or the second block would be heard 50 frames
    // early.
    table.blocks = { { 0, 0, 50 }, { 100, 0, -100 } };
    table.endFrame = 150;
    std::vector<float> out(150, 99.0f);
    store.readFrames(out.data(), 0, 150, false, false);
    EXPECT_FLOAT_EQ(out[0], source[50]);
    EXPECT_FLOAT_EQ(out[49], source[99]);
    EXPECT_EQ(out[50], 0.0f);
    EXPECT_EQ(out[99], 0.0f);
    EXPECT_FLOAT_EQ(out[100], source[0]);
    EXPECT_FLOAT_EQ(out[149], source[49]);
}

// The whole content of a file that must be refused; the name also serves as file name and test
// name.
struct BadInput {
    const char* name;
    std::string bytes;
};

class RefusedInput : public FileManagerTest, public testing::WithParamInterface<BadInput> { };

TEST_P(RefusedInput, LeavesTheOpenDocumentAlone)
{
    // A document has to be open first, because the test is about what a refusal leaves behind.
    ASSERT_TRUE(store.openFile(wav("good.wav", 500, 1), true));
    const auto bad = dir.file(std::string(GetParam().name) + ".wav");
    TestSupport::writeFile(bad, GetParam().bytes);
    EXPECT_FALSE(store.openFile(bad.string(), true));
    EXPECT_EQ(store.getEndFrame(), 500);
    EXPECT_TRUE(store.hasLoadedFile());
    EXPECT_EQ(store.getDocumentPath(), dir.file("good.wav").string());
}

std::string truncatedWav()
{
    // The test parameters are made before any fixture exists, so this needs a folder of its own
    // and returns the bytes, not a path.
    TestSupport::TempDir scratch;
    TestSupport::writeWav(scratch.file("t.wav"), ramp(100, 1), 1, 8000, SampleFormat::Pcm16);
    // A PCM WAVE header with its data chunk takes at least 44 bytes, so 30 bytes break off inside
    // it.
    return TestSupport::readFile(scratch.file("t.wav")).substr(0, 30);
}

std::string threeChannelWav()
{
    TestSupport::TempDir scratch;
    // Complete and well formed; the number of channels alone is the reason to refuse it.
    TestSupport::writeWav(scratch.file("t.wav"), ramp(100, 3), 3, 8000, SampleFormat::Pcm16);
    return TestSupport::readFile(scratch.file("t.wav"));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedInput,
    testing::Values(BadInput { "empty", "" }, BadInput { "truncated", truncatedWav() },
        BadInput { "text", "this is not audio at all, only some words" },
        BadInput { "threeChannels", threeChannelWav() }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileManagerTest, FilesOf2To31FramesAreRefusedByTheHeaderTest)
{
    // An 8-bit mono WAV header whose data chunk claims 2^31 + 16 bytes; the file is sparse.
    const auto path = dir.file("huge.wav");
    // At one byte per frame this is also the number of frames, 17 more than the largest int32_t.
    const uint32_t dataBytes = (1u << 31) + 16;
    {
        // The inner block closes the stream, so the header is on disk before the file is resized.
        std::ofstream out(path, std::ios::binary);
        // Writes the number's bytes as they lie in memory, which is the order WAVE wants on a
        // little-endian machine.
        auto put32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        put32(dataBytes + 36);
        out.write("WAVEfmt ", 8);
        put32(16);
        put16(1);
        put16(1);
        put32(8000);
        put32(8000);
        put16(1);
        put16(8);
        out.write("data", 4);
        put32(dataBytes);
    }
    // The 44 header bytes plus the claimed data: the file really is as long as its header says, so
    // its size is the only thing wrong with it.
    std::filesystem::resize_file(path, 44 + uint64_t(dataBytes));
    bool tooLarge = false;
    EXPECT_FALSE(FileManager::checkSoundFile(path.string(), nullptr, nullptr, &tooLarge));
    EXPECT_TRUE(tooLarge);
    ASSERT_TRUE(store.openFile(wav("good.wav", 500, 1), true));
    EXPECT_FALSE(store.openFile(path.string(), true));
    EXPECT_EQ(store.getEndFrame(), 500);
}

// Starts each test with an empty recording file; the temporary folder has to be set before that
// file is created.
class RecordingTest : public FileManagerTest {
protected:
    void SetUp() override
    {
        store.setTempFolder(dir.path().string());
        ASSERT_TRUE(store.createRecordingFile());
    }
};

TEST_F(RecordingTest, AppendsExtendOneBlockAndSyncMakesThemPlayable)
{
    std::vector<short> input(2048);
    for (size_t i = 0; i < input.size(); ++i)
        input[i] = short(i);
    FileManager::AppendInfo report;
    // The size is given in bytes: 4096 bytes are 2048 samples of 16 bits, or 1024 stereo frames.
    store.appendInput(input.data(), 4096, &report, false);
    EXPECT_EQ(report.frames, 1024);
    EXPECT_EQ(report.fileStart, 0);
    EXPECT_EQ(report.fileEnd, 1024);
    store.appendInput(input.data(), 4096, &report, true);
    EXPECT_EQ(report.fileStart, 1024);
    EXPECT_EQ(report.documentEnd, 2048);
    // The second append continues the same file at the same offset, so the block grows and no new
    // one is made.
    EXPECT_EQ(store.getDataManager().table().blocks.size(), 1u);

    store.updatePlaybackPolicy();
    std::vector<float> out(200, 99.0f);
    // The read takes the position by reference and moves it, which is why it is set again before
    // the second read.
    int32_t position = 1020;
    // Before a sync the playback handle is closed and reads silence.
    store.readPlaybackBlock(out.data(), 200, position);
    // Sample 10 belongs to frame 1025, where the recording holds the value 2, so a zero here
    // really means silence.
    EXPECT_EQ(out[10], 0.0f);
    store.syncFiles(true, false);
    position = 1020;
    EXPECT_TRUE(store.readPlaybackBlock(out.data(), 200, position));
    // 200 samples are 100 stereo frames. The first is frame 1020, sample 2040 of the first take.
    // Four frames later, at sample 8, the second take begins with its value 0.
    EXPECT_EQ(position, 1120);
    EXPECT_FLOAT_EQ(out[0], float(2040) / 32768.0f);
    EXPECT_FLOAT_EQ(out[1], float(2041) / 32768.0f);
    // The second take follows the first in the same file.
    EXPECT_FLOAT_EQ(out[8], 0.0f);
    EXPECT_FLOAT_EQ(out[9], float(1) / 32768.0f);

    // A short recording is downgraded from RF64 to a plain WAV header.
    store.syncFiles(false, true);
    const auto contents = TestSupport::readSound(store.filePath(store.getRecordingFileNumber()));
    EXPECT_NE(contents.format & SF_FORMAT_TYPEMASK, SF_FORMAT_RF64);
    EXPECT_NE(contents.format & 0x10000, 0);
    // Both takes are still there after the header was changed: 2048 frames of two samples.
    EXPECT_EQ(contents.samples.size(), 4096u);
}

TEST_F(RecordingTest, SilenceAndTempFilesOnlyCountWhatWasWritten)
{
    store.appendSilence(25000);
    EXPECT_EQ(store.getEndFrame(), 25000);
    EXPECT_EQ(store.fileSize(store.getRecordingFileNumber()), 25000);
    const int32_t file = store.createTempFile();
    // File numbers count upwards from the recording file's, and no number is used twice.
    EXPECT_EQ(file, 2);
    EXPECT_EQ(store.createTempFile(), 3);

    FileManager empty(&device, nullptr);
    EXPECT_EQ(empty.createTempFile(), -1) << "no source format: no file and no number";
    // A recording file that could not be opened takes no frames.
    FileManager noFile(&device, nullptr);
    noFile.appendSilence(100);
    const float frames[4] = { 0.1f, 0.2f, 0.3f, 0.4f };
    // Returns the number of frames taken. With no recording file that is 0, and the document must
    // not grow by frames that were never stored.
    EXPECT_EQ(noFile.appendFloatFrames(frames, 2, false), 0);
    EXPECT_EQ(noFile.getEndFrame(), 0);
}

// A take of 200 frames appended to a first track of 1000 frames while the document is longer:
// its frames follow the document's end, after frames of nothing from the track's end.
struct AppendCase {
    const char* name;
    // Selects which of the three append functions adds the take.
    enum Kind { Input, Float, Silence } kind;
    int32_t minimumEnd;
    int32_t extendedEnd;
    int32_t gap;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter by its
// name, where it would otherwise show raw bytes.
void PrintTo(const AppendCase& c, std::ostream* out)
{
    *out << c.name;
}

class AppendBehindTheEnd : public RecordingTest, public testing::WithParamInterface<AppendCase> { };

TEST_P(AppendBehindTheEnd, FollowsTheDocumentsEnd)
{
    const AppendCase& c = GetParam();
    std::vector<short> track(2000, 7);
    // 4000 bytes are 1000 stereo frames, which the value 7 sets apart from both silence and the
    // start of the take.
    store.appendInput(track.data(), 4000, nullptr, false);
    store.setMinimumEndFrame(c.minimumEnd);
    store.setExtendedEndFrame(c.extendedEnd);
    // The end before the take, which is the largest of the track's own end, the minimum end and
    // the extended end.
    const int32_t end = store.getEndFrame();

    // The take's frames count down from 200 on both channels.
    std::vector<short> take;
    for (short v = 200; v > 0; --v)
        take.insert(take.end(), { v, v });
    // The float append tells no gap: where its frames land shows it.
    int32_t gap = c.gap;
    switch (c.kind) {
    case AppendCase::Input: {
        FileManager::AppendInfo report;
        // 800 bytes: 200 frames of two 16-bit samples.
        EXPECT_TRUE(store.appendInput(take.data(), 800, &report, false));
        EXPECT_EQ(report.frames, 200);
        gap = report.gap;
        break;
    }
    case AppendCase::Float: {
        std::vector<float> samples;
        for (short v : take)
            samples.push_back(float(v) / 32768.0f);
        // This function counts in frames, not bytes. Dividing by 32768 gives values that come back
        // as the same integers when they are read.
        EXPECT_EQ(store.appendFloatFrames(samples.data(), 200, false), 200);
        break;
    }
    case AppendCase::Silence:
        gap = store.appendSilence(200);
        // Silence is appended, so the frames expected at the end of the track become zeros.
        take.assign(take.size(), 0);
        break;
    }
    EXPECT_EQ(gap, c.gap);
    EXPECT_EQ(store.getEndFrame(), end + 200);
    // The track itself grows by the gap as well as the take: 1000 + gap + 200.
    EXPECT_EQ(store.getDataManager().endFrame(), 1200 + c.gap);

    store.syncFiles(true, false);
    std::vector<float> read(size_t(store.getEndFrame()) * 2, 99.0f);
    store.readFrames(read.data(), 0, store.getEndFrame(), false, false);
    std::vector<short> heard;
    // Rounded back to integers, so that the whole document can be compared with the samples put
    // in.
    for (float v : read)
        heard.push_back(short(std::lround(v * 32768.0f)));
    std::vector<short> expected(2000, 7);
    // Zeros from the track's end at 1000 up to where the take begins, two samples for each frame
    // of the gap.
    expected.resize(size_t(1000 + c.gap) * 2, 0);
    expected.insert(expected.end(), take.begin(), take.end());
    EXPECT_EQ(heard, expected);

    // The next append continues the take.
    FileManager::AppendInfo report;
    // The track now reaches the document's end, so nothing has to be filled: 8 bytes add 2 frames
    // and the end goes from end + 200 to end + 202.
    store.appendInput(take.data(), 8, &report, false);
    EXPECT_EQ(report.gap, 0);
    EXPECT_EQ(store.getEndFrame(), end + 202);
}

// The gap is the larger of the two ends less the track's 1000 frames, and 0 if both lie below it.
// With 1500 and 1300 the larger one counts and gives 500.
INSTANTIATE_TEST_SUITE_P(, AppendBehindTheEnd,
    testing::Values(AppendCase { "InputBehindALongerTrack", AppendCase::Input, 1500, 0, 500 },
        AppendCase { "InputBehindAnExtendedEnd", AppendCase::Input, 0, 1300, 300 },
        AppendCase { "FloatsBehindALongerTrack", AppendCase::Float, 1500, 0, 500 },
        AppendCase { "SilenceBehindALongerTrack", AppendCase::Silence, 1500, 1300, 500 },
        AppendCase { "InputAtTheTracksEnd", AppendCase::Input, 800, 0, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordingTest, CopyFramesWritesOnlyWhatItRead)
{
    std::vector<short> input(200, 7);
    store.appendInput(input.data(), 400, nullptr, true);
    const int32_t target = store.createTempFile();
    // The recording holds 100 stereo frames (400 bytes). From frame 60 only 40 are left of the
    // 1000 asked for, and the target's length must count just those.
    store.copyFrames(store.getRecordingFileNumber(), 60, target, 0, 1000, nullptr);
    EXPECT_EQ(store.fileSize(target), 40);
}

TEST_F(FileManagerTest, EndFrameAndPlaybackPastTheAudio)
{
    ASSERT_TRUE(store.openFile(wav("a.wav", 1000, 1), true));
    store.setMinimumEndFrame(1500);
    EXPECT_EQ(store.getEndFrame(), 1500);
    store.setMinimumEndFrame(0);
    // An extended end below the audio's own end does not shorten the document.
    store.setExtendedEndFrame(900);
    EXPECT_EQ(store.getEndFrame(), 1000);
    store.setExtendedEndFrame(1500);
    store.updatePlaybackPolicy();
    store.syncFiles(true, false);
    std::vector<float> out(200);
    int32_t position = 900;
    // The block runs from 900 to 1100, past the audio's end at 1000, yet playback goes on because
    // the document reaches to 1500.
    EXPECT_TRUE(store.readPlaybackBlock(out.data(), 200, position));
    EXPECT_EQ(position, 1100);
    position = 1400;
    // From 1400 only 100 of the 200 frames lie in the document, so the position stops at 1500 and
    // the result says that playback is over.
    EXPECT_FALSE(store.readPlaybackBlock(out.data(), 200, position));
    EXPECT_EQ(position, 1500);
}

TEST_F(FileManagerTest, TempFilesFollowTheSourceSampleType)
{
    store.setTempFolder(dir.path().string());
    ASSERT_TRUE(store.openFile(wav("a24.wav", 10, 1, SampleFormat::Pcm24), true));
    const int32_t file = store.createTempFile();
    // The device asks for 16 bits, but a temporary file takes the 24 bits of the opened document.
    EXPECT_EQ(store.fileSoundFile(file).info().format, SF_FORMAT_WAV | SF_FORMAT_PCM_24);
}

TEST_F(FileManagerTest, RestoreAppendsFramesRecordedAfterTheSave)
{
    const std::string path = wav("rec.wav", 4800 + 1000, 1);
    bool modified = false;
    // The saved state knows 1000 frames of file 7, while the file on disk has 5800. The 4800
    // behind them must be added on restoring, which also marks the document as modified.
    store.getDataManager().resetToFile(7, 1000);
    ASSERT_TRUE(store.restore(dir.path().string() + "/", { { 7, path, false } }, 0, 7, 1000, modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(store.getEndFrame(), 5800);
    EXPECT_TRUE(store.isOpenedDocument());
    // New numbers go on after the highest one restored, so a temporary file cannot take the number
    // 7.
    EXPECT_EQ(store.createTempFile(), 8);
}

TEST_F(FileManagerTest, RestoreKeepsTheFramesWrittenAfterTheLastHeaderUpdate)
{
    // What a run killed while recording leaves: the header was last brought up to date after
    // 4800 frames, and 3000 more frames reached the file after it.
    FileManager recorder { &device, nullptr };
    recorder.setTempFolder(dir.file("recording").string());
    ASSERT_TRUE(recorder.createRecordingFile());
    const std::vector<float> samples = ramp(7800, 2);
    // The last argument asks for the header to be brought up to date: it is true here and false
    // for the next 3000 frames, which leaves the header at 4800.
    ASSERT_EQ(recorder.appendFloatFrames(samples.data(), 4800, true), 4800);
    ASSERT_EQ(recorder.appendFloatFrames(samples.data() + 4800 * 2, 3000, false), 3000);
    const std::string left = dir.file("left.tmp").string();
    const std::string loaded = dir.file("loaded.wav").string();
    // Copied while the recorder still has the file open, so the copy keeps the stale header.
    std::filesystem::copy_file(recorder.filePath(recorder.getRecordingFileNumber()), left);
    // A second copy, taken before the restoration below can change the first; the last check needs
    // it with its header still stale.
    std::filesystem::copy_file(left, loaded);
    ASSERT_EQ(TestSupport::readSound(left).samples.size(), 4800u * 2) << "the header is stale";

    bool modified = false;
    ASSERT_TRUE(store.restore("", { { 1, left, true } }, 0, 1, 4800, modified));
    EXPECT_TRUE(modified);
    EXPECT_EQ(store.fileSize(1), 7800);
    EXPECT_EQ(store.getEndFrame(), 7800);
    std::vector<float> out(2);
    store.readFrames(out.data(), 7799, 1, false, false);
    // The last frame comes from the part the header did not know about, so it can only be right if
    // that part was recovered.
    EXPECT_FLOAT_EQ(out[0], samples[7799 * 2]);
    EXPECT_FLOAT_EQ(out[1], samples[7799 * 2 + 1]);

    // A file that is not the store's own keeps its header.
    FileManager other { &device, nullptr };
    // The same bytes, but with the flag false: the length stays what the header says.
    ASSERT_TRUE(other.restore("", { { 0, loaded, false } }, 0, 0, 4800, modified));
    EXPECT_EQ(other.fileSize(0), 4800);
}

} // namespace

namespace {

constexpr int32_t kConcurrentFrames = 200000;
// The stretch that the editing thread deletes and puts back again and again.
constexpr int32_t kCutStart = 50000;
// The cut is 40000 frames long, so while it is out, frame 60000 of the document shows the value
// 100000.
constexpr int32_t kCutEnd = 90000;
constexpr int32_t kReadFrames = 4096;

// A read is whole when each frame shows the file frame of one table: the file as it is, or the
// file with the cut removed (every sample of the file is its own frame number).
bool isWholeRead(const std::vector<float>& got, int32_t start)
{
    // Both start as true, and a frame that does not fit clears them. A read that shows old frames
    // first and new ones later fits neither table and loses both. One that ends before the cut
    // fits both.
    bool asOpened = true;
    bool asCut = true;
    for (int32_t i = 0; i < kReadFrames; ++i) {
        const int32_t frame = start + i;
        const int32_t cutFrame = frame < kCutStart ? frame : frame + (kCutEnd - kCutStart);
        const float value = got[size_t(i)];
        asOpened = asOpened && value == (frame < kConcurrentFrames ? float(frame) : 0.0f);
        asCut = asCut && value == (cutFrame < kConcurrentFrames ? float(cutFrame) : 0.0f);
    }
    return asOpened || asCut;
}

} // namespace

// Analysis threads read the document while the main thread edits its block table: every read
// sees one table or the other, never a table half changed nor frames another reader asked for.
TEST(FileManagerConcurrency, ReadersSeeWholeTablesWhileEditsSwapThem)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("frames.wav");
    std::vector<float> samples(kConcurrentFrames);
    for (int32_t i = 0; i < kConcurrentFrames; ++i)
        samples[size_t(i)] = float(i);
    // Floats hold whole numbers of this size exactly, so each frame can carry its own number;
    // 16-bit samples could not.
    TestSupport::writeWav(path, samples, 1, 48000, TestSupport::SampleFormat::Float32);
    FixedDeviceFormat device;
    device.depth = Float32;
    device.format = Mono;
    FileManager store(&device, nullptr);
    // Checked before the threads start, because a failed assertion returns at once, and destroying
    // a running thread object would end the program.
    ASSERT_TRUE(store.openFile(path.string(), true));

    std::atomic<bool> editing { true };
    std::atomic<int> torn { 0 };
    std::atomic<int> reads { 0 };
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r) {
        // The reader's number is captured by value, since the loop variable changes and is gone
        // while the thread still runs.
        readers.emplace_back([&, r] {
            std::vector<float> got(kReadFrames);
            // Each reader walks its own starts across the cut, so that no two ask the same.
            int32_t start = 40000 + 997 * r;
            while (editing.load()) {
                store.readFrames(got.data(), start, kReadFrames, true, false);
                if (!isWholeRead(got, start))
                    ++torn;
                ++reads;
                // The start moves on by 4001 and wraps within [40000, 100000), so reads fall
                // before, across and behind the cut.
                start = 40000 + (start - 40000 + 4001) % 60000;
            }
        });
    }
    DataManager& edits = store.getDataManager();
    // At least 200 rounds, and more until 400 reads are done, so that slow readers also get to run
    // against the edits.
    for (int round = 0; round < 200 || reads.load() < 400; ++round) {
        // The table is edited directly here, not through the store, so the lock has to be taken by
        // hand. It covers each change as a whole.
        QMutexLocker lock(&store.mutex());
        DataManager::BlockIndexTable saved;
        const int32_t leadInChange = edits.deleteRange(kCutStart, kCutEnd, &saved, true);
        // The lock is given up while the stretch is missing, or the readers would never get to see
        // the cut table.
        lock.unlock();
        std::this_thread::yield();
        lock.relock();
        edits.reinsertDeleted(saved, kCutStart, kCutEnd, leadInChange);
    }
    // This has to come before the joins, because the readers loop until they see it.
    editing = false;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(torn.load(), 0);
    // After the last round the stretch is back, so the document has its full length again.
    EXPECT_EQ(store.getEndFrame(), kConcurrentFrames);
}
