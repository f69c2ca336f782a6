/*
 * Drives the engine through whole takes and playbacks and compares the result with the sound that
 * went in. Sound enters through the recorder double's pushFromAudioThread, which gets the bytes
 * and a buffer size in bytes; a later tick, given a time in nanoseconds, hands queued sound on
 * from the main thread. The checks then read the document double (stored bytes, end frame, takes,
 * undo history) and the events the engine told. Input options are set before startRecording, and
 * stopping a take also stores what no tick has fetched yet.
 */
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/States/AppEngineState.h"
#include "Engine/AppEngineStates/Recording.h"
#include "Engine/States/InputByteQueue.h"
#include "EditListState.h"
#include "EngineFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstring>

namespace {

constexpr int rate = 48000;

// Fixes the sampling rate at 48000, so that frame counts convert to time in one way: 480 frames
// are 10 ms.
std::vector<char> toneBytes(uint32_t depth, int channels, int frames)
{
    return deviceToneBytes(depth, channels, frames, rate);
}

// Clamps the end to the size but not the start, so from must not lie beyond the last byte. Asking
// for 1000 bytes from byte 1000 of 1500 gives the last 500.
std::vector<char> slice(const std::vector<char>& bytes, size_t from, size_t count)
{
    return std::vector<char>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, bytes.size())));
}

} // namespace

// Checks the queue without an engine. With room for 100 bytes the first 60 fit; the next 60 would
// make 120, so the whole block is refused and counted, not cut to the 40 that would fit.
TEST(InputByteQueue, DropsWhatDoesNotFitAndGrowsOnTheTakingSide)
{
    InputByteQueue queue;
    queue.reset(100);
    const std::vector<char> sixty(60, 'x');
    EXPECT_TRUE(queue.append(sixty.data(), sixty.size()));
    EXPECT_FALSE(queue.append(sixty.data(), sixty.size()));
    std::vector<char> taken;
    queue.takeInto(taken);
    EXPECT_EQ(taken, sixty);
    EXPECT_EQ(queue.takeDropped(), 60u);
    // Reading the dropped count also resets it, so a loss is reported once.
    EXPECT_EQ(queue.takeDropped(), 0u);
    // More than half was used: the next hand-over gets room for twice as much.
    queue.takeInto(taken);
    // Taking from an empty queue empties the caller's vector as well; bytes of the previous
    // hand-over must not be seen twice.
    EXPECT_TRUE(taken.empty());
    EXPECT_GE(queue.reserved(), 200u);
    // Three blocks make 180 bytes, which fit only because the queue grew to at least 200.
    EXPECT_TRUE(queue.append(sixty.data(), sixty.size()));
    EXPECT_TRUE(queue.append(sixty.data(), sixty.size()));
    EXPECT_TRUE(queue.append(sixty.data(), sixty.size()));
}

class RecordingTest : public EngineTest, public ::testing::WithParamInterface<std::pair<uint32_t, int>> {
protected:
    // Must run before startRecording. The second argument is a format code such as Mono, not a
    // number of channels; channelCountForFormat converts it.
    void useInput(uint32_t depth, int channelFormat)
    {
        DeviceOptionsManager& options = engine.getDeviceOptions();
        options.inputSamplingRate2 = rate;
        options.inputBitDepthType = static_cast<int>(depth);
        options.inputChannelFormat3 = channelFormat;
    }
    // The cast is unchecked and relies on the active session being a DocumentDouble. A null
    // session stays null, which the caller has to test.
    DocumentDouble* recordingDocument() { return static_cast<DocumentDouble*>(engine.getActiveSession()); }
};

// Pushes three seconds in three parts: two are followed by a tick, the last is left for the stop
// to fetch. The stored bytes must equal the pushed ones, whatever the depth and channel format.
TEST_P(RecordingTest, TakeArrivesByteForByteWithLevelsOnTheMainThread)
{
    const auto [depth, channelFormat] = GetParam();
    makeEngine();
    useInput(depth, channelFormat);
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    DocumentDouble* doc = recordingDocument();
    ASSERT_NE(doc, nullptr);
    // While a take runs, the recording state, state 1, is the recorder's client; state 0 is the
    // waiting one.
    ASSERT_EQ(audio->recorder->client, dynamic_cast<RecorderClient*>(impl().state(1)));
    // Drops levels told before the take, so that levels[0] below belongs to its first sound.
    events->levels.clear();

    const int channels = channelCountForFormat(channelFormat);
    const std::vector<char> take = toneBytes(depth, channels, 3 * rate);
    const size_t second = take.size() / 3;
    // The size in bytes of 480 frames. For 16-bit mono the take has 288000 bytes, so this is 480 *
    // 288000 / 144000 = 960; for 32-bit float stereo it is 3840.
    const size_t buffer = 480 * take.size() / (3 * rate);
    audio->recorder->pushFromAudioThread(slice(take, 0, second), buffer);
    EXPECT_TRUE(events->levels.empty()) << "levels must not be told on the audio thread";
    // True means that the take goes on; a tick that ends the take returns false.
    EXPECT_TRUE(engine.tick(rate / 2));
    audio->recorder->pushFromAudioThread(slice(take, second, second), buffer);
    EXPECT_TRUE(engine.tick(1'000'000'000));
    // The last second is still queued when the take stops: it must not be lost.
    audio->recorder->pushFromAudioThread(slice(take, 2 * second, second), buffer);
    engine.onRecordCommand();

    EXPECT_TRUE(engine.isIdle());
    EXPECT_EQ(doc->storedBytes(depth), take);
    EXPECT_EQ(doc->endFrame(), 3 * rate);
    EXPECT_EQ(doc->appendedFrames, 3 * rate);
    // The list holds the frame at which each take starts, here the start of an empty document.
    EXPECT_EQ(doc->takes, std::vector<int32_t> { 0 });
    EXPECT_EQ(doc->history.size(), 1) << "the take is one record command";
    EXPECT_EQ(events->recordingStatus, (std::vector<bool> { true, false }));
    ASSERT_GE(events->levels.size(), 2u);
    EXPECT_EQ(events->offMainThread, 0);
    EXPECT_NEAR(events->levels[0].peak, 0.5f, 0.01f);
    // A negative time marks the reset, so it can't be mistaken for a level measured at a tick.
    EXPECT_LT(events->levels.back().timeNs, 0) << "the meters reset when the take ends";
}

INSTANTIATE_TEST_SUITE_P(Formats, RecordingTest,
    ::testing::Values(std::make_pair(uint32_t(Bits16), int(Mono)),
        std::make_pair(uint32_t(Float32), int(Stereo)), std::make_pair(uint32_t(Bits16), int(Stereo))));

// The edit list is filled up to 100 frames short of the limit and 480 frames are pushed. The first
// 100 are kept, the other 380 are cut off, and the take ends by itself within the tick.
TEST_F(EngineTest, TakeThatReachesTheFrameLimitStopsWithEveryFrameThatFits)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    DocumentDouble* doc = newDocument();
    doc->setEditListLength(AppEngineStates::Recording::maxFrames - 100);
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 480), 960);
    EXPECT_FALSE(engine.tick(1000));
    EXPECT_TRUE(engine.isIdle());
    EXPECT_EQ(doc->endFrame(), AppEngineStates::Recording::maxFrames);
    // The size is counted in frames: 100, not the 200 bytes they occupy.
    EXPECT_EQ(doc->fileManager().fileSize(doc->fileManager().getRecordingFileNumber()), 100);
    EXPECT_EQ(doc->takes.size(), 1u);
}

// A take into a document whose first track ends at 18000 frames while a longer track makes it
// 20000 long: the take goes at 20000, where the recording cursor runs, after frames of nothing,
// also when it is shorter than that gap; undo removes the take and the gap, redo brings both back.
class TakeBehindALongerTrack : public EngineTest, public ::testing::WithParamInterface<int> { };

TEST_P(TakeBehindALongerTrack, FollowsTheDocumentsEndAndUndoesWhole)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    DocumentDouble* doc = newDocument();
    // The edit list alone ends at 18000; the minimum end frame then lifts the document's end to
    // 20000, leaving a gap of 2000 frames.
    doc->setEditListLength(18000);
    doc->fileManager().setMinimumEndFrame(20000);
    const DataManager& editList = doc->fileManager().getDataManager();
    // Taken before the recording starts, so that undo is compared with the list as it was without
    // the take and without the gap.
    const EditListState before = stateOf(editList);

    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    const std::vector<char> take = toneBytes(Bits16, 1, GetParam());
    audio->recorder->pushFromAudioThread(slice(take, 0, take.size() / 2), 960);
    engine.tick(1000);
    // The count reaches past the end on purpose: slice cuts it, which leaves the second half. This
    // part is fetched by the stop, since no tick follows.
    audio->recorder->pushFromAudioThread(slice(take, take.size() / 2, take.size()), 960);
    engine.onRecordCommand();
    ASSERT_TRUE(engine.isIdle());

    // The first 18000 frames play no file: silence, as the gap.
    std::vector<char> heard(size_t(20000) * sizeof(int16_t), 0);
    heard.insert(heard.end(), take.begin(), take.end());
    EXPECT_EQ(doc->storedBytes(Bits16), heard);
    ASSERT_FALSE(doc->appendedAt.empty());
    EXPECT_EQ(doc->appendedAt.front(), 20000) << "the live analysis gets the take where it is";
    EXPECT_EQ(doc->takes, std::vector<int32_t> { 20000 });
    ASSERT_EQ(doc->history.size(), 1) << "the take is one record command";
    const EditListState after = stateOf(editList);

    doc->history.undo();
    EXPECT_EQ(stateOf(editList), before) << "undo leaves part of the take or its gap";
    // The edit list is back at 18000 frames, but the minimum end frame still holds the document at
    // 20000.
    EXPECT_EQ(doc->endFrame(), 20000);
    doc->history.redo();
    EXPECT_EQ(stateOf(editList), after);
    EXPECT_EQ(doc->storedBytes(Bits16), heard);
}

// The gap is 2000 frames, so 1000 stays within its length and 5000 exceeds it; the name function
// splits at the same number.
INSTANTIATE_TEST_SUITE_P(, TakeBehindALongerTrack, ::testing::Values(1000, 5000),
    [](const ::testing::TestParamInfo<int>& info) {
        return std::string(info.param < 2000 ? "ShorterThanTheGap" : "LongerThanTheGap");
    });

// With a clear time of one second, a take of two seconds is cleared at the tick. Recording goes on
// in the same document, which is empty again, and no second take is noted.
TEST_F(EngineTest, TakeLongerThanTheClearTimeStartsAgainOnAnEmptyDocument)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    engine.getOptions().clearRecordingTimeS = 1;
    engine.startRecording();
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 2 * rate), 960);
    engine.tick(1000);
    EXPECT_TRUE(engine.isRecording());
    EXPECT_EQ(engine.getActiveSession(), doc);
    EXPECT_EQ(doc->deletions, 1);
    EXPECT_EQ(doc->endFrame(), 0);
    EXPECT_EQ(doc->takes.size(), 1u);
    // The cleared take stays in the undo history.
    EXPECT_EQ(doc->history.size(), 2);
    // Undoes the clearing, not the take: all 96000 frames come back. The recording is still
    // running here and is stopped afterwards.
    doc->history.undo();
    EXPECT_EQ(doc->endFrame(), 2 * rate);
    engine.stopRecordingAndPlayback(true);
}

// A take of 1000 frames is undone, then one of 500 is recorded. The undone take could still be
// redone, and redoing it after the edit list had changed would not fit, so starting the second
// take has to drop it.
TEST_F(EngineTest, SecondTakeAfterAnUndoDropsTheRedoTailAndFollowsInTheSameFile)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    engine.startRecording();
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 1000), 960);
    engine.stopRecordingAndPlayback(true);
    doc->history.undo();
    ASSERT_EQ(doc->endFrame(), 0);
    engine.startRecording();
    ASSERT_EQ(engine.getActiveSession(), doc);
    // The cursor stands at the end of the history, so nothing is left to redo.
    EXPECT_EQ(doc->history.size(), doc->history.cursor()) << "no redo while the take grows the edit list";
    const std::vector<char> second = toneBytes(Bits16, 1, 500);
    audio->recorder->pushFromAudioThread(second, 960);
    engine.stopRecordingAndPlayback(true);
    EXPECT_EQ(doc->storedBytes(Bits16), second);
    const FileManager& store = doc->fileManager();
    // Dropping the undone take released the recording file, which was compacted before the second.
    EXPECT_EQ(store.fileSize(store.getRecordingFileNumber()), 500) << "the second take follows in the same file";
}

// When the document can't prepare the take, startRecording falls back to waiting: the recorder's
// client is state 0 again, and listeners hear neither a start nor a stop.
TEST_F(EngineTest, TakeThatCannotOpenItsFileLeavesTheEngineWaitingAndMetering)
{
    makeEngine();
    DocumentDouble* doc = newDocument();
    doc->failPrepare = true;
    engine.startRecording();
    EXPECT_TRUE(engine.isIdle());
    EXPECT_EQ(audio->recorder->client, dynamic_cast<RecorderClient*>(impl().state(0)));
    EXPECT_TRUE(events->recordingStatus.empty());
}

// The cursor follows a clock between arrivals of sound and is corrected from the stored end when
// the two drift far apart.
TEST_F(EngineTest, RecordingCursorStartsOnceADisplayFrameIsStoredAndReanchorsAfterAHiccup)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = rate;
    engine.startRecording();
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    // 60 display frames a second: 800 samples each; 50 ms are 3 display frames.
    engine.tick(0);
    EXPECT_EQ(doc->cursor, 0);
    // All 2000 samples go in as one buffer of 4000 bytes.
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 2000), 4000);
    engine.tick(50'000'000); // anchors here at frame 0
    EXPECT_EQ(doc->cursor, 0);
    // 25 ms after the anchor at 48 samples per ms gives 1200.
    engine.tick(75'000'000); // no new bytes: the estimate still moves by 1.5 display frames
    EXPECT_EQ(doc->cursor, 1200);
    // The estimate would be 950 ms * 48 = 45600, far beyond the 2000 stored frames, so the cursor
    // goes to 2000.
    engine.tick(1'000'000'000); // far from the stored end: back to it
    EXPECT_EQ(doc->cursor, 2000);
    engine.stopRecordingAndPlayback(true);
}

// Level metering needs its option: without it startLevelMeter does not start the recorder. Levels
// are computed from pushed sound only at the tick and carry that tick's time.
TEST_F(EngineTest, WaitingStateMetersOnTheTickAndOnlyWhenAsked)
{
    makeEngine();
    useOneInputDevice(rate);

    engine.getOptions().enableLevelMeter = false;
    engine.startLevelMeter();
    EXPECT_EQ(audio->recorder->starts, 0);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_EQ(audio->recorder->starts, 1);
    events->levels.clear();
    // 4800 frames of 2 bytes are 9600 bytes, hence ten buffers of 960.
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 4800), 960);
    EXPECT_TRUE(events->levels.empty());
    engine.tick(5);
    // One update, and one notification, per buffer of 960 bytes.
    ASSERT_EQ(events->levels.size(), 10u);
    EXPECT_EQ(events->offMainThread, 0);
    EXPECT_EQ(events->levels[9].timeNs, 5);
    EXPECT_NEAR(events->levels[9].peak, 0.5f, 0.01f);
}

// The meter's stream already runs when the take attaches, so a block can arrive during the
// attachment itself. The take must be ready to queue before it becomes the client, or its first
// 480 frames would be lost.
TEST_F(EngineTest, TakeOnTheLevelMetersRunningStreamHoldsTheBlockThatCameAsItAttached)
{
    makeEngine();
    useOneInputDevice(rate);
    engine.getOptions().enableLevelMeter = true;
    engine.startLevelMeter();
    ASSERT_TRUE(audio->recorder->running);
    DocumentDouble* doc = newDocument();

    const std::vector<char> take = toneBytes(Bits16, 1, 2 * 480);
    audio->recorder->blockOnAttach = slice(take, 0, take.size() / 2);
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    // Cleared so that a later change of client can't bring the same block again.
    audio->recorder->blockOnAttach.clear();
    audio->recorder->pushFromAudioThread(slice(take, take.size() / 2, take.size() / 2), 960);
    engine.stopRecordingAndPlayback(true);

    EXPECT_EQ(doc->storedBytes(Bits16), take);
    EXPECT_EQ(doc->endFrame(), 2 * 480);
}

// The player double keeps playing until it is stopped outright, so a wait for its end must have a
// limit, both in the stop and in the shutdown.
TEST_F(EngineTest, StopAndShutdownDoNotHangOnAPlayerThatNeverFinishes)
{
    makeEngine(false, true);
    DocumentDouble* doc = newDocument();
    doc->appendSilence(rate);
    QThread::msleep(100);
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    ASSERT_TRUE(audio->stuck->playing);
    engine.stopRecordingAndPlayback(true);
    EXPECT_TRUE(engine.isIdle());
    EXPECT_FALSE(audio->stuck->playing) << "the player is stopped at once after the wait";
    // A Play right after playback ended is the same key press: dropped.
    engine.onPlayCommand(true);
    EXPECT_TRUE(engine.isIdle());
    // After this pause the next Play counts as a new key press.
    QThread::msleep(100);
    engine.onPlayCommand(true);
    EXPECT_FALSE(engine.isIdle());
    engine.shutdown();
    EXPECT_TRUE(impl().isShutDown());
}

// Real output: the engine's PortAudio player plays the take to the null sink.
class PlaybackTest : public EngineTest {
protected:
    // The output must be selected before anything plays. Looping is off because a looping playback
    // would not reach an end.
    void SetUp() override
    {
        makeEngine(true);
        ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), rate));
        engine.getDeviceOptions().inputSamplingRate2 = rate;
        engine.getOptions().loopSelection = false;
    }
    // Runs before the fixture's members are destroyed, so playback is over while they still exist.
    void TearDown() override { engine.shutdown(); }

};

TEST_F(PlaybackTest, RecordedTakePlaysToTheEndWithACursorThatNeverRunsBack)
{
    engine.getDeviceOptions().inputBitDepthType = Float32;
    engine.startRecording();
    auto* doc = static_cast<DocumentDouble*>(engine.getActiveSession());
    // Two seconds, so that even a loaded machine ticks the cursor well inside the take; pushed a
    // second at a time with a tick between, as a recording would be.
    const std::vector<char> take = toneBytes(Float32, 1, rate * 2);
    // 1920 bytes are 480 frames of 32-bit float mono.
    audio->recorder->pushFromAudioThread(slice(take, 0, take.size() / 2), 1920);
    engine.tick(1'000'000'000);
    audio->recorder->pushFromAudioThread(slice(take, take.size() / 2, take.size() / 2), 1920);
    engine.stopRecordingAndPlayback(true);
    ASSERT_EQ(doc->storedBytes(Float32), take);

    // Puts the cursor back to the start and forgets its moves during the recording, so that the
    // history below holds playback only.
    doc->cursor = 0;
    doc->cursorHistory.clear();
    QThread::msleep(100);
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    // Sleep is held off while playback runs and allowed again once it ends.
    EXPECT_TRUE(impl().isSleepBlocked());
    ASSERT_TRUE(playToEnd(8000));
    EXPECT_FALSE(impl().isSleepBlocked());
    ASSERT_FALSE(doc->cursorHistory.empty());
    // Up to the end the cursor only moves forwards; at the end the controller returns to the start.
    const auto furthest = std::max_element(doc->cursorHistory.begin(), doc->cursorHistory.end());
    // Checks up to and including the first occurrence of the largest position; the jump back to
    // the start comes after it and must not count.
    EXPECT_TRUE(std::is_sorted(doc->cursorHistory.begin(), furthest + 1));
    EXPECT_GT(*furthest, rate);
}

// The take lasts four seconds and the loop about 160 ms, so the sound can't end by itself before
// the second Play stops it.
TEST_F(PlaybackTest, GracefulStopFadesOutAndReturnsToWaiting)
{
    engine.startRecording();
    audio->recorder->pushFromAudioThread(toneBytes(Bits16, 1, 4 * rate), 960);
    engine.stopRecordingAndPlayback(true);
    QThread::msleep(100);
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    for (int i = 0; i < 10; ++i) {
        engine.tick(engine.getElapsedNs());
        QThread::msleep(16);
    }
    engine.onPlayCommand(true); // Play while playing stops
    EXPECT_TRUE(engine.isIdle());
    EXPECT_FALSE(impl().filePlayer()->isPlaying(true));
    // An end reported late by the stopped playback changes nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(engine.isIdle());
}
