// A take whose recording file cannot grow stops at once, tells the user and the log, and keeps
// exactly the frames that reached the file as an undoable take that plays and saves elsewhere.
#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/WavFixture.h"

#include <QCoreApplication>
#include <QString>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;
// 16-bit stereo.
constexpr int frameBytes = 4;
// Frames that reach the file before the disk fills, and the frames of the take after them.
constexpr int firstFrames = rate / 2;
constexpr int laterFrames = rate;
constexpr uint64_t smallDiskBytes = 128 * 1024;

enum class Disk { SizeLimit, Small };
// Where the write that falls short runs: in a tick of the running take, or in the stop.
enum class FailingWrite { InTick, AtStop };

struct Case {
    const char* name;
    Disk disk;
    FailingWrite write;
    const char* reason;
};

const Case cases[] = {
    { "SizeLimitInTick", Disk::SizeLimit, FailingWrite::InTick, "File too large" },
    { "SizeLimitAtStop", Disk::SizeLimit, FailingWrite::AtStop, "File too large" },
    { "SmallDiskInTick", Disk::Small, FailingWrite::InTick, "No space left on device" },
};

// The sample of the source at a frame and channel, as libsndfile reads 16-bit samples.
float sourceSample(const std::vector<char>& bytes, int frame, int channel)
{
    int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + static_cast<size_t>(frame) * frameBytes + 2 * static_cast<size_t>(channel), 2);
    return static_cast<float>(sample) / 32768.0f;
}

// Frames whose samples differ from the source's first frames by more than the tolerance.
int differingFrames(const std::vector<float>& interleaved, const std::vector<char>& source, float tolerance = 0.0f)
{
    int differing = 0;
    for (size_t frame = 0; frame < interleaved.size() / 2; ++frame) {
        const int f = static_cast<int>(frame);
        if (std::fabs(interleaved[2 * frame] - sourceSample(source, f, 0)) > tolerance
            || std::fabs(interleaved[2 * frame + 1] - sourceSample(source, f, 1)) > tolerance)
            ++differing;
    }
    return differing;
}

// The engine records 16-bit stereo takes of a tone; the log's errors are kept in a file.
class FullDiskTakeTest : public SessionTest {
protected:
    FullDiskTakeTest()
    {
        Logger::getInstance()->open(QString::fromStdString(logPath.string()), Logger::Error, true);
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = rate;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Stereo;
        engine.getOptions().insertSilenceAfterTake = 0.0;
    }
    ~FullDiskTakeTest() override { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }

    std::string logText() const
    {
        Logger::getInstance()->flush();
        return TestSupport::readFile(logPath);
    }

    // A window without a file yet, whose recording file is made below the folder (when given)
    // as the take starts.
    SessionHandle* newWindow(const std::optional<fs::path>& tempFolder)
    {
        SessionHandle* window = dynamic_cast<SessionHandle*>(engine.createSession(false, nullptr, nullptr));
        if (window && tempFolder) {
            // A store keeps its temp folder while that folder exists.
            fs::remove_all(window->fileManager().getTempFolder());
            window->fileManager().setTempFolder(tempFolder->string());
        }
        return window;
    }

    // The source's frames [from, from + frames) as the device gives them.
    std::vector<char> part(int from, int frames) const
    {
        return std::vector<char>(source.begin() + static_cast<std::ptrdiff_t>(from) * frameBytes,
            source.begin() + static_cast<std::ptrdiff_t>(from + frames) * frameBytes);
    }

    fs::path logPath = temp.file("errors.log");
    const std::vector<char> source = deviceToneBytes(Bits16, 2, firstFrames + laterFrames, rate);
};

class FullDiskTake : public FullDiskTakeTest, public testing::WithParamInterface<Case> { };

TEST_P(FullDiskTake, StopsAtOnceAndKeepsWhatReachedTheFile)
{
    const Case& c = GetParam();
    std::optional<TestSupport::SmallDisk> disk;
    if (c.disk == Disk::Small) {
        disk.emplace(temp.path(), smallDiskBytes);
        if (!disk->available())
            GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    SessionHandle* window = newWindow(disk ? std::optional<fs::path>(disk->path()) : std::nullopt);
    ASSERT_NE(window, nullptr);
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    ASSERT_EQ(active(), window);
    const std::string takePath = window->fileManager().recordingEntry().path;
    if (disk)
        ASSERT_EQ(takePath.rfind(disk->path().string() + "/", 0), 0u) << takePath;

    audio->recorder->pushFromAudioThread(part(0, firstFrames), 1920);
    engine.tick(1'000'000'000LL);
    ASSERT_TRUE(engine.isRecording());
    ASSERT_EQ(window->endFrame(), firstFrames);
    const uint64_t headerBytes = fs::file_size(takePath) - uint64_t(firstFrames) * frameBytes;

    // The file takes 1000 frames and half of the next one more; the document gets the whole ones.
    int kept = firstFrames + 1000;
    std::unique_ptr<TestSupport::FileSizeLimit> limit;
    if (c.disk == Disk::SizeLimit)
        limit = std::make_unique<TestSupport::FileSizeLimit>(fs::file_size(takePath) + 1000 * frameBytes + 2);
    else
        kept = static_cast<int>((smallDiskBytes - headerBytes) / frameBytes);
    ASSERT_LT(kept, firstFrames + laterFrames);

    audio->recorder->pushFromAudioThread(part(firstFrames, laterFrames), 1920);
    if (c.write == FailingWrite::InTick)
        engine.tick(2'000'000'000LL);
    else
        engine.onRecordCommand();
    limit.reset();

    EXPECT_FALSE(engine.isRecording());
    EXPECT_TRUE(engine.isIdle());
    EXPECT_TRUE(warnings.texts.isEmpty()) << "the box comes once the stop has run its course";
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts, QStringList { QStringLiteral("Recording stopped: the disk is full") });
    const std::string log = logText();
    EXPECT_NE(log.find("'" + takePath + "'"), std::string::npos) << log;
    EXPECT_NE(log.find(c.reason), std::string::npos) << log;

    ASSERT_EQ(window->endFrame(), kept);
    EXPECT_EQ(window->document().history().size(), 1) << "the take is one record command";
    std::vector<float> frames(2 * static_cast<size_t>(kept));
    window->fileManager().readFrames(frames.data(), 0, kept, false, false);
    EXPECT_EQ(differingFrames(frames, source), 0);
    // The take's file holds as many whole frames as the document.
    EXPECT_EQ(TestSupport::readSound(takePath).samples.size(), frames.size());
    EXPECT_EQ(fs::file_size(takePath), headerBytes + uint64_t(kept) * frameBytes) << "no part of a frame stays";

    const fs::path saved = temp.file("kept.wav");
    ASSERT_TRUE(window->saveFileAs(saved.string(), nullptr, nullptr, FrameRange()));
    const TestSupport::WavContents contents = TestSupport::readSound(saved);
    ASSERT_EQ(contents.channels, 2);
    ASSERT_EQ(contents.samples.size(), frames.size());
    // A 16-bit save goes through float samples, which libsndfile scales by 32767 on writing and
    // 32768 on reading: a sample may come back one step nearer zero.
    EXPECT_EQ(differingFrames(contents.samples, source, 1.01f / 32768), 0);

    window->undo();
    EXPECT_EQ(window->endFrame(), 0);
    window->redo();
    EXPECT_EQ(window->endFrame(), kept);
}

// Once the file can grow again, the document's next take goes on in it, whole, after the kept frames.
TEST_F(FullDiskTakeTest, ALaterTakeRecordsWholeOnceTheFileCanGrowAgain)
{
    SessionHandle* window = newWindow(std::nullopt);
    ASSERT_NE(window, nullptr);
    engine.startRecording();
    ASSERT_EQ(active(), window);
    const std::string takePath = window->fileManager().recordingEntry().path;
    audio->recorder->pushFromAudioThread(part(0, firstFrames), 1920);
    engine.tick(1'000'000'000LL);
    {
        const TestSupport::FileSizeLimit limit(fs::file_size(takePath) + 10 * frameBytes + 2);
        audio->recorder->pushFromAudioThread(part(firstFrames, 100), 400);
        engine.tick(2'000'000'000LL);
    }
    ASSERT_FALSE(engine.isRecording());
    const int kept = firstFrames + 10;
    ASSERT_EQ(window->endFrame(), kept);

    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    ASSERT_EQ(window->fileManager().recordingEntry().path, takePath) << "the take goes on in the same file";
    audio->recorder->pushFromAudioThread(part(0, 4800), 1920);
    engine.tick(3'000'000'000LL);
    engine.onRecordCommand();
    ASSERT_EQ(window->endFrame(), kept + 4800);
    std::vector<float> later(2 * 4800);
    window->fileManager().readFrames(later.data(), kept, 4800, false, false);
    EXPECT_EQ(differingFrames(later, source), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings.texts.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTake, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
