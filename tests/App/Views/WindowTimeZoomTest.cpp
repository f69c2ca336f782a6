// The program window's time zoom and centring go through the window's request record, whose
// display mode follows the analyzer's display options.
#include "App/Views/Session/WindowViewSession.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test opens a tone document, changes the visible range, cursor or display options, and reads
// the result back from the document's handle or the session's request record. The range tests
// compare with slack, because the view is laid out in columns of whole frames.
class WindowTimeZoom : public SpectrogramProgramFixture {
protected:
    // The cast gives null when the view's session is of another type, so the tests assert the
    // result before using it.
    WindowViewSession* session()
    {
        return dynamic_cast<WindowViewSession*>(view->frequencySession());
    }
};

TEST_F(WindowTimeZoom, CentringKeepsTheWidthAndPutsTheCursorInTheMiddleOnAColumn)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    SessionHandle& handle = document->session();
    const int32_t length = s->documentLength();
    s->setVisibleFrames(FrameRange(0, length / 4));
    // Read back after the set, so later checks compare with the width the view really took, not
    // with an exact quarter.
    const int32_t span = handle.viewRange().length();

    handle.setPlaybackCursor(length / 2, false);
    s->engine().centerOnReticule();
    const FrameRange centred = handle.viewRange();
    const int32_t perColumn = s->freqViewModelInput().framesPerColumn;
    // One frame more or less per column changes the width by columnCount frames, hence this
    // tolerance.
    EXPECT_NEAR(centred.length(), span, s->freqViewModelInput().columnCount);
    EXPECT_NEAR((centred.start + centred.end) / 2, length / 2, perColumn);
    EXPECT_EQ(centred.start % perColumn, 0) << "the view starts on a column boundary";

    // Near the end the view stays inside the document.
    handle.setPlaybackCursor(length - 10, false);
    // Centred on length - 10, a quarter-length view would run about length / 8 past the end. It
    // has to move back with its width kept, not be cut short.
    s->engine().centerOnReticule();
    EXPECT_LE(handle.viewRange().end, length);
    EXPECT_NEAR(handle.viewRange().length(), span, s->freqViewModelInput().columnCount);
}

TEST_F(WindowTimeZoom, ZoomingOutStopsOnceTheWholeDocumentIsShown)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    SessionHandle& handle = document->session();
    const int32_t length = s->documentLength();
    s->setVisibleFrames(FrameRange(0, length));
    const FrameRange whole = handle.viewRange();

    // The position is off the middle, so a range that shifted instead of staying put would fail
    // the exact comparison.
    s->engine().zoomOut(length / 3);
    EXPECT_EQ(handle.viewRange(), whole);

    // Zooming in halves the width around the given frame: 80000 frames become 40000, from 20000 to
    // 60000.
    s->engine().zoomIn(length / 2);
    const FrameRange zoomed = handle.viewRange();
    EXPECT_NEAR(zoomed.length(), whole.length() / 2, s->freqViewModelInput().columnCount);
    EXPECT_NEAR((zoomed.start + zoomed.end) / 2, length / 2, s->freqViewModelInput().columnCount);
}

TEST_F(WindowTimeZoom, TheRecordTakesTheDisplayModeOfTheAnalyzerOptions)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    Options::AnalyzerDisplayType& display = s->options().analyzerDisplayType();
    // Held by reference, so the checks in the loop see what updateViews() changed.
    const FreqViewRequestRecord& record = s->freqViewModelInput();
    ASSERT_TRUE(display.displaySpectrogram && display.displaySpectrum);
    EXPECT_EQ(record.displayMode, &AnalyzerDisplayMode::forMode(3));

    struct Case {
        bool spectrogram;
        bool spectrum;
        int mode;
    };
    // The spectrogram counts 2 and the spectrum 1, so both give 3. Each case differs from the mode
    // before it, so a record left stale fails.
    for (const Case& c : { Case { true, false, 2 }, Case { false, true, 1 }, Case { true, true, 3 } }) {
        display.displaySpectrogram = c.spectrogram;
        display.displaySpectrum = c.spectrum;
        s->updateViews();
        EXPECT_EQ(record.displayMode, &AnalyzerDisplayMode::forMode(c.mode)) << c.mode;
    }
}

TEST_F(WindowTimeZoom, AFrozenRangeIsTheRecordsStateUntilTheCursorIsPlaced)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->rangeFrozen());
    s->freezeRange();
    EXPECT_TRUE(s->rangeFrozen());
    // While the range is frozen the record's reticule sync stops following; placing the cursor
    // ends the freeze.
    EXPECT_FALSE(s->freqViewModelInput().reticuleSyncState->follows());
    s->setCursorPosition(100, false, false, false);
    EXPECT_FALSE(s->rangeFrozen());

    s->setCursorSource(FreqViewRequestRecord::kPointerCursor);
    EXPECT_EQ(s->freqViewModelInput().cursorSource, FreqViewRequestRecord::kPointerCursor);
}

}
