/*
 * Checks that a FreqViewRequestTimeLine passes time line operations on to the
 * FreqViewRequestRecord it refers to. The first tests drive it alone and compare the record's
 * requested columns, zoom and update level with worked values. The TimeLineOverRecord tests put it
 * behind TimeRulerMarkers, next to a wave input, and follow ruler operations down to the same
 * record. Requests show up in requestedColumns at once and in the shown columns after a commit, so
 * tests commit and clear the levels before the step they measure.
 */
#include "Views/Frequency/Request/FreqViewRequestTimeLine.h"

#include "Markers/Timeline/RulerWaveInput.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Request/FreqViewRangeFrozen.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/Request/SynchronizeReticule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int kClean = FreqViewRequestRecord::kNothingPending;

// A spectrogram columns wide at framesPerColumn over dataFrames frames, showing the first
// columns, committed and clean.
FreqViewRequestRecord spectrogramOf(int32_t columns, int32_t framesPerColumn, int32_t dataFrames)
{
    FreqViewRequestRecord r;
    r.setDisplayMode(2, 0);
    r.setColumnCount(columns);
    r.setFramesPerColumn(framesPerColumn);
    r.setDataLength(dataFrames);
    r.setColumnRange(FrameRange(0, columns));
    r.commit();
    r.markClean();
    return r;
}

struct OperationCase {
    // Becomes the end of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores.
    std::string name;
    std::function<void(FreqViewRequestTimeLine&)> apply;
    FrameRange requestedColumns;
    int32_t framesPerColumn;
    int level;
};

class FreqViewRequestTimeLineOperations : public ::testing::TestWithParam<OperationCase> { };

} // namespace

TEST(FreqViewRequestTimeLine, ReadsTheRecordsColumnsAndLevel)
{
    FreqViewRequestRecord record = spectrogramOf(100, 10, 100000);
    FreqViewRequestTimeLine input(record);
    // Goes to the record directly, after input was built, so the reads below show that input
    // refers to the record and keeps no copy.
    record.setColumnRange(FrameRange(30, 130));
    EXPECT_EQ(input.columnCount(), 100);
    EXPECT_EQ(input.framesPerColumn(), 10);
    EXPECT_EQ(input.shownColumns(), FrameRange(0, 100));
    EXPECT_EQ(input.requestedColumns(), FrameRange(30, 130));
    EXPECT_EQ(input.updateLevel(), FreqViewRequestRecord::kByRanges);

    // Level 6 lies above the pending 3 and is dropped; a lower one, such as 1 below, replaces it.
    input.requestUpdate(6);
    EXPECT_EQ(record.updateLevel, FreqViewRequestRecord::kByRanges);
    input.requestUpdate(1);
    EXPECT_EQ(input.updateLevel(), 1);

    input.setSelection(FrameRange(5, 50));
    EXPECT_EQ(record.selection, FrameRange(5, 50));
    input.setSecondsPerFrame(1.0 / 44100);
    EXPECT_DOUBLE_EQ(record.secondsPerFrame, 1.0 / 44100);
}

TEST_P(FreqViewRequestTimeLineOperations, MapOntoTheRecord)
{
    FreqViewRequestRecord record = spectrogramOf(100, 10, 100000);
    FreqViewRequestTimeLine input(record);
    GetParam().apply(input);
    EXPECT_EQ(record.requestedColumns, GetParam().requestedColumns);
    EXPECT_EQ(record.framesPerColumn, GetParam().framesPerColumn);
    EXPECT_EQ(record.updateLevel, GetParam().level);
}

// Each case starts from columns 0 to 100 at 10 frames per column. A changed zoom gives level 1,
// moved columns alone give 3, and kClean means that nothing was asked for. Fitting 1000 to 3000
// takes 2000 / 100 = 20 frames per column and starts at 1000 / 20 = 50. Frame 200000 lies past the
// 100000 frames of data, so the view starts at column 10000. In spectrum mode a column is 512
// frames long, and frame 600 lies in column 1.
INSTANTIATE_TEST_SUITE_P(TimeLine, FreqViewRequestTimeLineOperations,
    ::testing::Values(
        // Fitting chooses the zoom: 2000 frames over 100 columns.
        OperationCase { "FitChoosesTheZoom",
            [](FreqViewRequestTimeLine& in) { EXPECT_EQ(in.fitFrameRange(FrameRange(1000, 3000)), 2000); },
            FrameRange(50, 150), 20, 1 },
        OperationCase { "FitOfTheShownFramesChangesNothing",
            [](FreqViewRequestTimeLine& in) { EXPECT_EQ(in.fitFrameRange(FrameRange(0, 1000)), 1000); },
            FrameRange(0, 100), 10, kClean },
        OperationCase { "FrameRangeKeepsTheZoom",
            [](FreqViewRequestTimeLine& in) { in.setFrameRange(FrameRange(2000, 3000)); },
            FrameRange(200, 300), 10, 3 },
        OperationCase { "FrameRangeBeyondTheDataStartsAtItsEnd",
            [](FreqViewRequestTimeLine& in) { in.setFrameRange(FrameRange(200000, 201000)); },
            FrameRange(10000, 10100), 10, 3 },
        // 400 frames around 5000: 4 frames per column from 4800.
        OperationCase { "ZoomShowsTheWidthAroundTheFrame",
            [](FreqViewRequestTimeLine& in) { in.zoomAt(5000, 400); }, FrameRange(1200, 1300), 4, 1 },
        OperationCase { "ZoomWithoutWidthChangesNothing",
            [](FreqViewRequestTimeLine& in) { in.zoomAt(5000, 0); }, FrameRange(0, 100), 10, kClean },
        OperationCase { "LayoutFitsTheFramesExactly",
            [](FreqViewRequestTimeLine& in) { in.recomputeLayout(FrameRange(4000, 6000)); },
            FrameRange(200, 300), 20, 1 },
        OperationCase { "LayoutOfNoFramesChangesNothing",
            [](FreqViewRequestTimeLine& in) { in.recomputeLayout(FrameRange(6000, 6000)); },
            FrameRange(0, 100), 10, kClean },
        OperationCase { "ScrollFrameAsksForTheColumnsInRange",
            [](FreqViewRequestTimeLine& in) { in.setScrollFrame(700); }, FrameRange(0, 100), 10, 3 },
        OperationCase { "SameDisplayModeIsNoChange",
            [](FreqViewRequestTimeLine& in) { EXPECT_FALSE(in.setDisplayMode(2, 0)); },
            FrameRange(0, 100), 10, kClean },
        // The spectrum shows the single column of its window length that holds the cursor.
        OperationCase { "SpectrumModeShowsOneColumn",
            [](FreqViewRequestTimeLine& in) { EXPECT_TRUE(in.setDisplayMode(1, 600)); },
            FrameRange(1, 2), 512, 1 },
        // A synchronised reticule shows a cursor right of the view at the view's right edge.
        OperationCase { "SynchronisedCursorMovesTheView",
            [](FreqViewRequestTimeLine& in) {
                // Frame 1500 is column 150, past the right edge at 100. The view moves until its
                // edge is at 150 and so starts at 50.
                in.setReticuleSyncMode(0);
                in.reticuleCursorMoved(1500);
            },
            FrameRange(50, 150), 10, 3 },
        OperationCase { "FrozenCursorKeepsTheView",
            [](FreqViewRequestTimeLine& in) {
                in.setReticuleSyncMode(1);
                in.reticuleCursorMoved(1500);
            },
            FrameRange(0, 100), 10, kClean }),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return info.param.name; });

TEST(FreqViewRequestTimeLine, ReticuleModeSelectsTheRecordsState)
{
    FreqViewRequestRecord record = spectrogramOf(100, 10, 100000);
    FreqViewRequestTimeLine input(record);
    record.followState = 1;
    input.setReticuleSyncMode(1);
    EXPECT_EQ(record.reticuleSyncState, &ReticuleSyncStates::FreqViewRangeFrozen::instance());
    // Even a cursor move inside the view ends following in the frozen state: followState drops
    // from 1 to 0.
    input.reticuleCursorMoved(50);
    EXPECT_EQ(record.followState, 0);
    input.setReticuleSyncMode(0);
    EXPECT_EQ(record.reticuleSyncState, &ReticuleSyncStates::SynchronizeReticule::instance());
}

TEST(FreqViewRequestTimeLine, LiveFrameMovesWithCentredColumns)
{
    struct Case {
        bool centred;
        int32_t framesPerColumn;
        int32_t scrollFrame;
        int32_t live;
    };
    // Window length 512: half a window right when a column spans a window, else the window's
    // excess over a column back, never below 0.
    const Case cases[] = {
        { false, 10, 700, 700 },
        { true, 1024, 700, 956 },
        { true, 10, 700, 454 },
        { true, 10, 100, 0 },
    };
    // Traced for 10 frames per column: the window's excess is 512 - 10 = 502, and half a window is
    // 256, so 700 - 502 + 256 = 454. From frame 100 the same sum is -146 and is raised to 0. With
    // 1024 there is no excess, and 700 + 256 = 956.
    for (const Case& c : cases) {
        FreqViewRequestRecord record = spectrogramOf(100, c.framesPerColumn, 100000);
        record.setCentred(c.centred);
        FreqViewRequestTimeLine input(record);
        input.setScrollFrame(c.scrollFrame);
        EXPECT_EQ(input.scrollFrame(), c.scrollFrame);
        EXPECT_EQ(input.liveFrame(), c.live) << c.centred << " " << c.framesPerColumn << " " << c.scrollFrame;
    }
}

TEST(FreqViewRequestTimeLine, BlockTableKeepsTheCursorInsideIt)
{
    FreqViewRequestRecord record = spectrogramOf(100, 10, 100000);
    FreqViewRequestTimeLine input(record);
    const DataManager::BlockIndexTable shorter(500);
    const DataManager::BlockIndexTable longer(900);
    input.setScrollFrame(700);
    // The table limits the returned frame but does not overwrite the scroll frame: 700 is cut to
    // 500 here, and the longer table brings 700 back. Without a table there is no upper limit, but
    // a negative frame still gives 0.
    EXPECT_EQ(input.setBlockTable(&shorter), 500);
    EXPECT_EQ(input.blockTable(), &shorter);
    EXPECT_EQ(input.setBlockTable(&longer), 700);
    EXPECT_EQ(input.setBlockTable(nullptr), 700);
    EXPECT_EQ(input.blockTable(), nullptr);
    input.setScrollFrame(-5);
    EXPECT_EQ(input.setBlockTable(nullptr), 0);
}

namespace {

// A window's time line over a real request record 100 columns wide at 10 frames per column.
class TimeLineOverRecord : public ::testing::Test {
protected:
    // Building markers has already asked the record for frames 0 to 10000, which changes the zoom
    // from 10 to 100 frames per column. The commit makes that range the shown one before a test
    // begins.
    TimeLineOverRecord()
    {
        record.commit();
        settle();
    }

    // Clears the update levels of all three views without committing, so ranges that were asked
    // for stay pending in the record. The marker stays unsettled as well until finishRangeChange.
    void settle()
    {
        record.markClean();
        wave.setUpdateLevel(WaveViewInput::kNothingPending);
        markers.rulerInput().setUpdateLevel(WaveViewInput::kNothingPending);
    }

    FreqViewRequestRecord record = spectrogramOf(100, 10, 1000000);
    FreqViewRequestTimeLine freq { record };
    RulerWaveInput wave;
    TimeRulerMarkers markers { freq, wave };
};

} // namespace

TEST_F(TimeLineOverRecord, NewTimeLineShowsTheFirstTenThousandFrames)
{
    EXPECT_EQ(record.framesPerColumn, 100);
    EXPECT_EQ(record.requestedColumns, FrameRange(0, 100));
    EXPECT_EQ(markers.freqViewMarker().requestedRange(), FrameRange(0, 10000));
    EXPECT_EQ(markers.freqViewMarker().markerRange(), FrameRange(0, 10000));
    EXPECT_FALSE(markers.freqViewMarker().isSettled());
}

TEST_F(TimeLineOverRecord, MarkerMovesAndFitsTheFrequencyView)
{
    TimeRulerMarker& marker = markers.freqViewMarker();
    // The range is given backwards and is put in order first. With true the zoom is fitted, 4000 /
    // 100 = 40 frames per column; with false, further down, the view keeps its 40 and only moves.
    EXPECT_EQ(marker.setMarkerRange(FrameRange(6000, 2000), true), 4000);
    EXPECT_EQ(record.framesPerColumn, 40);
    EXPECT_EQ(marker.requestedRange(), FrameRange(2000, 6000));

    record.commit();
    settle();
    marker.setMarkerRange(FrameRange(8000, 12000), false);
    EXPECT_EQ(record.framesPerColumn, 40);
    EXPECT_EQ(marker.requestedRange(), FrameRange(8000, 12000));
    // markerRange still gives the committed frames, while requestedRange is already at the new
    // ones.
    EXPECT_EQ(marker.markerRange(), FrameRange(2000, 6000));
    EXPECT_EQ(record.updateLevel, 3);
    marker.finishRangeChange();
    EXPECT_TRUE(markers.freqViewMarker().isSettled());
}

TEST_F(TimeLineOverRecord, SelectionReachesTheRecordAndItsDraggedEdgeStaysInView)
{
    record.fitFrameRange(FrameRange(1000, 2000));
    record.commit();
    settle();
    markers.setSelection(FrameRange(1500, 2500), 1, 100);
    EXPECT_EQ(record.selection, FrameRange(1500, 2500));
    // The dragged end at 2500 needs 100 frames of margin, so the view of 1000 frames moves until
    // it ends at 2600. The same call again finds the edge inside the requested range and asks for
    // nothing.
    EXPECT_EQ(markers.freqViewMarker().requestedRange(), FrameRange(1600, 2600));
    EXPECT_EQ(record.updateLevel, 3);

    settle();
    markers.setSelection(FrameRange(1500, 2500), 1, 100);
    EXPECT_EQ(record.updateLevel, kClean);
}

TEST_F(TimeLineOverRecord, CursorAndRateReachTheRecord)
{
    markers.setPlaybackCursor(1234, true);
    EXPECT_EQ(record.updateLevel, FreqViewRequestRecord::kPlaybackCursor);

    markers.setSamplingRate(48000);
    EXPECT_DOUBLE_EQ(record.secondsPerFrame, 1.0 / 48000);
    EXPECT_DOUBLE_EQ(markers.secondsPerFrame(), 1.0 / 48000);
    // A rate of zero or less has no usable frame duration, so the last good one stays in both the
    // record and the markers.
    for (double none : { 0.0, -8000.0 }) {
        markers.setSamplingRate(none);
        EXPECT_DOUBLE_EQ(record.secondsPerFrame, 1.0 / 48000);
        EXPECT_DOUBLE_EQ(markers.secondsPerFrame(), 1.0 / 48000);
    }
}

TEST_F(TimeLineOverRecord, SelectionLaysOutTheViewAndFreezesIt)
{
    EXPECT_FALSE(markers.applySelectionToFreqView());
    markers.setSelection(FrameRange(30000, 32000), 0, 0);
    // Setting the selection may already move the view. Committing and settling here leaves the
    // layout below to applySelectionToFreqView alone: 2000 frames over 100 columns give 20 per
    // column.
    record.commit();
    settle();
    EXPECT_TRUE(markers.applySelectionToFreqView());
    EXPECT_EQ(record.framesPerColumn, 20);
    EXPECT_EQ(markers.freqViewMarker().requestedRange(), FrameRange(30000, 32000));
    EXPECT_EQ(record.reticuleSyncState, &ReticuleSyncStates::FreqViewRangeFrozen::instance());
    markers.synchronizeReticule();
    EXPECT_EQ(record.reticuleSyncState, &ReticuleSyncStates::SynchronizeReticule::instance());
}

TEST_F(TimeLineOverRecord, RecordingGrowsTheViewRangeByAScreen)
{
    // 100 columns of 1024 frames asked for [0, 51200): E + one screen beats R and E x 1.2.
    record.setFramesPerColumn(1024);
    record.setColumnRange(FrameRange(0, 50));
    record.commit();
    markers.setViewRange(FrameRange(0, 100000));
    settle();
    markers.setDocumentEnd(100000, true, false, 0);
    EXPECT_EQ(freq.scrollFrame(), 100000);
    // One screen is 100 x 1024 = 102400 frames, so the range ends at 100000 + 102400 = 202400.
    // That is more than the old end of 100000 and the 120000 that a fifth on top would give.
    EXPECT_EQ(markers.viewRange(), FrameRange(0, 202400));
    EXPECT_EQ(markers.cursor(), 100000);
    EXPECT_EQ(record.updateLevel, FreqViewRequestRecord::kByRanges);
}

TEST_F(TimeLineOverRecord, DisplayModeChangeReachesTheRecord)
{
    // The record is already in mode 2, so no view is asked to update. Mode 3 reaches all of them,
    // each with its own level.
    markers.setAnalyzerDisplayMode(2);
    EXPECT_EQ(record.updateLevel, kClean);
    EXPECT_EQ(wave.updateLevel(), WaveViewInput::kNothingPending);
    markers.setAnalyzerDisplayMode(3);
    EXPECT_EQ(record.displayMode, &AnalyzerDisplayMode::forMode(3));
    EXPECT_EQ(wave.updateLevel(), 0);
    EXPECT_EQ(markers.rulerInput().updateLevel(), 2);
}
