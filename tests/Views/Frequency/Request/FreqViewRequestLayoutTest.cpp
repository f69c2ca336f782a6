/*
 * Drives the request record through zooming, centring, mode switches, cursor following and growing
 * data, and checks the columns it then asks for. A request shows in requestedColumns and
 * framesPerColumn at once, without a commit, while the visible columns can lag behind it. Columns
 * are whole numbers with the end excluded, so many expected values are a frame divided by
 * framesPerColumn and rounded down. The records come mostly from viewIn, which leaves them clean,
 * so an update level read later stems from the test's own calls.
 */
#include "AudioFiles/Codecs/SoundFile.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/Request/FreqViewRangeFrozen.h"
#include "Views/Frequency/Request/SynchronizeReticule.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kRate = 48000.0;

// A committed, clean view of `columns` columns from column 0 in the given analyzer display mode.
FreqViewRequestRecord viewIn(int mode, int32_t columns, int32_t framesPerColumn, int32_t dataFrames)
{
    FreqViewRequestRecord r;
    r.secondsPerFrame = 1.0 / kRate;
    r.setDisplayMode(mode, -1);
    r.setColumnCount(columns);
    r.setFramesPerColumn(framesPerColumn);
    r.setDataLength(dataFrames);
    r.setColumnRange(FrameRange(0, columns));
    // The commit has to come before markClean, or the setup's own changes would still be pending
    // when a test makes its first request.
    r.commit();
    r.markClean();
    return r;
}

} // namespace

TEST(FreqViewRequestLayout, RequestsGiveTheExpectedRanges)
{
    // Zooming in at frame 5000 halves 10 frames per column to 5, which puts the frame in column
    // 1000 and gives [950, 1050). Zooming out doubles it to 20, so the frame is in column 250 and
    // the range is [200, 300). Both keep the width of 100 columns.
    struct Case {
        const char* name;
        int mode;
        int32_t dataFrames;
        // A function, because one case needs several calls with commits between them.
        std::function<void(FreqViewRequestRecord&)> request;
        // A start below 0 is moved to 0 with the width kept: pivot frame 100 at 20 frames per
        // column is column 5, and 5 - 50 becomes 0. The end, by contrast, may pass the last data
        // column.
        FrameRange columns;
        // Fitting [1234, 5678) gives 4444 / 100 = 44 frames per column and the start column 1234 /
        // 44 = 28. The view then covers frames 1232 to 5632, a little short of the asked end.
        int32_t framesPerColumn;
    };
    // 100 columns of 10 frames over 100000 frames, showing frames [0, 1000).
    const Case cases[] = {
        { "zoom in halves the width around the frame", 2, 100000,
            [](FreqViewRequestRecord& r) { r.zoomIn(5000); }, { 950, 1050 }, 5 },
        { "zoom out doubles it", 2, 100000, [](FreqViewRequestRecord& r) { r.zoomOut(5000); },
            { 200, 300 }, 20 },
        { "centring keeps the zoom", 2, 100000, [](FreqViewRequestRecord& r) { r.centreOn(5000); },
            { 450, 550 }, 10 },
        { "zoom around a pivot fits both halves", 2, 100000,
            [](FreqViewRequestRecord& r) { r.zoomAround(5000, 250); }, { 950, 1050 }, 5 },
        { "zoom around a pivot near the start stops at frame 0", 2, 100000,
            [](FreqViewRequestRecord& r) { r.zoomAround(100, 1000); }, { 0, 100 }, 20 },
        { "centring near the start stops at frame 0", 2, 100000,
            [](FreqViewRequestRecord& r) { r.centreOn(200); }, { 0, 100 }, 10 },
        { "a range may run past the end of the file", 2, 100000,
            [](FreqViewRequestRecord& r) { r.centreOn(99990); }, { 9949, 10049 }, 10 },
        { "a range starting past the end begins at the end column", 2, 100000,
            [](FreqViewRequestRecord& r) { r.setFrameRange(FrameRange(120000, 121000)); },
            { 10000, 10100 }, 10 },
        { "a negative start begins at 0 keeping the width", 2, 100000,
            [](FreqViewRequestRecord& r) { r.setFrameRange(FrameRange(-300, 700)); }, { 0, 100 }, 10 },
        { "zooming in stops at one frame per column", 2, 100000,
            [](FreqViewRequestRecord& r) {
                // Five halvings of 10 would fall below one frame per column, so the zoom has to
                // stop at 1. Frame 5000 is then column 5000, which gives [4950, 5050). The commits
                // let each zoom start from the result of the one before.
                r.zoomIn(5000);
                r.commit();
                r.zoomIn(5000);
                r.commit();
                r.zoomIn(5000);
                r.commit();
                r.zoomIn(5000);
                r.commit();
                r.zoomIn(5000);
            },
            { 4950, 5050 }, 1 },
        { "zooming out stops once the view is wider than the file", 2, 500,
            [](FreqViewRequestRecord& r) { r.zoomOut(250); }, { 0, 100 }, 10 },
        { "a view exactly as wide as the file still zooms out", 2, 1000,
            [](FreqViewRequestRecord& r) { r.zoomOut(500); }, { 0, 100 }, 20 },
        { "fitting snaps the range to whole columns", 2, 100000,
            [](FreqViewRequestRecord& r) { r.fitFrameRange(FrameRange(1234, 5678)); }, { 28, 128 }, 44 },
        { "the spectrum mode shows the one column at the pivot", 1, 100000,
            [](FreqViewRequestRecord& r) { r.zoomIn(5000); }, { 9, 10 }, 512 },
        { "the spectrum mode centres on the column of the frame", 1, 100000,
            [](FreqViewRequestRecord& r) { r.centreOn(20000); }, { 39, 40 }, 512 },
    };
    for (const Case& c : cases) {
        // The spectrum mode has a single column of 512 frames, picked by division: 5000 / 512 = 9
        // and 20000 / 512 = 39. A new record for each case keeps one request from affecting the
        // next.
        FreqViewRequestRecord r = c.mode == 1 ? viewIn(1, 1, 512, c.dataFrames) : viewIn(c.mode, 100, 10, c.dataFrames);
        c.request(r);
        EXPECT_EQ(r.requestedColumns, c.columns) << c.name;
        EXPECT_EQ(r.framesPerColumn, c.framesPerColumn) << c.name;
    }
}

TEST(FreqViewRequestLayout, ZoomChangesAskForAFullRecomputeAndMovesForEnteringColumns)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.centreOn(5000);
    // Centring keeps the 10 frames per column, so just the range moves and the geometry flag stays
    // clear.
    EXPECT_EQ(r.updateLevel, FreqViewRequestRecord::kByRanges);
    EXPECT_FALSE(r.geometryChanged);
    // Without this the level left by the centring could not be told from the one the zoom raises.
    r.markClean();
    r.zoomIn(5000);
    EXPECT_EQ(r.updateLevel, FreqViewRequestRecord::kFullRecompute);
    EXPECT_TRUE(r.geometryChanged);
    // 2000 frames over 100 columns make 20 per column, and 4000 is a multiple of 20, so the start
    // comes back unchanged.
    EXPECT_EQ(r.fitFrameRange(FrameRange(4000, 6000)), 4000);
}

TEST(FreqViewRequestLayout, RequestedTimeRangeIsKeptInOrder)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    // The ends are given the wrong way round; 24000 and 48000 frames at 48 kHz are 0.5 s and 1.0
    // s.
    r.setRequestedTimeRange(FrameRange(48000, 24000));
    EXPECT_DOUBLE_EQ(r.timeRange.start, 0.5);
    EXPECT_DOUBLE_EQ(r.timeRange.end, 1.0);
    EXPECT_EQ(r.requestedTimeRange, r.timeRange);

    // The time-based modes remember every time range; the spectrum mode keeps the one it had.
    r.setTimeRangeFrames(FrameRange(0, 4800));
    EXPECT_DOUBLE_EQ(r.requestedTimeRange.end, 0.1);
    FreqViewRequestRecord spectrum = viewIn(1, 1, 512, 100000);
    spectrum.setRequestedTimeRange(FrameRange(0, 4800));
    // This range is 0.2 s to 0.3 s. The requested one must still end at 4800 / 48000 = 0.1 s, so
    // that a later switch to a time-based mode can return to it.
    spectrum.setTimeRangeFrames(FrameRange(9600, 14400));
    EXPECT_DOUBLE_EQ(spectrum.requestedTimeRange.end, 0.1);
}

TEST(FreqViewRequestLayout, RecomputeLayoutFitsTheColumnsToTheRange)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    // 10000 frames over 100 columns give 100 per column, and the range starts in column 10000 /
    // 100 = 100.
    r.recomputeLayout(FrameRange(10000, 20000));
    EXPECT_EQ(r.framesPerColumn, 100);
    EXPECT_EQ(r.requestedColumns, FrameRange(100, 200));

    // Nothing happens without columns or with an empty range.
    FreqViewRequestRecord empty = viewIn(2, 100, 10, 100000);
    // A range whose end lies before its start counts as empty.
    empty.recomputeLayout(FrameRange(20000, 10000));
    // From here on there are no columns to divide the range among, so neither call below may touch
    // the zoom or the columns that viewIn set.
    empty.setColumnCount(-5);
    empty.recomputeLayout(FrameRange(10000, 20000));
    empty.refitTimeRange();
    EXPECT_EQ(empty.framesPerColumn, 10);
    EXPECT_EQ(empty.requestedColumns, FrameRange(0, 100));
}

TEST(FreqViewRequestLayout, ModeSwitchesGoThroughTheStrategies)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.recomputeLayout(FrameRange(10000, 20000));
    r.commit();
    r.markClean();
    // The playback cursor of the last follow step is in the centre column; a time-based mode
    // entered follows it again.
    r.lastCursorFrame = 15000;
    // Another strategy that lays the columns out the same way; the same one only lays them out again.
    EXPECT_TRUE(r.setDisplayMode(3, 15000));
    // The result tells whether the strategy changed, so repeating the mode gives false.
    EXPECT_FALSE(r.setDisplayMode(3, 15000));
    EXPECT_EQ(r.requestedColumns, FrameRange(100, 200));
    EXPECT_EQ(r.framesPerColumn, 100);
    EXPECT_TRUE(r.setDisplayMode(2, 15000));

    // To the single spectrum at the cursor, and back to the time range seen before.
    r.markClean();
    EXPECT_TRUE(r.setDisplayMode(1, 15000));
    // Compared by address: the record points at the shared strategy object of the mode.
    EXPECT_EQ(r.displayMode, &AnalyzerDisplayMode::forMode(1));
    EXPECT_EQ(r.framesPerColumn, r.windowLength);
    // The cursor's column is 15000 / 512 = 29. The test makes no commit here, so the switch itself
    // has to bring the visible columns up to date.
    EXPECT_EQ(r.visibleColumns, FrameRange(15000 / 512, 15000 / 512 + 1));
    EXPECT_TRUE(r.settingsChanged);
    EXPECT_LE(r.updateLevel, FreqViewRequestRecord::kRedrawParameters);

    EXPECT_TRUE(r.setDisplayMode(2, 15000));
    // The spectrum mode left the requested time range alone, so the way back finds frames 10000 to
    // 20000 again, which are 100 columns of 100 frames.
    EXPECT_EQ(r.framesPerColumn, 100);
    EXPECT_EQ(r.visibleColumns, FrameRange(100, 200));
    EXPECT_EQ(r.requestedColumns, r.visibleColumns);

    // With the range frozen a cursor out of view is not visible: the spectrum takes the column at
    // the start of the time range.
    r.freezeFreqViewRange();
    r.commit();
    EXPECT_TRUE(r.setDisplayMode(1, 90000));
    // Frame 90000 would be column 900, outside [100, 200). The time range starts at frame 10000
    // instead, which is column 19 at 512 frames each.
    EXPECT_EQ(r.visibleColumns, FrameRange(10000 / 512, 10000 / 512 + 1));
}

TEST(FreqViewRequestLayout, ResetColumnRangeUsesTheModesColumnCount)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.setFrameRange(FrameRange(5000, 6000));
    r.resetColumnRange();
    EXPECT_EQ(r.requestedColumns, FrameRange(0, 100));
    FreqViewRequestRecord spectrum = viewIn(1, 1, 512, 100000);
    // 5120 / 512 is column 10, so the reset has something to undo.
    spectrum.setFrameRange(FrameRange(5120, 5632));
    spectrum.resetColumnRange();
    EXPECT_EQ(spectrum.requestedColumns, FrameRange(0, 1));
}

TEST(FreqViewRequestLayout, ShowFrameRangeAndRounding)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.showFrameRange(FrameRange(-200, 800));
    EXPECT_EQ(r.requestedColumns, FrameRange(0, 100));
    // setFrameRange would start the same range at the end column 10000, as the table of requests
    // shows.
    r.showFrameRange(FrameRange(200000, 201000));
    EXPECT_EQ(r.requestedColumns, FrameRange(20000, 20100)) << "shown as asked, not clamped";
    EXPECT_EQ(r.updateLevel, FreqViewRequestRecord::kByRanges);
    EXPECT_EQ(r.roundToColumn(14), 10);
    // Halves round away from zero: 1.5 columns become 2 and -1.5 become -2. The result is in
    // frames, not columns.
    EXPECT_EQ(r.roundToColumn(15), 20);
    EXPECT_EQ(r.roundToColumn(-15), -20);
    EXPECT_EQ(r.visibleFrameCount(), 1000);
    EXPECT_EQ(viewIn(1, 1, 512, 100000).visibleFrameCount(), 512);
}

TEST(FreqViewRequestLayout, ReticuleSyncDecidesWhetherCursorsMoveTheRange)
{
    // 100 columns of 10 frames span 1 window of 512: a small view, shifted to show the cursor.
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.setWindowLength(512, 256);
    EXPECT_EQ(r.reticuleSyncState, &ReticuleSyncStates::SynchronizeReticule::instance());
    // 3000 / 10 is column 300; the range keeps its 100 columns and is shifted until it ends there.
    r.reticuleCursorMoved(3000);
    EXPECT_EQ(r.requestedColumns, FrameRange(200, 300));
    EXPECT_EQ(r.followState, 2);

    r.setReticuleSyncMode(1);
    EXPECT_EQ(r.reticuleSyncState, &ReticuleSyncStates::FreqViewRangeFrozen::instance());
    EXPECT_FALSE(r.reticuleSyncState->follows());
    // Neither a moved cursor nor a changed range may shift the columns while frozen, so the range
    // from before the freeze stays.
    r.reticuleCursorMoved(9000);
    r.reticuleRangeChanged(9000);
    EXPECT_EQ(r.requestedColumns, FrameRange(200, 300));
    EXPECT_EQ(r.followState, 0);
    // The frozen state asks the visible frames, the synchronising one shows every frame.
    EXPECT_FALSE(r.reticuleSyncState->isFrameVisible(r, 9000));
    // Frame 500 lies outside the requested columns [200, 300) and still counts as visible: nothing
    // was committed since, so the visible columns are the first 100.
    EXPECT_TRUE(r.reticuleSyncState->isFrameVisible(r, 500));
    r.synchronizeReticule();
    EXPECT_TRUE(r.reticuleSyncState->isFrameVisible(r, 9000));

    // A growing recording keeps its end in sight only while synchronised.
    FreqViewRequestRecord growing = viewIn(2, 100, 10, 500);
    growing.setWindowLength(512, 256);
    // The result is one more than the argument. 5001 frames need 501 columns of 10, the last one
    // partly filled, and 100 columns ending there start at 401.
    EXPECT_EQ(growing.extendData(5000), 5001);
    EXPECT_EQ(growing.requestedColumns, FrameRange(401, 501));
    FreqViewRequestRecord frozen = viewIn(2, 100, 10, 500);
    frozen.freezeFreqViewRange();
    frozen.extendData(5000);
    EXPECT_EQ(frozen.requestedColumns, FrameRange(0, 100));
}

TEST(FreqViewRequestLayout, PlaybackFollowingSetsTheTimeRange)
{
    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.reticuleRangeChanged(50000);
    // 50000 / 10 is column 5000, with 50 columns on each side. The time range holds the edges of
    // these columns, frames 49500 and 50500, in seconds.
    EXPECT_EQ(r.requestedColumns, FrameRange(4950, 5050));
    EXPECT_EQ(r.followState, 1);
    EXPECT_DOUBLE_EQ(r.timeRange.start, 49500 / kRate);
    EXPECT_DOUBLE_EQ(r.timeRange.end, 50500 / kRate);
}

TEST(FreqViewRequestLayout, PointerCursorAndCursorNotes)
{
    // pointerCursorFrame gives the frame if the pointer placed the cursor, the cursor is shown and
    // it lies in view; otherwise it gives -1. The last three cases each break one condition, and
    // frame 1000 is the first one past the view [0, 1000).
    struct Case {
        const char* name;
        int32_t source;
        bool shown;
        int32_t frame;
        int32_t expected;
    };
    const Case cases[] = {
        { "placed by the pointer in view", FreqViewRequestRecord::kPointerCursor, true, 500, 500 },
        { "placed by the playback cursor", 0, true, 500, -1 },
        { "out of view", FreqViewRequestRecord::kPointerCursor, true, 1000, -1 },
        { "hidden", FreqViewRequestRecord::kPointerCursor, false, 500, -1 },
    };
    for (const Case& c : cases) {
        FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
        r.cursorSource = c.source;
        r.setCursorFrame(c.frame);
        r.setCursorShown(c.shown);
        EXPECT_EQ(r.pointerCursorFrame(), c.expected) << c.name;
    }

    FreqViewRequestRecord r = viewIn(2, 100, 10, 100000);
    r.followState = 1;
    r.noteCursorFrame(504); // rounds to the centre column 50 of an even view
    EXPECT_EQ(r.followState, 1);
    // Column 70 is off centre, so following ends, yet the frame is still remembered.
    r.noteCursorFrame(700);
    EXPECT_EQ(r.followState, 0);
    EXPECT_EQ(r.lastCursorFrame, 700);
}

TEST(FreqViewRequestLayout, LtasColumnsOfAToneFile)
{
    // One second of a 440 Hz tone at 44.1 kHz, written and read back through libsndfile.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("tone.wav").toStdString();
    {
        // The inner scope destroys the writer before the same path is opened for reading.
        SoundFile out;
        // libsndfile needs the rate, channel count and format filled in before it opens a file for
        // writing.
        out.info() = SF_INFO {};
        out.info().samplerate = 44100;
        out.info().channels = 1;
        out.info().format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        ASSERT_TRUE(out.open(path.c_str(), SFM_WRITE));
        std::vector<float> samples(44100);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / 44100.0));
        ASSERT_EQ(out.writef_float(samples.data(), sf_count_t(samples.size())), sf_count_t(samples.size()));
    }
    SoundFile in;
    ASSERT_TRUE(in.open(path.c_str(), SFM_READ));
    const int rate = in.info().samplerate;
    const auto frames = int32_t(in.info().frames);
    ASSERT_EQ(rate, 44100);
    ASSERT_EQ(frames, 44100);

    // Set up by hand, because viewIn would set a zoom and the first step relies on the record's
    // initial 512 frames per column.
    FreqViewRequestRecord r;
    r.secondsPerFrame = 1.0 / rate;
    r.setDisplayMode(2, -1);
    r.setColumnCount(100);
    r.setDataLength(frames);
    EXPECT_EQ(r.ltasColumns, 1) << "nothing asked yet";
    // The steps share one record and build on each other, so their order matters. ltasColumns is
    // the duration in frames over framesPerColumn, rounded down: 8820 / 512 = 17, then 8820 / 441
    // = 20. Zooming in halves 441 to 220.5, rounded up to 221, which leaves 8820 / 221 = 39.
    struct Step {
        const char* name;
        std::function<void(FreqViewRequestRecord&)> change;
        int32_t framesPerColumn;
        int32_t ltasColumns;
    };
    // 0.2 s are 8820 frames.
    const Step steps[] = {
        { "the duration at the starting zoom", [](FreqViewRequestRecord& x) { x.setLtasDuration(0.2f); }, 512,
            8820 / 512 },
        { "the whole file fitted into the view", [&](FreqViewRequestRecord& x) { x.fitFrameRange(FrameRange(0, frames)); },
            441, 20 },
        { "zoomed in", [](FreqViewRequestRecord& x) { x.zoomIn(22050); }, 221, 8820 / 221 },
        { "a longer duration", [](FreqViewRequestRecord& x) { x.setLtasDuration(0.5f); }, 221, 22050 / 221 },
        { "the spectrum mode's window-wide columns", [](FreqViewRequestRecord& x) { x.setDisplayMode(1, 22050); },
            512, 22050 / 512 },
        { "no long-term spectrum", [](FreqViewRequestRecord& x) { x.setLtasDuration(0.0f); }, 512, 0 },
    };
    for (const Step& s : steps) {
        s.change(r);
        r.commit();
        EXPECT_EQ(r.framesPerColumn, s.framesPerColumn) << s.name;
        EXPECT_EQ(r.ltasColumns, s.ltasColumns) << s.name;
    }
}
