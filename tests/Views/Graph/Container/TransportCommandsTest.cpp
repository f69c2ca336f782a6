// The scroll, centring and replay commands of a document window on a real engine and document.
#include "Support/GraphFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Core/Time/Animation.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <functional>

namespace {

class TransportCommandsTest : public GraphTest {
protected:
    // The window's glide to the range a scroll command asked for.
    Animation& glide() { return *handle()->timeAnimation(); }
};

TEST_F(TransportCommandsTest, ScrollCommandsMoveTheViewByTheirStepsWithinTheDocument)
{
    struct Case {
        const char* name;
        std::function<void(TrevalonGraphView&)> command;
        FrameRange from;
        int32_t start;
    };
    // The document has 44100 frames; a step is a tenth of the visible length, a page 9.5 steps.
    const Case cases[] = {
        { "forward", [](TrevalonGraphView& v) { v.OnToolsForward(); }, { 10000, 20000 }, 11000 },
        { "back", [](TrevalonGraphView& v) { v.OnToolsRewind(); }, { 10000, 20000 }, 9000 },
        { "page forward", [](TrevalonGraphView& v) { v.OnToolsForwardPage(); }, { 10000, 20000 }, 19500 },
        { "page back", [](TrevalonGraphView& v) { v.OnToolsRewindPage(); }, { 10000, 20000 }, 500 },
        { "back stops at 0", [](TrevalonGraphView& v) { v.OnToolsRewindPage(); }, { 300, 10300 }, 0 },
        { "forward stops at the end", [](TrevalonGraphView& v) { v.OnToolsForwardPage(); }, { 30000, 40000 },
            34100 },
        { "a view past the end stays", [](TrevalonGraphView& v) { v.OnToolsForward(); }, { 40000, 50000 },
            40000 },
        { "a step of a short view is one frame", [](TrevalonGraphView& v) { v.OnToolsForward(); },
            { 100, 104 }, 101 },
    };
    TrevalonGraphView* view = openContainer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        handle()->setViewRange(c.from);
        c.command(*view);
        // The view glides there on the engine's frames; a view that stays has nothing to glide.
        EXPECT_EQ(glide().isRunning(), c.start != c.from.start);
        glide().finish();
        EXPECT_EQ(handle()->viewRange().start, c.start);
        EXPECT_EQ(handle()->viewRange().length(), c.from.length()) << "the visible length stays";
    }
}

TEST_F(TransportCommandsTest, AStepAskedForWhileOneGlidesGoesFurtherFromWhereTheViewStands)
{
    TrevalonGraphView* view = openContainer();
    handle()->setViewRange({ 0, 1000 });
    view->OnToolsForward();
    // Half the time: 0.5375 of the way, the eased part.
    ASSERT_TRUE(glide().tickAt(Animation::kDurationSeconds / 2));
    EXPECT_EQ(handle()->viewRange().start, 54);
    view->OnToolsForward();
    glide().finish();
    EXPECT_EQ(handle()->viewRange().start, 54 + 102) << "1.025 times the step of 100, truncated";

    // A finished glide starts the next step at its own speed; a step back while one glides is
    // faster too.
    view->OnToolsForward();
    view->OnToolsRewind();
    glide().finish();
    EXPECT_EQ(handle()->viewRange().start, 156 - 102);
}

TEST_F(TransportCommandsTest, CentreOnReticuleCentresTheViewOnTheCursorKeepingItsLength)
{
    TrevalonGraphView* view = openContainer();
    handle()->setViewRange({ 0, 10000 });
    handle()->setPlaybackCursor(30000, false);
    view->OnToolsCenterOnReticule();
    EXPECT_EQ(handle()->viewRange().start, 25000);
    EXPECT_EQ(handle()->viewRange().end, 35000);

    // Near the start the view begins at frame 0.
    handle()->setPlaybackCursor(1000, false);
    view->OnToolsCenterOnReticule();
    EXPECT_EQ(handle()->viewRange().start, 0);
    EXPECT_EQ(handle()->viewRange().length(), 10000);
}

TEST_F(TransportCommandsTest, ReplayLastTakeSelectsTheMostRecentTakeAndPlaysItFromItsStart)
{
    TrevalonGraphView* view = openContainer();
    // Without a take the command only stops.
    view->OnReplayLastTake();
    EXPECT_TRUE(handle()->selection().isEmpty());
    EXPECT_TRUE(engine.isIdle());

    DeviceOptionsManager& devices = engine.getDeviceOptions();
    devices.inputSamplingRate2 = 44100;
    devices.inputBitDepthType = Bits16;
    devices.inputChannelFormat3 = Mono;
    auto* recorder = dynamic_cast<FakeRecorder*>(engine.implementation()->recorder());
    ASSERT_NE(recorder, nullptr);
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    auto* recorded = dynamic_cast<SessionHandle*>(engine.getActiveSession());
    ASSERT_NE(recorded, nullptr);
    const int32_t before = recorded->endFrame();
    recorder->pushFromAudioThread(deviceToneBytes(Bits16, 1, 4410, 44100), 960);
    engine.tick(1'000'000'000LL);
    engine.onRecordCommand();
    ASSERT_TRUE(engine.isIdle());
    const int32_t after = recorded->endFrame();
    ASSERT_GE(after - before, 4410);
    // A later edit does not hide the take.
    recorded->setSelection({ 0, 100 });
    recorded->fadeSelection(true);
    recorded->setSelection({});
    recorded->setPlaybackCursor(0, false);

    ASSERT_EQ(recorded, handle()) << "the take went into the open document";
    view->OnReplayLastTake();
    EXPECT_EQ(handle()->selection().start, before);
    EXPECT_GE(handle()->selection().end, before + 4410);
    EXPECT_LE(handle()->selection().end, after);
    EXPECT_EQ(handle()->playbackCursor(), before);
    EXPECT_FALSE(engine.isIdle()) << "playback started";
    engine.stopRecordingAndPlayback(false);

    // An undone take is no longer the last one.
    handle()->undo();
    handle()->undo();
    handle()->setSelection({});
    view->OnReplayLastTake();
    EXPECT_TRUE(handle()->selection().isEmpty());
}

} // namespace
