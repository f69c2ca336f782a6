/*
 * Checks how a FreqViewRequestRecord collects what a frequency view is asked to show. Setters
 * lower updateLevel when something has to be redone, commit turns the requested columns into
 * visibleColumns, and markClean sets the level back to kNothingPending. Tests that need data start
 * from viewOf, which ends clean, so a level read later comes from the test's own calls. The
 * playback tests commit after each cursor step, as otherwise visibleColumns would stay behind.
 */
#include "Views/Frequency/Request/FreqViewRequestRecord.h"

#include <gtest/gtest.h>

namespace {

FreqViewRequestRecord viewOf(int32_t columns, int32_t framesPerColumn, int32_t dataFrames)
{
    FreqViewRequestRecord r;
    r.setColumnCount(columns);
    r.setFramesPerColumn(framesPerColumn);
    r.setDataLength(dataFrames);
    r.setColumnRange(FrameRange(0, columns));
    r.commit();
    r.markClean();
    return r;
}

} // namespace

// Of two pending requests the lower level wins, here 3 over 6, and a geometryChanged set in the
// older one survives. The column count comes from the newer record, while pitchWindowLength stays
// 99 although the newer one holds 7.
TEST(FreqViewRequestRecord, MergeKeepsLowestLevelAndPendingFlags)
{
    FreqViewRequestRecord pending;
    pending.markClean();
    pending.requestUpdate(3);
    pending.geometryChanged = true;
    pending.frameToPixel.setRanges(0, 100, 0, 10);
    pending.pitchWindowLength = 99;
    FreqViewRequestRecord newer;
    newer.markClean();
    newer.requestUpdate(6);
    newer.columnCount = 321;
    newer.pitchWindowLength = 7;
    pending.merge(newer);
    EXPECT_EQ(pending.updateLevel, 3);
    EXPECT_TRUE(pending.geometryChanged);
    EXPECT_FALSE(pending.settingsChanged);
    EXPECT_EQ(pending.columnCount, 321);
    EXPECT_EQ(pending.pitchWindowLength, 99);
    EXPECT_DOUBLE_EQ(pending.frameToPixel.extent, 100.0);
    pending.merge(pending);
    EXPECT_EQ(pending.columnCount, 321);
}

TEST(FreqViewRequestRecord, GeometryOperationsLowerTheLevel)
{
    FreqViewRequestRecord r;
    r.markClean();
    r.setColumnCount(-5);
    EXPECT_EQ(r.columnCount, 0);
    EXPECT_EQ(r.updateLevel, FreqViewRequestRecord::kNothingPending);
    r.setColumnCount(400);
    EXPECT_EQ(r.updateLevel, 2);
    EXPECT_TRUE(r.geometryChanged);
    r.markClean();
    r.setWindowLength(4096, 1024);
    EXPECT_EQ(r.windowLength, 2048);
    EXPECT_EQ(r.updateLevel, 1);
    r.markClean();
    r.setColorMapRange(0.0, 90.0);
    EXPECT_EQ(r.updateLevel, 2);
}

TEST(FreqViewRequestRecord, ScrollModeDependsOnWindowsSpanned)
{
    FreqViewRequestRecord r;
    r.setColumnCount(500);
    r.setWindowLength(2048, 1024);
    // The view spans 500 x 64 = 32000 frames, or 15.6 windows of 2048, cut to 15; at 32 frames per
    // column it spans 7.8, cut to 7.
    r.setScrollType(1);
    r.setFramesPerColumn(64); // 15 windows: the option decides
    EXPECT_FALSE(r.continuousScroll);
    r.setFramesPerColumn(32); // 7 windows: always glides
    EXPECT_TRUE(r.continuousScroll);
}

// 5000 frames at 10 per column make 500 data columns. A range keeps its width and only slides: a
// start of -20 moves to 0 and 600 moves back to 500, so a view may begin right at the data's end.
TEST(FreqViewRequestRecord, ColumnRangeClampsToTheData)
{
    FreqViewRequestRecord r = viewOf(100, 10, 5000);
    struct Case {
        FrameRange asked, expected;
    };
    for (const Case& c : { Case { { -20, 80 }, { 0, 100 } }, Case { { 600, 700 }, { 500, 600 } },
             Case { { 30, 130 }, { 30, 130 } } }) {
        EXPECT_EQ(r.clampColumnRange(c.asked), c.expected);
    }
    EXPECT_TRUE(r.setColumnRange(FrameRange(30, 130)));
    EXPECT_EQ(r.updateLevel, 3);
    // Columns 0 to 100 are still the visible ones, as the request above was not committed, so
    // asking for them reports no change.
    EXPECT_FALSE(r.setColumnRange(FrameRange(0, 100)));
}

// A tenth of 4 columns is 0.4, yet the view moves by a whole column; 2.5 tenths of 100 columns are
// 25. visibleColumns moves here without a commit, unlike after setColumnRange.
TEST(FreqViewRequestRecord, ScrollByTenths)
{
    FreqViewRequestRecord narrow = viewOf(4, 10, 5000);
    narrow.scrollByTenths(1);
    EXPECT_EQ(narrow.visibleColumns, FrameRange(1, 5));
    FreqViewRequestRecord wide = viewOf(100, 10, 5000);
    wide.scrollByTenths(2.5);
    EXPECT_EQ(wide.visibleColumns, FrameRange(25, 125));
    EXPECT_EQ(wide.updateLevel, 3);
}

TEST(FreqViewRequestRecord, CursorColumnsAndFrames)
{
    FreqViewRequestRecord r = viewOf(100, 10, 5000);
    r.setColumnRange(FrameRange(50, 150));
    r.commit();
    // The view shows frames 500 to 1500. A frame left of it gives -1 and one right of it the
    // column count, 100, while 520 is data column 52, or 2 in the view. Column 1000 would be frame
    // 10500 and is cut to the data's end.
    EXPECT_EQ(r.columnAtFrame(400), -1);
    EXPECT_EQ(r.columnAtFrame(3000), 100);
    EXPECT_EQ(r.columnAtFrame(520), 2);
    EXPECT_EQ(r.frameAtColumn(2), 520);
    EXPECT_EQ(r.frameAtColumn(1000), 5000);
    r.markClean();
    r.setCursorFrame(600);
    EXPECT_EQ(r.cursorColumn, 10);
    EXPECT_EQ(r.updateLevel, 6);
    r.markClean();
    r.setCursorShown(true);
    EXPECT_EQ(r.updateLevel, FreqViewRequestRecord::kNothingPending);
    r.setCursorShown(false);
    EXPECT_EQ(r.cursorColumn, -1);
    EXPECT_EQ(r.cursorFrame, -1);
    EXPECT_EQ(r.updateLevel, 6);
    EXPECT_TRUE(r.isColumnInData(99));
    EXPECT_FALSE(r.isColumnInData(100));
}

TEST(FreqViewRequestRecord, GrowingRecordingFillsPendingColumnsOnly)
{
    FreqViewRequestRecord r = viewOf(100, 10, 500);
    EXPECT_EQ(r.extendData(800), 801);
    EXPECT_EQ(r.dataFrames, 500);
    EXPECT_EQ(r.dataColumns, FrameRange(0, 50));
    EXPECT_EQ(r.pendingDataColumns, FrameRange(0, 80));
    EXPECT_TRUE(r.growingSource);
    EXPECT_EQ(r.updateLevel, 3);
    r.commit();
    EXPECT_FALSE(r.growingSource);
}

TEST(FreqViewRequestRecord, CentredDataEndAndPages)
{
    FreqViewRequestRecord r = viewOf(100, 256, 10000);
    r.setWindowLength(1024, 512);
    r.setCentred(true);
    // With columns shorter than the window the end is 9744: data end plus column minus window plus
    // half a window. A column of 2048 spans the window, so only the half window is added.
    EXPECT_EQ(r.scrollEndFrame(), 10000 + 256 - 1024 + 512);
    r.setFramesPerColumn(2048);
    EXPECT_EQ(r.scrollEndFrame(), 10000 + 512);

    FreqViewRequestRecord p = viewOf(10, 100, 100000);
    FrameRange page, next;
    p.pageAt(2500, page, next);
    EXPECT_EQ(page, FrameRange(2000, 3000));
    EXPECT_EQ(next, FrameRange(3000, 4000));
    EXPECT_EQ(p.nextPageFrames(), FrameRange(1000, 2000));
}

namespace {

// Steps a gliding view along a cursor from `from` to `to` frames, committing after each step as
// the window session does.
void playFromTo(FreqViewRequestRecord& r, int32_t from, int32_t to, int32_t step)
{
    for (int32_t f = from; f <= to; f += step) {
        r.followPlaybackCursor(f);
        r.commit();
    }
}

} // namespace

TEST(FreqViewRequestRecord, PlaybackCursorIsFollowedOnceItReachesTheCentre)
{
    FreqViewRequestRecord r = viewOf(100, 10, 100000);
    // The centre is column 50, or frame 500, and this run stops one column short of it. At frame
    // 3000 the cursor is in column 300, so the view starts at 250.
    playFromTo(r, 0, 490, 10);
    EXPECT_EQ(r.visibleColumns, FrameRange(0, 100)) << "the view waits for the cursor to reach its centre";
    EXPECT_EQ(r.followState, 0);
    playFromTo(r, 500, 3000, 10);
    EXPECT_EQ(r.visibleColumns, FrameRange(250, 350));
    EXPECT_EQ(r.followState, 1);

    // Near the end of the data the view stops at the end and the cursor runs on to it.
    playFromTo(r, 3000, 99990, 10);
    EXPECT_EQ(r.visibleColumns, FrameRange(9900, 10000));
    EXPECT_EQ(r.followState, 0);
}

TEST(FreqViewRequestRecord, CursorAheadOfTheCentreIsCaughtUpWith)
{
    FreqViewRequestRecord r = viewOf(100, 10, 100000);
    // A cursor already right of the centre: the view accelerates towards it, faster than it runs.
    r.lastCursorFrame = 700;
    r.followPlaybackCursor(710);
    // The cursor went from column 70 to 71, so a start beyond 1 means that the view gains on it.
    // At frame 1500 it has caught up: 150 - 50 = 100.
    EXPECT_GT(r.requestedColumns.start, 1);
    EXPECT_EQ(r.requestedColumns.length(), 100);
    r.commit();
    playFromTo(r, 720, 1500, 10);
    EXPECT_EQ(r.visibleColumns, FrameRange(100, 200));
    EXPECT_EQ(r.followState, 1);

    // A cursor that jumps out of the view is centred at once.
    r.followPlaybackCursor(50000);
    EXPECT_EQ(r.requestedColumns, FrameRange(4950, 5050));
}

TEST(FreqViewRequestRecord, PagingAndSelectionsBoundTheFollowingView)
{
    struct Case {
        const char* name;
        int32_t scrollType;
        FrameRange selection;
        int32_t cursor;
        FrameRange start;
        FrameRange expected;
    };
    // 100 columns of 100 frames span 19 windows of 512, so the scroll type decides; 100 columns of
    // 10 frames span 1 window and always glide.
    const Case cases[] = {
        { "paging keeps a page while the cursor is on it", 1, {}, 9990, { 0, 100 }, { 0, 100 } },
        { "paging turns to the page of the cursor", 1, {}, 10500, { 0, 100 }, { 100, 200 } },
        { "a selection inside the view keeps it", 0, { 2000, 4000 }, 6000, { 0, 100 }, { 0, 100 } },
        { "a selection inside the view pages past it", 0, { 2000, 4000 }, 25000, { 0, 100 }, { 200, 300 } },
        { "a looped selection ends the view", 0, { 200000, 600000 }, 599000, { 5880, 5980 }, { 5900, 6000 } },
    };
    // A page holds 100 x 100 = 10000 frames, so 9990 is on the first and 10500 on the second.
    // Centring frame 599000, column 5990, would show 5940 to 6040; the selection's end at column
    // 6000 holds the view at 5900 to 6000.
    for (const Case& c : cases) {
        FreqViewRequestRecord r = viewOf(100, 100, 1000000);
        r.setWindowLength(512, 256);
        r.setScrollType(c.scrollType);
        r.selection = c.selection;
        r.setColumnRange(c.start);
        r.commit();
        r.markClean();
        r.lastCursorFrame = c.cursor - 100;
        r.followPlaybackCursor(c.cursor);
        EXPECT_EQ(r.requestedColumns, c.expected) << c.name;
        EXPECT_EQ(r.updateLevel == FreqViewRequestRecord::kByRanges, c.start != c.expected) << c.name;
    }
}
