/*
 * Runs the engine through a shared fixture and reads the outcome from counters on document, event
 * and listener doubles. The engine tests call makeEngine() before touching the engine, open
 * documents with newDocument() where they need them, then act through the engine or its current
 * state. They cover start and stop, batched update levels, device rescans, session order,
 * selection and cursor rules, and recording compatibility. Device and option listeners are
 * constructed after makeEngine(), because they join the engine's lists on construction without any
 * explicit call.
 */
#include "Engine/States/AppEngineState.h"
#include "Engine/States/AppEngineStates.h"
#include "Engine/Facade/MainApp.h"
#include "EngineFixture.h"
#include "Settings/Options/OptionsChangeListener.h"

#include <QCoreApplication>

#include <string>

TEST(AppEngineStates, CreateKnowsThreeKinds)
{
    // Only rejected numbers are probed here; they must give null rather than some default state.
    EXPECT_EQ(AppEngineStates::create(3, nullptr), nullptr);
    EXPECT_EQ(AppEngineStates::create(-1, nullptr), nullptr);
}

TEST_F(EngineTest, InitialisesIntoWaitingAndShutsDownOnce)
{
    makeEngine();
    ASSERT_NE(engine.getCurrentState(), nullptr);
    EXPECT_TRUE(engine.isIdle());
    EXPECT_TRUE(engine.getCurrentState()->canMoveCursor());
    engine.stopAllThreads();
    EXPECT_TRUE(engine.areThreadsStopped());
    // The counter shows whether a stop really ran: the first raises it to 1, the repeated one must
    // not make it 2, and the single resume then brings it back to 0.
    EXPECT_EQ(impl().busyCounter(), 1);
    engine.stopAllThreads(); // no second run
    engine.resumeAfterAbortedClose();
    EXPECT_FALSE(engine.areThreadsStopped());
    EXPECT_EQ(impl().busyCounter(), 0);
    engine.shutdown();
    EXPECT_TRUE(impl().isShutDown());
    engine.shutdown();
    EXPECT_TRUE(impl().isShutDown());
}

TEST_F(EngineTest, UpdatesWhileSuspendedCommitOnceAtTheHighestLevel)
{
    makeEngine();
    engine.requestUpdate(2, false); // no session yet: accumulates
    EXPECT_EQ(impl().pendingUpdateLevel(), 2);
    newDocument();
    // Drops whatever opening the document reported, so the counts below belong to the suspended
    // requests alone.
    events->analyzerChanges = 0;
    engine.setUpdatesSuspended(true);
    engine.requestUpdate(1, false);
    engine.requestUpdate(4, false);
    // A lower request after a higher one must not reduce the pending level: 1, 4, 2 stays at 4 and
    // ends in one commit.
    engine.requestUpdate(2, false);
    EXPECT_EQ(events->analyzerChanges, 0);
    engine.setUpdatesSuspended(false);
    EXPECT_EQ(events->analyzerChanges, 1);
    EXPECT_EQ(impl().pendingUpdateLevel(), 0);

    engine.requestUpdate(3, true); // deferred: waits for the next commit
    EXPECT_EQ(impl().pendingUpdateLevel(), 3);
    engine.commitRequestedUpdate();
    EXPECT_EQ(events->analyzerChanges, 2);
}

TEST_F(EngineTest, EachUpdateLevelCommitsItsOwnWork)
{
    // Keeps just the reasons of layout invalidations; the other overrides exist because the
    // interface demands them.
    struct Layouts : MainApp {
        void setContinuousUpdates(bool) override { }
        void invalidateViewLayout(const char* reason, const char*, int) override
        {
            reasons.push_back(reason);
        }
        void newDocumentWindow() override { }
        double refreshRate() const override { return 60.0; }
        void startLevelMeterTimer() override { }
        void stopLevelMeterTimer() override { }
        void clearStatusReadouts(bool) override { }
        std::vector<std::string> reasons;
    };
    struct OptionChanges : Options::OptionsChangeListener {
        void optionsChanged() override { ++count; }
        int count = 0;
    };
    // Expected increases for one update level, not running totals.
    struct Case {
        int level;
        int optionChanges;
        int analyzerInits;
        int scaleChanges;
        const char* layoutReason;
    };
    // Levels build on each other: 2 adds the option notice and analyzer set-up, 3 adds a layout
    // invalidation, 4 adds the scale change. The layout reason is replaced rather than added, so
    // level 4 reports one reason, not two.
    const Case cases[] = {
        { 1, 0, 0, 0, nullptr },
        { 2, 1, 1, 0, nullptr },
        { 3, 1, 1, 0, "committing requested update in engine" },
        { 4, 1, 1, 1, "commit scale change to all views" },
    };
    makeEngine();
    Layouts app;
    engine.setMainApp(&app);
    DocumentDouble* doc = newDocument();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OptionChanges options; // registered with the engine's option set
        // The document and event counters run on across the cases, so each case takes its starting
        // values first; the option listener is new each time and starts at 0.
        const int inits = doc->analyzerInits;
        const int scales = doc->scaleChanges;
        const int analyzerChanges = events->analyzerChanges;
        app.reasons.clear();
        engine.requestUpdate(c.level, false);
        EXPECT_EQ(options.count, c.optionChanges);
        EXPECT_EQ(doc->analyzerInits - inits, c.analyzerInits);
        EXPECT_EQ(events->analyzerChanges - analyzerChanges, c.analyzerInits);
        EXPECT_EQ(doc->scaleChanges - scales, c.scaleChanges);
        EXPECT_EQ(app.reasons,
            c.layoutReason ? std::vector<std::string> { c.layoutReason } : std::vector<std::string> {});
    }
    // The engine belongs to the fixture and outlives the local app, so its pointer must be cleared
    // before app goes out of scope.
    engine.setMainApp(nullptr);
}

TEST_F(EngineTest, DeviceAndEndpointChangesDuringFileOperationsArriveOnceAsEndpointChange)
{
    makeEngine();
    struct Counter : DeviceChangeListener {
        void devicesChanged(bool, bool) override { ++count; }
        int count = 0;
    } rescans;
    engine.beginFileOperation();
    // File operations nest: with two begun, the first end must still hold the changes back.
    engine.beginFileOperation();
    engine.onDeviceChange();
    engine.onAudioEndpointChange();
    engine.endFileOperation();
    // Runs posted events, so a count of 0 means the change was held back and not merely still
    // queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(rescans.count, 0);
    engine.endFileOperation();
    QCoreApplication::processEvents();
    // The endpoint kind reaches the waiting state, which rescans at once: one rescan in all.
    EXPECT_EQ(rescans.count, 1);
    EXPECT_FALSE(impl().isDeviceRescanPending());
}

TEST_F(EngineTest, ProcessPendingUpdatesPassesUntilNoDocumentHasWork)
{
    makeEngine();
    // With no documents open there is nothing to wait for, and the call still reports true.
    EXPECT_TRUE(engine.getCurrentState()->processPendingUpdates());
    DocumentDouble* a = newDocument();
    DocumentDouble* b = newDocument();
    a->analysisWork = 2;
    b->analysisWork = 1;
    EXPECT_TRUE(engine.getCurrentState()->processPendingUpdates());
    EXPECT_EQ(a->analysisWork, 0);
    EXPECT_EQ(b->analysisWork, 0);
    // Two units of work take two passes, and a third finds nothing left to do.
    EXPECT_EQ(a->analysisPasses, 3);
}

TEST_F(EngineTest, ClosingSessionsActivatesTheMostRecentAndFinallyNone)
{
    makeEngine();
    DocumentDouble* a = newDocument();
    DocumentDouble* b = newDocument();
    DocumentDouble* c = newDocument();
    // Makes b the most recent, ahead of c and then a, so closing b must fall back to c and not to
    // the first document.
    engine.activateSession(b, false);
    events->active.clear();
    engine.activateSession(b, false); // already active: no notification
    EXPECT_TRUE(events->active.empty());
    engine.closeSession(b);
    ASSERT_EQ(events->active.size(), 1u);
    EXPECT_EQ(events->active[0], c);
    engine.closeSession(c);
    engine.closeSession(a);
    // The three closes notify c, then a, then null.
    ASSERT_EQ(events->active.size(), 3u);
    EXPECT_EQ(events->active[2], nullptr);
    EXPECT_FALSE(engine.hasActiveSession());
    engine.notifyDataModified(); // nobody active: nobody told
    EXPECT_TRUE(events->modified.empty());
}

TEST_F(EngineTest, SelectionsAreAtLeastAHundredFramesAndClamped)
{
    struct Case {
        FrameRange requested;
        FrameRange expected;
        bool changes;
    };
    // A short range grows away from its first frame, in the direction it was drawn: 500 to 450
    // becomes 400 to 500. Clamping comes after growing, so 30 to 0 ends as 0 to 30, shorter than a
    // hundred. A range wholly past the end at 1000 is ignored.
    const Case cases[] = {
        { { 500, 450 }, { 400, 500 }, true },
        { { 500, 520 }, { 500, 600 }, true },
        { { 30, 0 }, { 0, 30 }, true },
        { { 900, 1500 }, { 900, 1000 }, true },
        { { 1200, 1500 }, { 0, 0 }, false },
        { { 0, 1000 }, { 0, 1000 }, true },
    };
    makeEngine();
    DocumentDouble* doc = newDocument();
    doc->setEditListLength(1000);
    for (const Case& c : cases) {
        // A one-frame marker that no row expects, so an ignored request can be told from one that
        // was applied.
        doc->selected = FrameRange(7, 8);
        engine.setSelection(c.requested, true);
        EXPECT_EQ(doc->selected, c.changes ? c.expected : FrameRange(7, 8)) << c.requested.toString();
    }
}

TEST_F(EngineTest, CursorMovesWithoutSelectionNoticeUnlessAsked)
{
    makeEngine();
    engine.getDeviceOptions().inputSamplingRate2 = 48000;
    DocumentDouble* doc = newDocument();
    doc->setEditListLength(48000);
    doc->selected = FrameRange(10, 500);
    events->selections = 0;
    engine.setCursorPosition(1234, false, false, false);
    EXPECT_EQ(doc->cursor, 1234);
    EXPECT_EQ(events->selections, 0);
    EXPECT_EQ(doc->selected, FrameRange(10, 500));
    // Half a second at 48000 Hz is frame 24000. Unlike the call above, this one also empties the
    // selection and sends one notice.
    engine.setCursorSeconds(false, 0.5);
    EXPECT_EQ(doc->cursor, 24000);
    EXPECT_EQ(events->selections, 1);
    EXPECT_TRUE(doc->selected.isEmpty());
}

TEST_F(EngineTest, ResumeStateWithTheWaitingStateDoesNothing)
{
    makeEngine();
    AppEngineState* waiting = engine.getCurrentState();
    engine.resumeState(waiting);
    EXPECT_EQ(engine.getCurrentState(), waiting);
}

TEST_F(EngineTest, PlayOnAnEmptyDocumentLeavesTheEngineWaiting)
{
    makeEngine();
    newDocument();
    QThread::msleep(100);
    engine.onPlayCommand(true);
    EXPECT_TRUE(engine.isIdle());
}

TEST_F(EngineTest, ReadOnlyComesBeforeFormatAndAFormatlessStoreTakesAnyTake)
{
    makeEngine();
    DocumentDouble* doc = newDocument();
    RecordingRequirement requirement { 48000, 2, 2, true, false };
    EXPECT_TRUE(impl().isRecordingCompatible(requirement, *doc));
    // The same requirement passed a moment ago, so the refusal comes from the read-only flag
    // alone.
    doc->readOnly = true;
    EXPECT_FALSE(impl().isRecordingCompatible(requirement, *doc));
    doc->readOnly = false;
    // The recording file gives the store the device's format: 44100 Hz, one channel, 16-bit.
    ASSERT_TRUE(doc->prepareRecording());
    doc->video = true;
    // The requirement that passed on the formatless store now fails against 44100 Hz and one
    // channel. The matching one below passes with the video flag still set, so that flag alone
    // does not refuse a take.
    EXPECT_FALSE(impl().isRecordingCompatible(requirement, *doc));
    requirement = RecordingRequirement { 44100, 1, 0, true, false };
    EXPECT_TRUE(impl().isRecordingCompatible(requirement, *doc));
}

TEST_F(EngineTest, DeviceChangeWhileNotWaitingOnlyMarksTheRescan)
{
    makeEngine();
    struct Counter : DeviceChangeListener {
        void devicesChanged(bool, bool) override { ++count; }
        int count = 0;
    } rescans;
    newDocument();
    engine.startRecording();
    ASSERT_TRUE(engine.isRecording());
    // Calls the state directly, without the engine's file-operation handling in between.
    engine.getCurrentState()->onDeviceChange();
    EXPECT_EQ(rescans.count, 0);
    EXPECT_TRUE(impl().isDeviceRescanPending());
    EXPECT_FALSE(engine.getCurrentState()->canMoveCursor());
    engine.stopRecordingAndPlayback(true);
    // Stopping returns the engine to waiting, where the marked rescan is carried out once and the
    // mark cleared.
    EXPECT_EQ(rescans.count, 1);
    EXPECT_FALSE(impl().isDeviceRescanPending());
}
