// A document window of the program keeps its time line in time-ruler markers bound to its views:
// what the engine sets on the time line is read back from the markers, and a selection or cursor
// change leaves work for the window's frequency-view record and wave input.
#include "Analysis/Display/WaveViewInput.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <gtest/gtest.h>

namespace {

class WindowTimeLineProgram : public SpectrogramProgramFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openTone());
        session = dynamic_cast<WindowViewSession*>(view->frequencySession());
        ASSERT_NE(session, nullptr);
        handle = &document->session();
        markers = dynamic_cast<TimeRulerMarkers*>(&handle->timeRulerMarkers());
        ASSERT_NE(markers, nullptr) << "the window's time line is the program's";
        ASSERT_EQ(engine.getActiveSession(), handle);
        // The wave session exists once the window shows a wave view; make sure it is bound.
        wave = &session->waveSession().waveViewModelInput();
    }

    // Every record of the window with nothing pending.
    void settle()
    {
        session->freqViewModelInput().markClean();
        wave->setUpdateLevel(WaveViewInput::kNothingPending);
    }

    int recordLevel() const { return session->freqViewModelInput().updateLevel; }

    WindowViewSession* session = nullptr;
    SessionHandle* handle = nullptr;
    TimeRulerMarkers* markers = nullptr;
    WaveViewInput* wave = nullptr;
};

TEST_F(WindowTimeLineProgram, EngineSelectionReachesTheMarkersAndTheWindowsRecords)
{
    ASSERT_EQ(session->timeRulerMarkers(), markers);
    settle();
    engine.setSelection(FrameRange(1000, 5000), false);
    EXPECT_EQ(markers->selection(), FrameRange(1000, 5000));
    EXPECT_EQ(handle->selection(), FrameRange(1000, 5000));
    EXPECT_EQ(session->freqViewModelInput().selection, FrameRange(1000, 5000));
    EXPECT_LE(recordLevel(), FreqViewRequestRecord::kAskSpectrogram);
    EXPECT_LE(wave->updateLevel(), 1);

    // The same selection again leaves nothing to do.
    settle();
    engine.setSelection(FrameRange(1000, 5000), false);
    EXPECT_EQ(recordLevel(), FreqViewRequestRecord::kNothingPending);
    EXPECT_EQ(wave->updateLevel(), WaveViewInput::kNothingPending);

    settle();
    engine.clearSelection(false);
    EXPECT_TRUE(markers->selection().isEmpty());
    EXPECT_LE(recordLevel(), FreqViewRequestRecord::kAskSpectrogram);
}

TEST_F(WindowTimeLineProgram, EngineCursorReachesTheMarkersAndTheWindowsRecords)
{
    settle();
    engine.setCursorPosition(12000, false, false, false);
    EXPECT_EQ(markers->playbackCursorFrame(), 12000);
    EXPECT_EQ(handle->playbackCursor(), 12000);
    EXPECT_LE(recordLevel(), FreqViewRequestRecord::kPlaybackCursor);
    EXPECT_LE(wave->updateLevel(), WaveViewInput::kCursorOnly);

    settle();
    engine.setCursorPosition(12000, false, false, false);
    EXPECT_EQ(recordLevel(), FreqViewRequestRecord::kNothingPending);
    EXPECT_EQ(wave->updateLevel(), WaveViewInput::kNothingPending);
}

TEST_F(WindowTimeLineProgram, ViewRangeOfTheWindowIsTheMarkersRange)
{
    const int32_t length = session->documentLength();
    ASSERT_GT(length, 8000);
    session->setVisibleFrames(FrameRange(2000, 6000));
    EXPECT_EQ(markers->viewRange(), handle->viewRange());
    EXPECT_EQ(markers->viewRange(), FrameRange(2000, 6000));
    EXPECT_EQ(markers->rulerInput().frameRange(), FrameRange(2000, 6000));

    // The engine's move to the start keeps the width.
    engine.goToStart(true);
    EXPECT_EQ(markers->viewRange(), FrameRange(0, 4000));
    EXPECT_EQ(markers->playbackCursorFrame(), 0);
}

} // namespace
