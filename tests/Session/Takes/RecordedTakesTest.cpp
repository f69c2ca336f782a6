/*
 * Checks what a document holds once a recording ends: the take, the silence behind it, the
 * playback cursor and the undo history. The first fixture goes without a device: it appends frames
 * to the store itself and then calls registerRecordedVideoTake, which makes them an undoable
 * command. The second drives the engine from startRecording through pushed device bytes to
 * onRecordCommand, in a document whose first track is shorter than its second. Both set the device
 * options before a document is made or opened, and both use undo and redo to show that a take and
 * its silence form one step.
 */
#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <ostream>

namespace {

class RecordedTakesTest : public SessionTest {
protected:
    RecordedTakesTest()
    {
        // The input format is set before createNewFile; the first test asserts that the new store
        // then runs at 44100.
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = 44100;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Mono;
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        window->createNewFile();
        window->setSampleRate(static_cast<int>(window->fileManager().getSampleRate()));
    }

    // Records frames of a quarter-scale signal, as the recording state appends them.
    int32_t record(int32_t frames)
    {
        // Returns the frame at which the take starts, read before the append moves the end, for
        // use in registerRecordedVideoTake. The append is not yet a command: the tests count one
        // after registering.
        EXPECT_TRUE(window->prepareRecording());
        const int channels = window->fileManager().getChannelCount();
        const std::vector<float> take(static_cast<size_t>(frames) * channels, 0.25f);
        const int32_t start = window->fileManager().getEndFrame();
        window->fileManager().appendFloatFrames(take.data(), frames, true);
        return start;
    }

    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(RecordedTakesTest, SilenceFollowsTheTakeAndTheCursorStaysAtItsEnd)
{
    ASSERT_EQ(window->fileManager().getSampleRate(), 44100u);
    engine.getOptions().insertSilenceAfterTake = 0.5;
    EXPECT_TRUE(window->hasVideoOrNoAudio()) << "no audio files yet";
    const int32_t start = record(44100);
    EXPECT_FALSE(window->hasVideoOrNoAudio());

    ASSERT_TRUE(window->registerRecordedVideoTake(start, 0, {}));
    // Half a second at 44100 is 22050 frames, so the document ends at 66150 while the cursor stays
    // at 44100, where the take itself ends.
    EXPECT_EQ(window->fileManager().getEndFrame(), 44100 + 22050);
    EXPECT_EQ(window->playbackCursor(), 44100);
    EXPECT_GE(window->viewRange().end, 44100 + 22050);
    std::vector<float> tail(100);
    // Reads frames 66050 to 66149, the last 100 of the added silence. One float per frame is
    // enough because the input is mono.
    window->fileManager().readFrames(tail.data(), 44100 + 22050 - 100, 100, true, false);
    EXPECT_EQ(tail, std::vector<float>(100, 0.0f));
    EXPECT_EQ(window->document().history().size(), 1) << "take and silence are one command";

    window->undo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 0);
    window->redo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 44100 + 22050);
}

TEST_F(RecordedTakesTest, ACameraTakeThatCannotPlayStillKeepsTheAudio)
{
    engine.getOptions().insertSilenceAfterTake = 0.0;
    const int32_t start = record(4410);
    // The test puts no file at this path, so the call returns false, yet the 4410 audio frames
    // stay and count as one command.
    EXPECT_FALSE(window->registerRecordedVideoTake(start, 0, temp.file("videoTake_1.mp4").string()));
    EXPECT_EQ(window->fileManager().getEndFrame(), 4410);
    EXPECT_EQ(window->document().history().size(), 1);
    EXPECT_FALSE(window->hasVideo());
    EXPECT_EQ(window->videoDuration(), 0.0);
}

TEST_F(RecordedTakesTest, CameraTakesAreNumberedInTheStoresTempFolder)
{
    const QFileInfo first(QString::fromStdString(window->newVideoTakePath()));
    // Asking for a path uses up its number: the second call gives 2 although nothing was recorded
    // in between.
    const QFileInfo second(QString::fromStdString(window->newVideoTakePath()));
    EXPECT_EQ(first.fileName(), QStringLiteral("videoTake_1.mp4"));
    EXPECT_EQ(second.fileName(), QStringLiteral("videoTake_2.mp4"));
    EXPECT_EQ(first.absolutePath(), second.absolutePath());
    EXPECT_TRUE(first.absolutePath().startsWith(QString::fromStdString(environment.tempFolder)))
        << first.absolutePath().toStdString();
    EXPECT_TRUE(QFileInfo(first.absolutePath()).isDir());
}

namespace {

constexpr int kRate = 48000;
// The added take, the first track, ends this much before the opened recording, the second.
constexpr int32_t kTakeEnd = 72000;
constexpr int32_t kRecordingEnd = 96000;

// One case: frames is the length of the new take, silenceAfter is in seconds. The gap ahead of the
// take is 96000 - 72000 = 24000 frames, so 4800 is shorter than it and 36000 longer.
struct TakeBehind {
    const char* name;
    int32_t frames;
    double silenceAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TakeBehind.
void PrintTo(const TakeBehind& c, std::ostream* out)
{
    *out << c.name;
}

// A take recorded into a document whose first track, an added take, ends 0.5 s before the
// recording it was added to.
class TakeBehindALongerTrack : public SessionTest, public testing::WithParamInterface<TakeBehind> {
protected:
    TakeBehindALongerTrack()
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = kRate;
        options.inputBitDepthType = Bits16;
        options.inputChannelFormat3 = Mono;
        // Different seeds give the two tracks different noise, so the samples of one cannot pass
        // for those of the other.
        TestSupport::writeWav(temp.file("recording.wav"), TestSupport::whiteNoise(kRecordingEnd, 0.3, 5), 1,
            kRate, TestSupport::SampleFormat::Pcm16);
        TestSupport::writeWav(temp.file("take.wav"), TestSupport::whiteNoise(kTakeEnd, 0.4, 9), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
    }

    // The first track's samples from frame 0 to the document's end.
    static std::vector<float> firstTrack(SessionHandle& window)
    {
        FileManager& store = window.fileManager();
        std::vector<float> samples(size_t(store.getEndFrame()));
        store.readFrames(samples.data(), 0, store.getEndFrame(), true, false);
        return samples;
    }
};

} // namespace

TEST_P(TakeBehindALongerTrack, FollowsItsGapAndUndoesWithIt)
{
    const TakeBehind& c = GetParam();
    SessionHandle* window = open(temp.file("recording.wav"));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->addTake(temp.file("take.wav").string(), nullptr));
    // The added take becomes the first track but is the shorter one, so the document's end does
    // not move.
    ASSERT_EQ(window->endFrame(), kRecordingEnd);
    const std::vector<float> before = firstTrack(*window);
    const int historyBefore = window->document().history().size();

    engine.getOptions().insertSilenceAfterTake = c.silenceAfter;
    engine.startRecording();
    ASSERT_EQ(active(), window) << "the take goes into another document";
    const std::vector<char> take = deviceToneBytes(Bits16, 1, c.frames, kRate);
    // With zero frames there is nothing to push, so that case goes straight from start to stop and
    // may add just the gap and the silence.
    if (!take.empty()) {
        audio->recorder->pushFromAudioThread(take, 960);
        engine.tick(1'000'000'000LL);
    }
    engine.onRecordCommand();
    ASSERT_TRUE(engine.isIdle());

    // The opened take, silence up to the recording's end, the new take and the silence after it.
    std::vector<float> expected = before;
    // Two bytes make one 16-bit sample; memcpy avoids a misaligned read from the char buffer.
    // Dividing by 32768 maps 16384 to 0.5, for example.
    for (size_t i = 0; i < take.size(); i += 2) {
        int16_t sample = 0;
        std::memcpy(&sample, take.data() + i, 2);
        expected.push_back(sample / 32768.0f);
    }
    // 0.25 s at 48000 is 12000 frames, so the three cases end at 100800, 144000 and 108000 frames.
    expected.resize(expected.size() + size_t(std::lround(c.silenceAfter * kRate)), 0.0f);
    const std::vector<float> recorded = firstTrack(*window);
    EXPECT_EQ(TestSupport::firstDifference(recorded, expected), -1);
    EXPECT_EQ(window->document().history().size(), historyBefore + 1) << "the take is one command";

    window->undo();
    EXPECT_EQ(window->endFrame(), kRecordingEnd);
    // The document's end is 96000 after the undo even if a gap were left, because the second track
    // reaches that far. The first track's own edit list tells them apart: lead-in plus length must
    // be 72000 again.
    const DataManager& editList = window->fileManager().getDataManager();
    EXPECT_EQ(editList.leadIn() + editList.endFrame(), kTakeEnd) << "undo leaves part of the take or its gap";
    EXPECT_EQ(TestSupport::firstDifference(firstTrack(*window), before), -1);
    window->redo();
    EXPECT_EQ(TestSupport::firstDifference(firstTrack(*window), recorded), -1);
}

// The lambda turns each case's name into part of the test name, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(, TakeBehindALongerTrack,
    testing::Values(TakeBehind { "ShorterThanTheGap", 4800, 0.0 },
        TakeBehind { "LongerThanTheGapWithSilenceAfterIt", 36000, 0.25 },
        TakeBehind { "SilenceAfterATakeWithoutFrames", 0, 0.25 }),
    [](const testing::TestParamInfo<TakeBehind>& info) { return std::string(info.param.name); });
