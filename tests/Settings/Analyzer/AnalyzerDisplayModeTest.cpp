/*
 * Checks the four display modes of the analyzer: no analyzer, spectrum, spectrogram and both
 * together. The modes are shared const objects that work on what they are handed: an
 * AnalyzerModelInput for columns and times, a WindowLayout for the visibility bits of the side
 * views and an AnalyzerHoverRecord for the pointer. FakeModelInput records what a mode asks of the
 * view, and FakeSpectrum answers peak searches with fixed peaks and logs them. Most expectations
 * are small calculations done by hand, in tables of cases or beside the checks.
 */
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Analyzer/AnalyzerHoverRecord.h"
#include "Settings/Analyzer/AnalyzerModelInput.h"
#include "Settings/Analyzer/AnalyzerSpectrumModel.h"
#include "Settings/Analyzer/DisplayNoAnalyzer.h"
#include "Settings/Analyzer/DisplaySpectrogram.h"
#include "Settings/Analyzer/DisplaySpectrogramAndSpectrum.h"
#include "Settings/Analyzer/DisplaySpectrum.h"
#include "Settings/Layout/WindowLayout.h"

#include "Core/Text/UiTextProvider.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

namespace {

// Bound during static initialisation, so forMode must be able to give its objects before main
// starts. The tests also compare these addresses.
const AnalyzerDisplayMode& noAnalyzer = AnalyzerDisplayMode::forMode(0);
const AnalyzerDisplayMode& spectrum = AnalyzerDisplayMode::forMode(1);
const AnalyzerDisplayMode& spectrogram = AnalyzerDisplayMode::forMode(2);
const AnalyzerDisplayMode& both = AnalyzerDisplayMode::forMode(3);

// Records what the display modes ask of the view; the layout steps store their
// arguments the way the frequency view would.
class FakeModelInput : public AnalyzerModelInput {
public:
    void setFramesPerColumn(int frames) override { framesPerColumn = frames; }
    // Tells the caller whether the request differs from the columns now visible. The visible
    // columns themselves are not changed here, so a test sees the request and the old state side
    // by side.
    bool setRequestedColumns(int first, int last) override
    {
        requestedColumns = { first, last };
        return requestedColumns != visibleColumns;
    }
    void setFrameRange(int start, int end) override { frameRange = FrameRange(start, end); }
    void recomputeLayout(const FrameRange& frames) override { layout = frames; }
    void moveToPage(const FrameRange& page) override { movedTo = page; }
    void followRange(int frame) override { followed = frame; }
    void reticuleRangeChanged(double value) override { reticule = value; }

    // These stay empty until a mode makes the matching call, so a test can tell a call with zeros
    // from no call.
    std::optional<FrameRange> frameRange;
    std::optional<FrameRange> layout;
    std::optional<FrameRange> movedTo;
    std::optional<int> followed;
    std::optional<double> reticule;
};

// Numbers outside 0 to 3 give the object of mode 0 instead of failing, and repeated calls give the
// same address. The casts show the family: the combined mode is also a DisplaySpectrogram, while
// the plain spectrogram is not the combined mode.
TEST(AnalyzerDisplayMode, ForModeGivesOneObjectPerMode)
{
    for (int mode : { -1, 4, 100 })
        EXPECT_EQ(&AnalyzerDisplayMode::forMode(mode), &noAnalyzer) << mode;
    EXPECT_NE(dynamic_cast<const AnalyzerDisplayModes::DisplayNoAnalyzer*>(&noAnalyzer), nullptr);
    EXPECT_NE(dynamic_cast<const AnalyzerDisplayModes::DisplaySpectrum*>(&spectrum), nullptr);
    EXPECT_NE(dynamic_cast<const AnalyzerDisplayModes::DisplaySpectrogramAndSpectrum*>(&both), nullptr);
    EXPECT_EQ(
        dynamic_cast<const AnalyzerDisplayModes::DisplaySpectrogramAndSpectrum*>(&spectrogram), nullptr);
    EXPECT_NE(dynamic_cast<const AnalyzerDisplayModes::DisplaySpectrogram*>(&both), nullptr);
    for (int mode : { 0, 1, 2, 3 }) {
        EXPECT_EQ(AnalyzerDisplayMode::forMode(mode).mode(), mode);
        EXPECT_EQ(&AnalyzerDisplayMode::forMode(mode), &AnalyzerDisplayMode::forMode(mode));
    }
}

struct FlagCase {
    int mode;
    // showsSpectrogram, showsAnalyzer, hasSpectrogramColumns, isNoAnalyzer, isTimeBased,
    // showsSingleColumn, usesSpectrogramOrientation, isSpectrumOnly, keepsTimeRange,
    // showsAnalyzerTimeScale, showsSpectrum, showsBothPanes, hasTimeAxis, hasSpectrogramPane
    std::vector<bool> flags;
};

void PrintTo(const FlagCase& c, std::ostream* os)
{
    *os << "mode" << c.mode;
}

class AnalyzerDisplayModeFlagsTest : public ::testing::TestWithParam<FlagCase> { };

TEST_P(AnalyzerDisplayModeFlagsTest, Answers)
{
    const AnalyzerDisplayMode& m = AnalyzerDisplayMode::forMode(GetParam().mode);
    // The answers are compared by position, so this order must stay the one listed at
    // FlagCase::flags. A new flag has to go into both places and into the four rows below.
    const std::vector<bool> actual = { m.showsSpectrogram(), m.showsAnalyzer(), m.hasSpectrogramColumns(),
        m.isNoAnalyzer(), m.isTimeBased(), m.showsSingleColumn(), m.usesSpectrogramOrientation(),
        m.isSpectrumOnly(), m.keepsTimeRange(), m.showsAnalyzerTimeScale(), m.showsSpectrum(),
        m.showsBothPanes(), m.hasTimeAxis(), m.hasSpectrogramPane() };
    EXPECT_EQ(actual, GetParam().flags);
}

// Mode 0 counts as time-based although it shows no analyzer. Modes 2 and 3 differ in two answers
// alone, showsSpectrum and showsBothPanes.
INSTANTIATE_TEST_SUITE_P(Modes, AnalyzerDisplayModeFlagsTest,
    ::testing::Values(FlagCase { 0, { 0, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 0 } },
        FlagCase { 1, { 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0 } },
        FlagCase { 2, { 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1 } },
        FlagCase { 3, { 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1 } }));

// The spectrogram multiplies 40 columns by 16 frames to get 640, while the spectrum counts a
// single column. State 0 is idle for the spectrum but not for the spectrogram.
TEST(AnalyzerDisplayMode, FramesInViewAndIdle)
{
    FakeModelInput input;
    input.columnCount = 40;
    input.framesPerColumn = 16;
    input.interactionState = 0;
    EXPECT_EQ(spectrogram.framesInView(input), 640);
    EXPECT_EQ(spectrum.framesInView(input), 16);
    EXPECT_FALSE(spectrogram.isInteractionIdle(input));
    EXPECT_TRUE(spectrum.isInteractionIdle(input));
    input.interactionState = 2;
    EXPECT_FALSE(spectrum.isInteractionIdle(input));
}

// framesPerColumnIn is the value before the call. It matters when there are no columns, because it
// is then kept, or raised to 1 if it was 0.
struct FitCase {
    int columns;
    int frames;
    int framesPerColumnIn;
    int framesPerColumn;
    int outFrames;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.columns << "_columns_" << c.frames << "_frames";
}

class FitFramesTest : public ::testing::TestWithParam<FitCase> { };

TEST_P(FitFramesTest, TimeModesFitColumns)
{
    const FitCase& c = GetParam();
    FakeModelInput input;
    input.columnCount = c.columns;
    int perColumn = c.framesPerColumnIn;
    // Starts at a value that no case expects, so a call that left it unwritten would fail.
    int out = -1;
    spectrogram.fitFramesPerColumn(input, c.frames, out, perColumn);
    EXPECT_EQ(perColumn, c.framesPerColumn);
    EXPECT_EQ(out, c.outFrames);
}

// The frames given back are the columns times the fitted count, not the frames asked for: 10
// frames over 4 columns give 3 per column, and 4 * 3 = 12.
INSTANTIATE_TEST_SUITE_P(HandWorked, FitFramesTest,
    ::testing::Values(FitCase { 4, 10, 9, 3, 12 }, // 2.5 rounds away from zero
        FitCase { 4, 1, 9, 1, 4 }, // 0.25 rounds to 0, raised to 1
        FitCase { 0, 10, 7, 7, 0 }, // no columns: kept
        FitCase { 0, 10, 0, 1, 0 }, FitCase { 3, 9, 1, 3, 9 }));

// The 10 frames asked for play no part here. The spectrum shows one analysis window, so both
// results come from the model.
TEST(AnalyzerDisplayMode, SpectrumFitTakesModelValues)
{
    FakeModelInput input;
    input.columnCount = 4;
    input.framesPerColumn = 512;
    input.windowFrames = 1024;
    int perColumn = 1;
    int out = 0;
    spectrum.fitFramesPerColumn(input, 10, out, perColumn);
    EXPECT_EQ(perColumn, 512);
    EXPECT_EQ(out, 1024);
}

struct LayoutCase {
    int columns;
    int startFrame;
    int endFrame;
    int zoom;
    AnalyzerModelInput::ColumnRange requested;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.columns << "_columns_" << c.startFrame << "_" << c.endFrame;
}

class LayoutColumnsTest : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(LayoutColumnsTest, ZoomAndFirstColumn)
{
    const LayoutCase& c = GetParam();
    FakeModelInput input;
    input.columnCount = c.columns;
    input.secondsPerFrame = 0.5;
    // Half a second per frame converts without rounding, so the frame numbers in the cases reach
    // the layout exactly.
    input.visibleTimeRange = { c.startFrame * 0.5, c.endFrame * 0.5 };
    both.layoutColumns(input);
    EXPECT_EQ(input.framesPerColumn, c.zoom);
    EXPECT_EQ(input.requestedColumns, c.requested);
}

// The zoom starts as the span over the columns, rounded up. The first column is the start over the
// zoom, less half of the spare columns, and the last is the first plus the column count. In the
// last case, 8 columns for 2 frames leave 6 spare, so 100 - 6 / 2 = 97 and 97 + 8 = 105.
INSTANTIATE_TEST_SUITE_P(HandWorked, LayoutColumnsTest,
    ::testing::Values(
        LayoutCase { 4, 10, 30, 5,
            { 2, 6 } }, // span 20: z 5, no margin
                        // span 20 from 13: 13 mod 5 + 20 > 20, so z 6; 2 - (4 / 6) / 2 truncates to 1
        LayoutCase { 4, 13, 33, 6, { 1, 5 } },
        // span 18: z 5; 2 - (2 / 5) / 2 = 1.8 truncates to 1
        LayoutCase { 4, 10, 28, 5, { 1, 5 } },
        // 0 - (3 / 2) / 2 = -0.75 truncates to 0
        LayoutCase { 4, 0, 5, 2, { 0, 4 } },
        // a span shorter than the columns keeps one frame per column
        LayoutCase { 8, 100, 102, 1, { 97, 105 } }));

// The zoom comes from a division by the column count, so with no columns both calls must leave the
// input as it is.
TEST(AnalyzerDisplayMode, LayoutWithoutColumnsDoesNothing)
{
    FakeModelInput input;
    input.columnCount = 0;
    input.framesPerColumn = 7;
    input.secondsPerFrame = 1.0;
    input.visibleTimeRange = { 0, 100 };
    spectrogram.layoutColumns(input);
    spectrogram.columnsChanged(input);
    EXPECT_EQ(input.framesPerColumn, 7);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 0, 0 }));
}

// The first range ends before it starts and must not be laid out. The second spans 20 frames over
// 4 columns, which gives 5 per column and a first column of 10 / 5 = 2.
TEST(AnalyzerDisplayMode, ColumnsChangedLaysOutOnlyANonEmptyRange)
{
    FakeModelInput input;
    input.columnCount = 4;
    input.secondsPerFrame = 1.0;
    input.visibleTimeRange = { 30, 10 };
    spectrogram.columnsChanged(input);
    EXPECT_EQ(input.framesPerColumn, 1);
    input.visibleTimeRange = { 10, 30 };
    spectrogram.columnsChanged(input);
    EXPECT_EQ(input.framesPerColumn, 5);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 2, 6 }));
}

// The column is one analysis window wide, and the start of the range picks it: 2500 / 1024 is
// about 2.4, so column 2.
TEST(AnalyzerDisplayMode, SpectrumLaysOutOneWindowColumn)
{
    FakeModelInput input;
    input.columnCount = 1;
    input.windowFrames = 1024;
    input.secondsPerFrame = 0.001;
    input.visibleTimeRange = { 2.5, 3.5 }; // frame 2500 lies in column 2
    spectrum.layoutColumns(input);
    EXPECT_EQ(input.framesPerColumn, 1024);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 2, 3 }));

    input.visibleColumns = { 7, 9 };
    // When the columns change, the spectrum stays at the first visible column and narrows the
    // request to one, here 7 to 8.
    spectrum.columnsChanged(input);
    EXPECT_EQ(input.columnsToCompute, 1);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 7, 8 }));
}

// The time mode takes the column count as it stands. The spectrum overwrites it with one column as
// wide as the window of 2048 frames.
TEST(AnalyzerDisplayMode, PrepareColumnCount)
{
    FakeModelInput input;
    input.columnCount = 300;
    input.windowFrames = 2048;
    input.framesPerColumn = 64;
    spectrogram.prepareColumnCount(input);
    EXPECT_EQ(input.columnsToCompute, 300);
    EXPECT_EQ(input.framesPerColumn, 64);
    spectrum.prepareColumnCount(input);
    EXPECT_EQ(input.columnCount, 1);
    EXPECT_EQ(input.columnsToCompute, 1);
    EXPECT_EQ(input.framesPerColumn, 2048);
}

// The spectrum narrows the visible range to one column, so storing that range would lose the one
// to return to when a time mode comes back.
TEST(AnalyzerDisplayMode, RememberTimeRangeOnlyInTimeModes)
{
    FakeModelInput input;
    input.visibleTimeRange = { 1, 2 };
    spectrum.rememberTimeRange(input);
    EXPECT_EQ(input.rememberedTimeRange, (AnalyzerModelInput::TimeRange { 0, 0 }));
    spectrogram.rememberTimeRange(input);
    EXPECT_EQ(input.rememberedTimeRange, (AnalyzerModelInput::TimeRange { 1, 2 }));
}

// The visible and the remembered range do not overlap, so the layout shows which of the two a mode
// started from.
class EnterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        input.columnCount = 100;
        input.framesPerColumn = 1000;
        input.secondsPerFrame = 0.5;
        input.visibleTimeRange = { 10.0, 20.0 }; // frames [20, 40)
        input.rememberedTimeRange = { 50.0, 100.0 }; // frames [100, 200)
        input.reticuleValue = 0.25;
    }

    FakeModelInput input;
};

TEST_F(EnterTest, FromTimeModeKeepsVisibleRange)
{
    // Coming from another time mode, the visible range is still valid and the remembered one is
    // ignored. The cursor is not shown, so the reticule is not touched.
    both.enter(input, spectrogram, false, -1);
    EXPECT_EQ(input.columnsToCompute, 100);
    EXPECT_EQ(input.layout, FrameRange(20, 40));
    EXPECT_FALSE(input.reticule.has_value());
}

// The remembered range is 100 frames long and returns as it was if the spectrum's column touches
// it. Otherwise it keeps its length and moves: the middle of [50000, 51000) is 50500, which gives
// 50450 to 50550.
TEST_F(EnterTest, LeavingSpectrumRestoresRememberedRangeAroundItsColumn)
{
    input.visibleColumns = { 0, 1 }; // shown [0, 1000) contains the remembered range
    spectrogram.enter(input, spectrum, false, -1);
    EXPECT_EQ(input.layout, FrameRange(100, 200));

    // Set again, so that this case does not depend on what the first call left behind.
    input.visibleColumns = { 0, 1 };
    input.framesPerColumn = 150; // shown [0, 150) overlaps it
    spectrogram.enter(input, spectrum, false, -1);
    EXPECT_EQ(input.layout, FrameRange(100, 200));

    input.framesPerColumn = 1000;
    input.visibleColumns = { 50, 51 }; // shown [50000, 51000) lies outside: centre on it
    spectrogram.enter(input, spectrum, false, -1);
    EXPECT_EQ(input.layout, FrameRange(50450, 50550));
}

// With a visible cursor the requested columns become the visible ones at once, and the reticule is
// told its value again.
TEST_F(EnterTest, VisibleCursorTakesRequestedColumns)
{
    input.requestedColumns = { 4, 104 };
    noAnalyzer.enter(input, spectrogram, true, 0);
    EXPECT_EQ(input.visibleColumns, (AnalyzerModelInput::ColumnRange { 4, 104 }));
    EXPECT_EQ(input.reticule, 0.25);
}

TEST_F(EnterTest, SpectrumShowsColumnOfCursorOrRangeStart)
{
    input.windowFrames = 1024;
    // Frame 2500 lies in column 2, which covers frames 2048 to 3072. The visible range is set to
    // exactly that column in seconds, and the remembered range stays for the way back.
    spectrum.enter(input, spectrogram, true, 2500);
    EXPECT_EQ(input.columnsToCompute, 1);
    EXPECT_EQ(input.framesPerColumn, 1024);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 2, 3 }));
    EXPECT_DOUBLE_EQ(input.visibleTimeRange.start, 2048 * 0.5);
    EXPECT_DOUBLE_EQ(input.visibleTimeRange.end, 3072 * 0.5);
    EXPECT_EQ(input.rememberedTimeRange, (AnalyzerModelInput::TimeRange { 50.0, 100.0 }));

    input.visibleTimeRange = { 1100.0, 1200.0 }; // frame 2200 without a visible cursor
    // The cursor is hidden, so frame 9999 must be ignored, as it would lead to column 9. The start
    // of the range decides: 1100 / 0.5 = 2200, which is column 2.
    spectrum.enter(input, spectrogram, false, 9999);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 2, 3 }));
}

// The column is found by dividing by the window frames, so a length of 0 must not be used and
// column 0 is taken.
TEST_F(EnterTest, SpectrumWithoutWindowFramesStaysAtColumnZero)
{
    input.windowFrames = 0;
    spectrum.enter(input, spectrogram, true, 2500);
    EXPECT_EQ(input.requestedColumns, (AnalyzerModelInput::ColumnRange { 0, 1 }));
}

// The view is 10 columns of 10 frames. The follow state starts at 5, which no mode is expected to
// set, so an untouched state can be recognised.
class FollowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        input.framesPerColumn = 10;
        input.visibleColumns = { 0, 10 }; // frames [0, 100)
        input.followState = 5;
    }

    FakeModelInput input;
};

TEST_F(FollowTest, CursorInsideChangesNothing)
{
    spectrogram.followCursorFrame(input, 50);
    // The first frame belongs to the view, so the start is inclusive.
    spectrogram.followCursorFrame(input, 0);
    EXPECT_FALSE(input.movedTo || input.frameRange);
    EXPECT_EQ(input.followState, 5);
}

// The frame is rounded up to a whole column first and then tested. 95 still lies in the view, but
// 100 is its excluded end, so the page of 100 frames that starts there is chosen. The fake does
// not move its visible columns, so the second call starts from [0, 100) again.
TEST_F(FollowTest, CursorOutsideMovesPage)
{
    spectrogram.followCursorFrame(input, 95); // rounds up to 100, the next page
    EXPECT_EQ(input.movedTo, FrameRange(100, 200));
    EXPECT_EQ(input.followState, 0);

    spectrogram.followCursorFrame(input, -15); // rounds up to -10
    EXPECT_EQ(input.movedTo, FrameRange(-100, 0));
}

// A small view does not turn pages. It is placed so that it ends at the rounded cursor, 130 - 100
// = 30, and it sets a different follow state.
TEST_F(FollowTest, SmallViewScrollsToCursor)
{
    input.smallView = true;
    spectrogram.followCursorFrame(input, 123); // rounds up to 130
    EXPECT_EQ(input.frameRange, FrameRange(30, 130));
    EXPECT_EQ(input.followState, 2);
    EXPECT_FALSE(input.movedTo);
}

// The two calls differ by one page. Frame 250 lies in [200, 300), which followFrame shows, while
// followCursorFrame shows the page before it.
TEST_F(FollowTest, SpectrumMovesToPageBefore)
{
    spectrum.followCursorFrame(input, 250);
    EXPECT_EQ(input.movedTo, FrameRange(100, 200));
    spectrum.followFrame(input, 250);
    EXPECT_EQ(input.movedTo, FrameRange(200, 300));
    EXPECT_FALSE(input.followed);
}

TEST_F(FollowTest, TimeModesHandFrameToModel)
{
    spectrogram.followFrame(input, 77);
    EXPECT_EQ(input.followed, 77);
}

// With no frames per column the view has length 0, which is a divisor in both the rounding and the
// page number. The result is an empty range at 0.
TEST_F(FollowTest, EmptyViewDoesNotDivideByZero)
{
    input.framesPerColumn = 0;
    spectrogram.followCursorFrame(input, 50);
    spectrum.followCursorFrame(input, 50);
    EXPECT_EQ(input.movedTo, FrameRange(0, 0));
}

// One second is frame 1000, and 1000 / 300 is about 3.3, so column 3. With 0 frames per column the
// anchor falls back to column 0.
TEST(AnalyzerDisplayMode, UpdateAnchorColumn)
{
    FakeModelInput input;
    input.anchorTime = 1.0f;
    input.secondsPerFrame = 0.001;
    input.framesPerColumn = 300;
    both.updateAnchorColumn(input);
    EXPECT_EQ(input.anchorColumn, 3);
    input.framesPerColumn = 0;
    spectrum.updateAnchorColumn(input);
    EXPECT_EQ(input.anchorColumn, 0);
}

// toggle points to the member function under test, and changedBits holds the visibility bits it
// should flip in the given mode.
struct SideViewCase {
    int mode;
    bool spectrumVertical; // the spectrogram axis stays vertical
    void (AnalyzerDisplayMode::*toggle)(Options::WindowLayout&) const;
    uint32_t changedBits;
};

void PrintTo(const SideViewCase& c, std::ostream* os)
{
    *os << "mode" << c.mode << (c.spectrumVertical ? "_same_axes_bits" : "_crossed_axes_bits")
        << c.changedBits;
}

class SideViewTest : public ::testing::TestWithParam<SideViewCase> { };

// All four bits are set at the start. The exclusive or leaves just the bits that changed, so a
// call that also hit a neighbouring bit fails, and a second toggle must restore the start value.
TEST_P(SideViewTest, ToggleChangesBitsOfMode)
{
    const SideViewCase& c = GetParam();
    const AnalyzerDisplayMode& m = AnalyzerDisplayMode::forMode(c.mode);
    Options::WindowLayout layout;
    layout.spectrogramFrequencyVertical = true;
    layout.spectrumFrequencyVertical = c.spectrumVertical;
    layout.windowVisibility = 0x00600003u; // bits 0, 1, 21 and 22
    (m.*c.toggle)(layout);
    EXPECT_EQ(layout.windowVisibility ^ 0x00600003u, c.changedBits);
    (m.*c.toggle)(layout);
    EXPECT_EQ(layout.windowVisibility, 0x00600003u);
}

using M = AnalyzerDisplayMode;
// Side views have two sets of bits. Mode 1 works on the kSp bits, and mode 2 works on the plain
// ones even through its spectrum functions.
constexpr uint32_t kPiano = 1u << 0, kAmbitus = 1u << 1, kSpPiano = 1u << 21, kSpAmbitus = 1u << 22;

// In mode 3 the spectrum functions depend on the axes. If both frequency axes run the same way,
// the two panes share a side view and the plain bits change. If the axes cross, the spectrum has
// its own and the kSp bits change.
INSTANTIATE_TEST_SUITE_P(Modes, SideViewTest,
    ::testing::Values(SideViewCase { 0, true, &M::togglePiano, kPiano },
        SideViewCase { 0, true, &M::toggleSpectrumAmbitus, kSpAmbitus },
        SideViewCase { 1, true, &M::togglePiano, kSpPiano },
        SideViewCase { 1, true, &M::toggleAmbitus, kSpAmbitus },
        SideViewCase { 1, true, &M::toggleSpectrumPiano, kSpPiano },
        SideViewCase { 2, true, &M::togglePiano, kPiano },
        SideViewCase { 2, false, &M::toggleSpectrumPiano, kPiano },
        SideViewCase { 2, false, &M::toggleSpectrumAmbitus, kAmbitus },
        SideViewCase { 3, true, &M::toggleSpectrumPiano, kPiano },
        SideViewCase { 3, true, &M::toggleSpectrumAmbitus, kAmbitus },
        SideViewCase { 3, false, &M::toggleSpectrumPiano, kSpPiano },
        SideViewCase { 3, false, &M::toggleSpectrumAmbitus, kSpAmbitus },
        SideViewCase { 3, false, &M::togglePiano, kPiano }));

// The queries must follow the same choice of bits as the toggles. One bit of each set is on, so
// reading from the wrong set gives the opposite answer. The combined mode swaps its answers when
// the axes change from parallel to crossed.
TEST(AnalyzerDisplayMode, SideViewQueries)
{
    Options::WindowLayout layout;
    layout.windowVisibility = kSpPiano | kAmbitus;
    EXPECT_TRUE(spectrum.isPianoVisible(layout));
    EXPECT_FALSE(spectrum.isAmbitusVisible(layout));
    EXPECT_FALSE(spectrogram.isPianoVisible(layout));
    EXPECT_FALSE(spectrogram.isSpectrumPianoVisible(layout));
    EXPECT_TRUE(spectrogram.isSpectrumAmbitusVisible(layout));
    EXPECT_TRUE(noAnalyzer.isSpectrumPianoVisible(layout));

    layout.spectrogramFrequencyVertical = true;
    layout.spectrumFrequencyVertical = true;
    EXPECT_FALSE(both.isSpectrumPianoVisible(layout));
    EXPECT_TRUE(both.isSpectrumAmbitusVisible(layout));
    layout.spectrumFrequencyVertical = false;
    EXPECT_TRUE(both.isSpectrumPianoVisible(layout));
    EXPECT_FALSE(both.isSpectrumAmbitusVisible(layout));
}

// A spectrum whose peak search answers each curve with a fixed peak.
class FakeSpectrum : public AnalyzerSpectrumModel {
public:
    struct Peak {
        double frequency;
        double amplitude;
        double position;
    };

    bool hasValidData() const override { return valid; }
    std::size_t curveLength(Curve curve) const override
    {
        return curve == Spectrum ? spectrumLength : smoothedLength;
    }
    bool bufferHasLevels() const override { return levels; }
    // Derived from the length, so setting peakMap to 0 removes the map and its length together.
    bool hasPeakMap() const override { return peakMap > 0; }
    std::size_t peakMapLength() const override { return peakMap; }
    bool findPeak(
        Curve curve, bool interpolate, double& frequency, double& amplitude, double& position) const override
    {
        // Logged before the answer overwrites it: frequency is both the place to search from and
        // the result. Without a peak the three values stay as they were.
        searches.push_back({ curve, interpolate, frequency });
        const std::optional<Peak>& peak = curve == Spectrum ? spectrumPeak : smoothedPeak;
        if (!peak)
            return false;
        frequency = peak->frequency;
        amplitude = peak->amplitude;
        position = peak->position;
        return true;
    }

    struct Search {
        Curve curve;
        bool interpolate;
        double frequency;
    };

    bool valid = true;
    std::size_t spectrumLength = 512;
    std::size_t smoothedLength = 512;
    bool levels = true;
    std::size_t peakMap = 512;
    std::optional<Peak> spectrumPeak;
    std::optional<Peak> smoothedPeak;
    // Mutable because findPeak is const and still has to log.
    mutable std::vector<Search> searches;
};

// The string id becomes part of the text, so a caption shows which string a mode asked for.
class CaptionTexts : public UiTextProvider {
public:
    QString getString(int id) const override { return QStringLiteral("text %1").arg(id); }
    std::string translateContentName(const std::string& text) const override { return text; }
};

class HoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The provider is installed for the whole process and lives in this fixture, so TearDown
        // must remove it before the object ends.
        UiTextProvider::install(&texts);
        record.model = &model;
        record.displayType = &type;
        record.amplitudeOffset = -100.0;
        // An amplitude turns into a pixel as (amplitude - offset) * scale, so -40 becomes 60 * 2 =
        // 120 and -48 becomes 104.
        record.amplitudeScale = 2.0;
        record.pixelOffset = 0.0;
        record.position = 100.0; // the pointer
        record.pixel = 100.0;
        record.frequency = 440.0;
        record.interpolate = true;
    }
    void TearDown() override { UiTextProvider::install(nullptr); }

    CaptionTexts texts;
    FakeSpectrum model;
    Options::AnalyzerDisplayType type;
    AnalyzerHoverRecord record;
};

// Both shown curves are searched, and the peak nearest to the pointer at (100, 100) wins. The
// distances are the roots of 30² + 20² and of 10² + 4², so the smoothed curve is taken. Its values
// replace those of the record, and the old output1 is cleared.
TEST_F(HoverTest, SpectrumTakesNearestShownCurve)
{
    type.displaySpectrum = true;
    type.displaySmoothedCurve = true;
    model.spectrumPeak = FakeSpectrum::Peak { 450.0, -40.0, 130.0 }; // pixel 120, distance 36
    model.smoothedPeak = FakeSpectrum::Peak { 445.0, -48.0, 110.0 }; // pixel 104, distance 10.8
    record.output1 = 9.0;
    spectrum.probeHover(record);

    EXPECT_TRUE(record.active && record.hasValue && record.spectrumHover);
    EXPECT_EQ(record.curveKind, 4);
    EXPECT_EQ(record.frequency, 445.0);
    EXPECT_EQ(record.amplitude, -48.0);
    EXPECT_EQ(record.position, 110.0);
    EXPECT_EQ(record.pixel, 104.0);
    EXPECT_EQ(record.output1, 0.0);
    EXPECT_EQ(record.caption, "text 103");
    ASSERT_EQ(model.searches.size(), 2u);
    EXPECT_EQ(model.searches[1].frequency, 440.0); // both curves searched where the pointer is
    EXPECT_TRUE(model.searches[0].interpolate);
}

TEST_F(HoverTest, SpectrumSkipsCurvesHiddenOrWithoutMatchingPeakMap)
{
    type.displaySpectrum = true;
    type.displaySmoothedCurve = true;
    // A curve is searched only if the peak map has its length. The smoothed peak would be nearer,
    // so the result shows that it was really skipped.
    model.smoothedLength = 256; // the peak map fits only the spectrum
    model.spectrumPeak = FakeSpectrum::Peak { 450.0, -40.0, 130.0 };
    model.smoothedPeak = FakeSpectrum::Peak { 445.0, -48.0, 110.0 };
    spectrum.probeHover(record);
    EXPECT_EQ(record.curveKind, 2);
    EXPECT_EQ(record.caption, "text 101");
    EXPECT_EQ(model.searches.size(), 1u);

    // The copy still carries the caption of the last hit. With both curves hidden nothing is
    // searched, and the old caption must go while the hover stays active.
    AnalyzerHoverRecord other = record;
    other.curveKind = 0;
    type.displaySpectrum = false;
    type.displaySmoothedCurve = false;
    model.searches.clear();
    spectrum.probeHover(other);
    EXPECT_TRUE(model.searches.empty());
    EXPECT_TRUE(other.active);
    EXPECT_TRUE(other.caption.isEmpty());
}

// Without valid data the pointer is still over the spectrum, so the record becomes active, but a
// caption from before must not remain.
TEST_F(HoverTest, SpectrumWithoutValidDataSearchesNothing)
{
    type.displaySpectrum = true;
    model.valid = false;
    record.caption = "old";
    spectrum.probeHover(record);
    EXPECT_TRUE(model.searches.empty());
    EXPECT_TRUE(record.active);
    EXPECT_TRUE(record.caption.isEmpty());
}

TEST_F(HoverTest, SpectrogramReadsPeakAtPointer)
{
    model.spectrumPeak = FakeSpectrum::Peak { 450.0, -40.0, 130.0 };
    spectrogram.probeHover(record);
    EXPECT_TRUE(record.active && record.hasValue);
    EXPECT_FALSE(record.spectrumHover);
    EXPECT_EQ(record.frequency, 450.0);
    EXPECT_EQ(record.pixel, 100.0); // untouched
    EXPECT_TRUE(model.searches.at(0).interpolate);
}

// Three different failures: a buffer without levels clears the value, a missing peak map keeps the
// value but skips the search, and invalid data leaves a new record inactive.
TEST_F(HoverTest, SpectrogramClearsValueOfEmptyBuffer)
{
    model.spectrumPeak = FakeSpectrum::Peak { 450.0, -40.0, 130.0 };
    model.levels = false;
    both.probeHover(record);
    EXPECT_TRUE(record.active);
    EXPECT_FALSE(record.hasValue);
    EXPECT_EQ(record.frequency, 440.0);

    model.levels = true;
    model.peakMap = 0;
    both.probeHover(record);
    EXPECT_TRUE(record.hasValue);
    EXPECT_TRUE(model.searches.empty());

    model.valid = false;
    // A new record is needed here, because the flags of the other one were already set by the
    // calls above.
    AnalyzerHoverRecord fresh;
    fresh.model = &model;
    both.probeHover(fresh);
    EXPECT_FALSE(fresh.active || fresh.hasValue);
}

TEST_F(HoverTest, NoAnalyzerClearsFlags)
{
    record.active = record.hasValue = record.spectrumHover = true;
    noAnalyzer.probeHover(record);
    EXPECT_FALSE(record.active || record.hasValue || record.spectrumHover);
    EXPECT_FALSE(noAnalyzer.refreshHover(record));
}

// A refresh repeats the search on the curve already under the pointer, named by curveKind, and
// does not interpolate although the record asks for it. It answers false if the curve no longer
// fits the peak map, if the kind is 1, or in spectrogram mode.
TEST_F(HoverTest, SpectrumRefreshSearchesSameCurveWithoutInterpolation)
{
    model.smoothedPeak = FakeSpectrum::Peak { 445.0, -48.0, 110.0 };
    record.curveKind = 4;
    EXPECT_TRUE(spectrum.refreshHover(record));
    EXPECT_EQ(record.pixel, 104.0);
    ASSERT_EQ(model.searches.size(), 1u);
    EXPECT_EQ(model.searches[0].curve, AnalyzerSpectrumModel::SmoothedSpectrum);
    EXPECT_FALSE(model.searches[0].interpolate);

    model.smoothedLength = 100;
    EXPECT_FALSE(spectrum.refreshHover(record));
    record.curveKind = 1;
    EXPECT_FALSE(spectrum.refreshHover(record));
    record.curveKind = 2;
    EXPECT_FALSE(spectrogram.refreshHover(record));
}

// Snapping gives the frequency of the peak found near the given one. Where no search is possible,
// the given frequency comes back unchanged: in mode 0, without valid data, without a peak map and
// without a model.
TEST_F(HoverTest, SnapToPeak)
{
    model.spectrumPeak = FakeSpectrum::Peak { 452.5, -40.0, 130.0 };
    EXPECT_EQ(spectrogram.snapToPeak(&model, 0, 440.0), 452.5);
    EXPECT_TRUE(model.searches.at(0).interpolate);
    EXPECT_EQ(noAnalyzer.snapToPeak(&model, 0, 440.0), 440.0);

    model.valid = false; // before any spectrum was computed
    EXPECT_EQ(spectrum.snapToPeak(&model, 0, 440.0), 440.0);
    model.valid = true;
    model.peakMap = 0;
    EXPECT_EQ(spectrum.snapToPeak(&model, 0, 440.0), 440.0);
    EXPECT_EQ(spectrum.snapToPeak(nullptr, 0, 440.0), 440.0);
}

} // namespace
