// An export profile captured from the program's window records where the hover cursor of each
// document's views stood, and -1 when it stood nowhere.
#include "App/Export/AppShotViewsSource.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/SessionHandle.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

namespace {

class ShotHoverCursor : public ProgramWindowFixture { };

TEST_F(ShotHoverCursor, TheCapturedViewHoldsTheHoverTime)
{
    start();
    const auto wav = temp.file("take.wav");
    ProgramWindowTest::writeTone(wav, 1.0);
    SessionHandle* session = openDocument(wav);
    ASSERT_NE(session, nullptr);
    WindowViewSession* views = factory.existingSession(*session);
    ASSERT_NE(views, nullptr);
    // Takes a new capture on each call, so every check sees the current cursor. A wrong number of
    // panes gives -2.0, which differs from the -1.0 of a cursor that stands nowhere and so can
    // never pass for it.
    const auto capturedHover = [&] {
        Views record;
        record.captureFromPanes(AppShotViewsSource(*window), temp.path().string());
        return record.panes.size() == 1 ? record.panes[0].view.hoverSec : -2.0;
    };

    EXPECT_EQ(capturedHover(), -1.0);
    // The cast drops the fraction, so the expected time is computed back from the frame and not
    // taken as 0.25. With frames of 0.03 s, 0.25 / 0.03 = 8.33 becomes frame 8, at 0.24 s.
    const int32_t frame = int32_t(0.25 / session->frameDuration());
    views->setHoverFrame(frame);
    EXPECT_NEAR(capturedHover(), frame * session->frameDuration(), 1e-9);
    // Frame 0 is a real position at the start and must not be mistaken for no cursor.
    views->setHoverFrame(0);
    EXPECT_EQ(capturedHover(), 0.0);
    views->setHoverFrame(-1);
    EXPECT_EQ(capturedHover(), -1.0);
}

} // namespace
