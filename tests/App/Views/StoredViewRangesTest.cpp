// A stored view applied to a laid-out window sets the time line and the spectrogram each at its
// own range: the spectrogram (and its box on the time ruler) keeps its range while the time line
// stays where the view put it, and follows the time line again once that moves.
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/ViewState/FileViewState.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

struct Seconds {
    double start;
    double end;
};

struct Case {
    const char* name;
    Seconds timeLine;
    Seconds spectrogram;
    // Whether each range applies; one that does not leaves the window's range (the time line's)
    // as it was, and a spectrogram range that does not apply follows the time line.
    bool timeLineApplies;
    bool spectrogramApplies;
};

class StoredViewRanges : public SpectrogramProgramFixture {
protected:
    WindowViewSession* session() { return dynamic_cast<WindowViewSession*>(view->frequencySession()); }

    FrameRange frames(Seconds range) const
    {
        const double perFrame = document->session().viewData().timeLine().secondsPerFrame();
        return FrameRange(int32_t(std::lround(range.start / perFrame)), int32_t(std::lround(range.end / perFrame)));
    }

    static void apply(SessionHandle& handle, Seconds timeLine, Seconds spectrogram)
    {
        FileViewState stored;
        stored.capturedAt = 1;
        stored.timelineStartSec = timeLine.start;
        stored.timelineEndSec = timeLine.end;
        stored.spectrogramStartSec = spectrogram.start;
        stored.spectrogramEndSec = spectrogram.end;
        stored.applyToWindow(handle, FileViewState::ApplyTimes);
    }

    // What the spectrogram lays out of a range: its start within a column, its end short by less
    // than a frame per column.
    static testing::AssertionResult showsAbout(const FreqViewRequestRecord& record, FrameRange range)
    {
        const FrameRange shown = record.visibleFrames();
        if (std::abs(shown.start - range.start) <= record.framesPerColumn && shown.end <= range.end + 1
            && shown.end > range.end - record.columnCount - record.framesPerColumn)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the spectrogram shows [" << shown.start << ", " << shown.end
                                           << ") for [" << range.start << ", " << range.end << ")";
    }
};

// On the two-second tone.
const Case cases[] = {
    { "SpectrogramInsideTheTimeLine", { 0.2, 1.4 }, { 0.2, 0.8 }, true, true },
    { "SpectrogramBesideTheTimeLine", { 0.1, 0.6 }, { 1.0, 1.9 }, true, true },
    { "BothPastTheEnd", { 1.5, 3.0 }, { 1.5, 3.0 }, true, true },
    { "BothStartingAtTheEnd", { 2.0, 3.0 }, { 2.0, 3.0 }, false, false },
    { "TimeLineReversed", { 1.4, 0.2 }, { 0.2, 0.8 }, false, true },
    { "BothReversed", { 1.4, 0.2 }, { 0.8, 0.2 }, false, false },
};

TEST_F(StoredViewRanges, EachRangeAppliesAsStored)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    SessionHandle& handle = document->session();
    const int32_t length = s->documentLength();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->setVisibleFrames(FrameRange(0, length / 2));
        const FrameRange before = handle.viewRange();
        apply(handle, c.timeLine, c.spectrogram);

        const FrameRange timeLine = c.timeLineApplies ? frames(c.timeLine) : before;
        EXPECT_EQ(handle.viewRange(), timeLine);
        const FrameRange spectrogram = c.spectrogramApplies ? frames(c.spectrogram) : timeLine;
        EXPECT_TRUE(showsAbout(s->freqViewModelInput(), spectrogram));
        // The box on the time ruler stands where the spectrogram's range is.
        EXPECT_EQ(s->waveSession().freqViewMarkerRange(), spectrogram);
    }
}

TEST_F(StoredViewRanges, TheSpectrogramFollowsTheTimeLineOnceItMoves)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    WindowViewSession* s = session();
    ASSERT_NE(s, nullptr);
    SessionHandle& handle = document->session();
    apply(handle, { 0.2, 1.4 }, { 0.2, 0.8 });
    ASSERT_TRUE(showsAbout(s->freqViewModelInput(), frames({ 0.2, 0.8 })));

    // A view applied again with the spectrogram as shown keeps it (remote control passes the
    // fields it was not given back as they were).
    apply(handle, { 0.2, 1.4 }, { 0.2, 0.8 });
    EXPECT_TRUE(showsAbout(s->freqViewModelInput(), frames({ 0.2, 0.8 })));

    handle.setViewRange(frames({ 0.5, 1.5 }));
    s->updateViews();
    EXPECT_TRUE(showsAbout(s->freqViewModelInput(), frames({ 0.5, 1.5 })));
    EXPECT_EQ(s->waveSession().freqViewMarkerRange(), frames({ 0.5, 1.5 }));
    // Back where the spectrogram's own range was given, the time line is shown as it is.
    handle.setViewRange(frames({ 0.2, 1.4 }));
    s->updateViews();
    EXPECT_TRUE(showsAbout(s->freqViewModelInput(), frames({ 0.2, 1.4 })));

    // A scroll of the spectrogram by the user moves the time line with it.
    apply(handle, { 0.2, 1.4 }, { 0.2, 0.8 });
    s->scrollTime(-10);
    EXPECT_EQ(s->waveSession().freqViewMarkerRange(), handle.viewRange());
    EXPECT_TRUE(showsAbout(s->freqViewModelInput(), handle.viewRange()));
}

} // namespace
