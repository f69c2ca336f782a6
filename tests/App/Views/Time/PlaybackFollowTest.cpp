// The program window's views follow the playback cursor on each engine step while the document
// plays, until the user fixes the range; placing the cursor lets them follow again.
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Support/SpectrogramProgramFixture.h"

#include <gtest/gtest.h>

namespace {

class PlaybackFollow : public SpectrogramProgramFixture {
protected:
    // One engine step of playback with the cursor at frame.
    void playAt(int32_t frame)
    {
        SessionHandle& handle = document->session();
        handle.setPlaybackCursor(frame, false);
        handle.updateTimeRuler(true);
    }
};

TEST_F(PlaybackFollow, TheViewsGlideWithTheCursorUntilTheRangeIsFixed)
{
    ASSERT_NO_FATAL_FAILURE(openTone());
    auto* session = dynamic_cast<WindowViewSession*>(view->frequencySession());
    ASSERT_NE(session, nullptr);
    SessionHandle& handle = document->session();
    const int32_t length = session->documentLength();
    ASSERT_GT(length, 10000);
    session->setVisibleFrames(FrameRange(0, length / 8));
    const int32_t span = handle.viewRange().length();

    // The cursor runs through the first eighth: the view waits until it reaches the centre.
    for (int32_t f = 0; f < span / 2 - span / 8; f += span / 64)
        playAt(f);
    EXPECT_EQ(handle.viewRange().start, 0);
    for (int32_t f = span / 2 - span / 8; f <= length / 2; f += span / 64)
        playAt(f);
    const FrameRange followed = handle.viewRange();
    EXPECT_EQ(followed.length(), span);
    EXPECT_NEAR(followed.start + span / 2, length / 2, span / 20) << "the cursor stays in the centre";
    EXPECT_EQ(session->followState(), 1);

    // Another document playing does not move this one.
    handle.setPlaybackCursor(length - 100, false);
    handle.updateTimeRuler(false);
    EXPECT_EQ(handle.viewRange(), followed);

    // A range fixed on the time ruler stays while the cursor plays on; a placed cursor ends it.
    session->waveSession().freezeFreqViewRange();
    playAt(length - 100);
    EXPECT_EQ(handle.viewRange(), followed);
    session->setCursorPosition(length / 4, false, false, false);
    playAt(length - 100);
    EXPECT_GT(handle.viewRange().end, length - 100);
    EXPECT_LE(handle.viewRange().end, length) << "the view stops at the end of the document";
    EXPECT_EQ(handle.viewRange().length(), span);
}

}
