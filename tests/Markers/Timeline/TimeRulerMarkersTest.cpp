/*
 * Checks the time line shared by a window's views: view range, selection, playback cursor and
 * recording state, and how changes to them reach the frequency and wave inputs. A change lowers
 * the update level of the ruler input and of the bound views, and repeating a value leaves the
 * levels alone. The tests therefore settle the levels first where they check an exact one. Reading
 * the fake's fields then shows which ranges, modes and cursor frames were passed on.
 */
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "FakeFreqViewInput.h"
#include "Markers/Timeline/RulerWaveInput.h"

#include <gtest/gtest.h>

namespace {

class TimeRulerMarkersTest : public ::testing::Test {
protected:
    // Leaves every record with nothing pending.
    void settle()
    {
        freq.level = FreqViewTimeLineInput::kNothingPending;
        wave.setUpdateLevel(WaveViewInput::kNothingPending);
        markers.rulerInput().setUpdateLevel(WaveViewInput::kNothingPending);
    }

    // The inputs are declared before the markers that refer to them, so they are built first and
    // destroyed last.
    FakeFreqViewInput freq;
    RulerWaveInput wave;
    TimeRulerMarkers markers { freq, wave };
};

TEST_F(TimeRulerMarkersTest, NewObjectHasEmptyStateAndAsksForFirstTenThousandFrames)
{
    EXPECT_TRUE(markers.viewRange().isEmpty());
    EXPECT_EQ(markers.selection(), FrameRange(0, 0));
    EXPECT_EQ(markers.cursor(), -1);
    EXPECT_DOUBLE_EQ(markers.secondsPerFrame(), 0.1);
    // The constructor itself fits the frequency view, so later tests that count fits have to clear
    // this first entry.
    ASSERT_EQ(freq.fitted.size(), 1u);
    EXPECT_EQ(freq.fitted[0], FrameRange(0, 10000));
}

TEST_F(TimeRulerMarkersTest, ViewRangeMovesNegativeStartAndHonoursFixedDuration)
{
    // The range is shifted, not cut: -50 to 150 is 200 frames long and becomes 0 to 200. The
    // second call compares the shifted range with the current one and so reports no change.
    EXPECT_TRUE(markers.setViewRange(FrameRange(-50, 150)));
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 200));
    EXPECT_FALSE(markers.setViewRange(FrameRange(-50, 150)));

    markers.setSamplingRate(48000);
    EXPECT_DOUBLE_EQ(freq.secondsPerFrame, 1.0 / 48000);
    markers.setFixedDuration(10);
    // The fixed duration overrides the range asked for: 10 seconds at 48000 frames per second give
    // 0 to 480000, whatever 5 to 7 said.
    markers.setViewRange(FrameRange(5, 7));
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 480000));
}

TEST_F(TimeRulerMarkersTest, SameSelectionTwiceChangesNoLevelTheSecondTime)
{
    settle();
    markers.setSelection(FrameRange(10, 20), 0, 0);
    EXPECT_EQ(freq.level, 4);
    EXPECT_EQ(wave.updateLevel(), 1);
    EXPECT_EQ(markers.rulerInput().updateLevel(), 1);
    EXPECT_EQ(freq.selection, FrameRange(10, 20));

    settle();
    // The edge mode and margin differ from the first call, yet an equal selection still leaves the
    // levels untouched.
    markers.setSelection(FrameRange(10, 20), 1, 100);
    EXPECT_EQ(freq.level, FreqViewTimeLineInput::kNothingPending);
    EXPECT_EQ(wave.updateLevel(), WaveViewInput::kNothingPending);
}

// The mode names the dragged edge and the way the view may move; the selection is the state after
// the drag. Positive modes follow the end, negative ones the start.
struct EdgeCase {
    int mode;
    FrameRange selection;
    FrameRange expected;
};

class EdgeFollowing : public TimeRulerMarkersTest, public ::testing::WithParamInterface<EdgeCase> { };

TEST_P(EdgeFollowing, MovesFrequencyViewToKeepTheDraggedEdgeVisible)
{
    freq.setShownFrames(FrameRange(1000, 2000));
    // Drops the fit made by the constructor, so the one counted below comes from the selection.
    freq.fitted.clear();
    // The last argument is a margin of 100 frames between the dragged edge and the border of the
    // view.
    markers.setSelection(GetParam().selection, GetParam().mode, 100);
    ASSERT_EQ(freq.fitted.size(), 1u);
    EXPECT_EQ(freq.fitted[0], GetParam().expected);
}

// The view is 1000 frames long and keeps that length. Mode 1 puts the end 100 before the right
// border: 2500 + 100 = 2600, so it starts at 1600. Mode 2 puts the end 100 after the left border,
// 800 - 100 = 700, but stays put for an end at 2500. Mode -1 does the same as mode 1 for the
// start, 1500 + 100 = 1600, and mode -2 gives 1500 - 100 = 1400. Results below zero are shifted to
// begin at 0.
INSTANTIATE_TEST_SUITE_P(Modes, EdgeFollowing,
    ::testing::Values(EdgeCase { 1, FrameRange(1500, 2500), FrameRange(1600, 2600) },
        EdgeCase { 2, FrameRange(1500, 2500), FrameRange(1000, 2000) },
        EdgeCase { 2, FrameRange(500, 800), FrameRange(700, 1700) },
        EdgeCase { -1, FrameRange(1500, 2500), FrameRange(600, 1600) },
        EdgeCase { -1, FrameRange(50, 2500), FrameRange(0, 1000) },
        EdgeCase { -2, FrameRange(50, 2500), FrameRange(0, 1000) },
        EdgeCase { -2, FrameRange(1500, 2500), FrameRange(1400, 2400) }));

TEST_F(TimeRulerMarkersTest, PlaybackCursorLowersLevelsOnlyWhenTheFrameMoves)
{
    settle();
    markers.setPlaybackCursor(500, true);
    EXPECT_EQ(markers.cursor(), 500);
    EXPECT_TRUE(markers.playbackCursorFlag());
    EXPECT_EQ(markers.rulerInput().updateLevel(), 3);
    EXPECT_EQ(freq.level, 5);
    EXPECT_EQ(wave.updateLevel(), 3);

    settle();
    // The flag is stored even when the frame stays the same, but it does not ask for any redraw by
    // itself.
    markers.setPlaybackCursor(500, false);
    EXPECT_FALSE(markers.playbackCursorFlag());
    EXPECT_EQ(markers.rulerInput().updateLevel(), WaveViewInput::kNothingPending);
    EXPECT_EQ(freq.level, FreqViewTimeLineInput::kNothingPending);
}

TEST_F(TimeRulerMarkersTest, RecordingGrowsViewRangeByOneScreenOfColumns)
{
    freq.fpc = 1024;
    freq.columns = 100;
    freq.setShownFrames(FrameRange(0, 1024 * 50));
    markers.setViewRange(FrameRange(0, 100000));
    markers.setPlaybackCursor(10, true);
    markers.setDocumentEnd(100000, true, true, 0);
    // The end has reached the border of the range, so a screen is added: 100000 + 100 columns *
    // 1024 frames = 202400.
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 202400));
    EXPECT_EQ(freq.scrollFrame, 100000);
    EXPECT_EQ(freq.reticuleFrame, 100001);
    // The cursor argument was 0, which makes the cursor follow the document end.
    EXPECT_EQ(markers.cursor(), 100000);
    EXPECT_FALSE(markers.playbackCursorFlag());
    EXPECT_EQ(markers.blockTable(), nullptr);
}

TEST_F(TimeRulerMarkersTest, RecordingFarBeyondTheViewGrowsTheRangeToItsEnd)
{
    // A late step: more than a screen of columns arrived since the last one.
    freq.fpc = 10;
    freq.columns = 100;
    freq.setShownFrames(FrameRange(0, 1000));
    markers.setViewRange(FrameRange(0, 1000));
    markers.setDocumentEnd(50000, true, false, 0);
    // One screen would reach just 1000 + 100 * 10 = 2000, so the range goes to the end plus one,
    // which keeps frame 50000 inside.
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 50001));
    EXPECT_EQ(markers.cursor(), 50000);
}

TEST_F(TimeRulerMarkersTest, RecordingInsideViewKeepsRangeAndUsesGivenCursor)
{
    freq.setShownFrames(FrameRange(0, 100));
    markers.setViewRange(FrameRange(0, 100000));
    markers.setDocumentEnd(5000, true, false, 4000);
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 100000));
    EXPECT_EQ(markers.cursor(), 4000);
    EXPECT_EQ(freq.reticuleFrame, -1);
    // An upper bound is enough here, because the levels were not settled and earlier calls may
    // have left a lower one.
    EXPECT_LE(wave.updateLevel(), 1);
}

TEST_F(TimeRulerMarkersTest, RecordingCursorOutsideTheViewFreezesTheRangeAndInsideFollowsAgain)
{
    freq.fpc = 10;
    freq.columns = 100;
    freq.setShownFrames(FrameRange(0, 1000));
    markers.setViewRange(FrameRange(0, 1000));
    struct Case {
        int32_t cursor;
        int mode;
    };
    // The border counts as inside: 1000 follows while 1001 freezes. The cases alternate between
    // outside and inside, so each step has to switch the mode back.
    for (const Case c : { Case { 1001, 1 }, Case { 1000, 0 }, Case { 2000, 1 }, Case { 0, 0 } }) {
        markers.setPlaybackCursor(c.cursor, false);
        markers.followRecordingCursor();
        EXPECT_EQ(freq.reticuleMode, c.mode) << "cursor " << c.cursor;
    }
}

TEST_F(TimeRulerMarkersTest, RecordingKeepsAFrozenRangeAndFollowsOnceSynchronised)
{
    freq.fpc = 10;
    freq.columns = 100;
    freq.setShownFrames(FrameRange(0, 1000));
    markers.setViewRange(FrameRange(0, 1000));
    // Unsynchronised from here on, so a document end of 5000 may not push the range, although it
    // lies far beyond 1000.
    markers.freezeFreqViewRange();
    markers.setDocumentEnd(5000, true, false, 4990);
    markers.recordingCursorMoved(4990);
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 1000)) << "the range the user chose stays";
    EXPECT_EQ(markers.cursor(), 4990);
    EXPECT_EQ(freq.reticuleFrame, 4990);
    EXPECT_FALSE(markers.recordingFlag());

    markers.synchronizeReticule();
    markers.setDocumentEnd(5100, true, false, 5090);
    markers.recordingCursorMoved(5090);
    // A screen more would give 2000, short of the end, so the range runs to 5100 + 1.
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 5101)) << "the range reaches the end again";
    EXPECT_TRUE(markers.recordingFlag());
    markers.endRecording();
    EXPECT_FALSE(markers.recordingFlag());
}

TEST_F(TimeRulerMarkersTest, FollowFreqViewKeepsLengthAndStaysAtOrAfterZero)
{
    markers.setViewRange(FrameRange(1000, 2000));
    freq.setShownFrames(FrameRange(500, 700));
    EXPECT_TRUE(markers.followFreqView());
    // The shown frames begin before the range, so its start moves to 500 and the length of 1000 is
    // kept.
    EXPECT_EQ(markers.viewRange(), FrameRange(500, 1500));

    freq.setShownFrames(FrameRange(600, 800));
    markers.rulerInput().setUpdateLevel(WaveViewInput::kNothingPending);
    // 600 to 800 lies within 500 to 1500, so nothing moves.
    EXPECT_FALSE(markers.followFreqView());
    EXPECT_EQ(markers.viewRange(), FrameRange(500, 1500));

    freq.setShownFrames(FrameRange(1400, 1800));
    markers.followFreqView();
    // This time the shown end sticks out. The range ends at 1800 and starts 1000 frames earlier.
    EXPECT_EQ(markers.viewRange(), FrameRange(800, 1800));

    freq.setShownFrames(FrameRange(0, 5000));
    markers.followFreqView();
    // The shown range is longer than the view range, so the length cannot be kept and the whole
    // range is taken over.
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 5000));
}

struct SelectionChange {
    FrameRange notified;
    FrameRange now;
    FrameRange first;
    FrameRange second;
};

class ChangedSelection : public TimeRulerMarkersTest,
                         public ::testing::WithParamInterface<SelectionChange> { };

TEST_P(ChangedSelection, GivesTheFramesWhoseStateDiffers)
{
    markers.setSelection(GetParam().notified, 0, 0);
    // Passing true stores the selection as the one the views know; changedSelection compares the
    // current selection with it.
    markers.acknowledge(FrameRange(0, 10), 5, true);
    markers.setSelection(GetParam().now, 0, 0);
    FrameRange first;
    FrameRange second;
    markers.changedSelection(first, second);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(second, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedSelection,
    ::testing::Values(SelectionChange { FrameRange(100, 200), FrameRange(150, 300), FrameRange(100, 150),
                          FrameRange(200, 300) },
        SelectionChange {
            FrameRange(100, 200), FrameRange(300, 400), FrameRange(100, 200), FrameRange(300, 400) },
        SelectionChange {
            FrameRange(100, 200), FrameRange(100, 250), FrameRange(200, 250), FrameRange(0, 0) },
        SelectionChange { FrameRange(0, 0), FrameRange(10, 20), FrameRange(10, 20), FrameRange(0, 0) }));

TEST_F(TimeRulerMarkersTest, AcknowledgeCommitsRulerInputAndCursor)
{
    markers.setPlaybackCursor(42, false);
    markers.setSelection(FrameRange(1, 2), 0, 0);
    markers.acknowledge(FrameRange(0, 900), 300, false);
    EXPECT_EQ(markers.rulerInput().frameRange(), FrameRange(0, 900));
    EXPECT_EQ(markers.rulerInput().columns(), 300);
    EXPECT_EQ(markers.rulerInput().updateLevel(), WaveViewInput::kNothingPending);
    EXPECT_EQ(markers.values().notifiedCursor, 42);
    // With false as the last argument the selection stays unacknowledged, while the cursor is
    // committed anyway.
    EXPECT_EQ(markers.values().notifiedSelection, FrameRange(0, 0));
}

TEST_F(TimeRulerMarkersTest, SelectionGoesToFreqViewOnlyWhenNotEmpty)
{
    // An empty selection is refused before the input is touched, hence the reticule mode is still
    // at its starting value.
    EXPECT_FALSE(markers.applySelectionToFreqView());
    EXPECT_EQ(freq.reticuleMode, -1);
    markers.setSelection(FrameRange(100, 400), 0, 0);
    EXPECT_TRUE(markers.applySelectionToFreqView());
    EXPECT_EQ(freq.layout, FrameRange(100, 400));
    EXPECT_EQ(freq.reticuleMode, 1);
}

TEST_F(TimeRulerMarkersTest, DisplayModeChangeRecomputesWaveView)
{
    settle();
    // The fake starts in mode 0 and reports no change, so the wave view is left alone.
    markers.setAnalyzerDisplayMode(0);
    EXPECT_EQ(wave.updateLevel(), WaveViewInput::kNothingPending);
    markers.setAnalyzerDisplayMode(2);
    EXPECT_EQ(wave.updateLevel(), 0);
    EXPECT_EQ(markers.rulerInput().updateLevel(), 2);
}

TEST_F(TimeRulerMarkersTest, BlockTableSetsImpliedCursor)
{
    DataManager::BlockIndexTable table(1000);
    freq.blockCursor = 777;
    markers.setPlaybackCursor(5, true);
    markers.setBlockTable(&table);
    EXPECT_EQ(markers.blockTable(), &table);
    // The cursor comes from the value that the frequency input returns for the new table,
    // replacing the 5 set before and clearing its flag.
    EXPECT_EQ(markers.cursor(), 777);
    EXPECT_FALSE(markers.playbackCursorFlag());
}

TEST_F(TimeRulerMarkersTest, AssignmentCopiesValuesOnly)
{
    FakeFreqViewInput otherFreq;
    RulerWaveInput otherWave;
    TimeRulerMarkers other(otherFreq, otherWave);
    other.setViewRange(FrameRange(0, 300));
    other.setPlaybackCursor(12, true);
    markers = other;
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 300));
    EXPECT_EQ(markers.cursor(), 12);
    // After the assignment the markers still drive their own inputs, so this selection must not
    // show up in the other frequency input.
    markers.setSelection(FrameRange(1, 5), 0, 0);
    EXPECT_EQ(freq.selection, FrameRange(1, 5));
    EXPECT_EQ(otherFreq.selection, FrameRange(0, 0));
}

TEST_F(TimeRulerMarkersTest, FreqViewMarkerMapsOntoFrequencyInput)
{
    freq.fpc = 10;
    auto& marker = markers.freqViewMarker();
    // The reversed range is put in order. Passing true fits the view at once and returns the
    // length, 400 frames.
    EXPECT_EQ(marker.setMarkerRange(FrameRange(500, 100), true), 400);
    EXPECT_EQ(freq.fitted.back(), FrameRange(100, 500));
    EXPECT_EQ(marker.markerRange(), FrameRange(100, 500));
    marker.setMarkerRange(FrameRange(200, 600), false);
    EXPECT_EQ(marker.requestedRange(), FrameRange(200, 600));
    // Without the immediate fit just the requested range moves, so the marker still reports the
    // shown frames and is not settled until finishRangeChange.
    EXPECT_EQ(marker.markerRange(), FrameRange(100, 500));
    EXPECT_FALSE(marker.isSettled());
    marker.finishRangeChange();
    EXPECT_EQ(freq.level, 3);
    EXPECT_TRUE(marker.isSettled());
}

} // namespace
