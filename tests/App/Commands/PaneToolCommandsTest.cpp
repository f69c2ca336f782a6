// Move Tab to Other Pane, Start Analyzer and Sync LTAS on the program's own window.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using ProgramWindowTest::waitFor;

// Each test calls start() first, which gives it the program's window with one open document, and
// then drives that window through trigger().
class PaneToolCommands : public ProgramWindowFixture {
protected:
    // The actions are updated first because QAction::trigger() does nothing on a disabled action.
    // Events are processed afterwards so that queued work has run before the caller's checks. A
    // failed ASSERT here leaves only this function, not the test that called it.
    void trigger(int id)
    {
        window->updateActions();
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }

    // Gives -1 when no view is active, so a value of 0 or more also proves that a document is
    // open.
    int activeId() const { return window->activeView() ? window->activeView()->session().windowId() : -1; }
    MdiPaneTilingManager& tiling() { return window->documentPanes()->tiling(); }
};

TEST_F(PaneToolCommands, MovingTheTabOfTheOnlyDocumentSplitsItBesideANewOne)
{
    start();
    ASSERT_EQ(engine.getNumSessions(), 1);
    const int first = activeId();
    ASSERT_GE(first, 0);
    trigger(ActionID::ID_WINDOW_MOVETABTOOTHERPANE);
    ASSERT_EQ(engine.getNumSessions(), 2) << "a new document was made";
    EXPECT_EQ(tiling().mode(), 2);
    EXPECT_EQ(activeId(), first);
    // The order of the views is not relied on: the second id is whichever of the two is not the
    // first.
    const int second = window->views()[0]->session().windowId() == first
        ? window->views()[1]->session().windowId()
        : window->views()[0]->session().windowId();
    EXPECT_NE(tiling().paneOfWindow(uint32_t(first)), tiling().paneOfWindow(uint32_t(second)));
}

TEST_F(PaneToolCommands, WhileSplitTheCurrentTabMovesAndTheLastTabOfAPaneEndsTheSplit)
{
    start();
    trigger(ActionID::ID_WINDOW_MOVETABTOOTHERPANE);
    ASSERT_EQ(tiling().mode(), 2);
    // Puts a second window into the active pane, so that moving one away leaves the other behind
    // and the split stays.
    ASSERT_NE(window->newView(true, QString(), nullptr), nullptr);
    const int moved = activeId();
    // The panes are numbered 0 and 1, so 1 - from is the other one: from pane 1 the tab must land
    // in pane 0.
    const int from = tiling().paneOfWindow(uint32_t(moved));
    ASSERT_EQ(tiling().pane(from).windowIds.size(), 2u);

    trigger(ActionID::ID_WINDOW_MOVETABTOOTHERPANE);
    EXPECT_EQ(tiling().paneOfWindow(uint32_t(moved)), 1 - from);
    EXPECT_EQ(tiling().pane(1 - from).windowIds.size(), 2u);
    EXPECT_EQ(tiling().pane(from).windowIds.size(), 1u);
    EXPECT_EQ(activeId(), moved);

    // The pane it came from now holds one window: moving that one ends the split.
    ASSERT_TRUE(engine.findSession(int(tiling().pane(from).windowIds[0])));
    QCoreApplication::processEvents();
    trigger(ActionID::ID_WINDOW_MOVETABTOOTHERPANE);
    EXPECT_EQ(tiling().mode(), 0);
    // One document from the start, one made by the first move and one from newView(): ending the
    // split closes none of them.
    EXPECT_EQ(engine.getNumSessions(), 3);
}

TEST_F(PaneToolCommands, StartAnalyzerMakesADocumentWhenNoneIsOpen)
{
    start();
    // The window starts with a document, so it has to be emptied before the command can show that
    // it makes one.
    ASSERT_TRUE(window->closeSessions(true));
    ASSERT_TRUE(waitFor([this] { return window->activeView() == nullptr; }));
    trigger(ActionID::ID_TOOLS_STARTANALYZER);
    EXPECT_NE(window->activeView(), nullptr);
    EXPECT_TRUE(waitFor([this] { return !engine.isIdle(); }));
    // Ends what the command started before the fixture is torn down.
    engine.stopRecordingAndPlayback(true);
}

TEST_F(PaneToolCommands, SyncLtasTogglesTheOptionAndItsCheckMark)
{
    start();
    Options::KalventGraphOptions& options = engine.getOptions();
    const bool before = options.syncLTASwithSelection;
    trigger(ActionID::ID_MARKER_SYNC_LTAS);
    EXPECT_EQ(options.syncLTASwithSelection, !before);
    // trigger() updates the actions before the command runs, so they are updated once more to set
    // the check mark from the new value.
    window->updateActions();
    QAction* action = window->getAction(ActionID::ID_MARKER_SYNC_LTAS);
    EXPECT_TRUE(action->isCheckable());
    EXPECT_EQ(action->isChecked(), !before);
    // The second run tests the way back and also leaves the option as it was found.
    trigger(ActionID::ID_MARKER_SYNC_LTAS);
    EXPECT_EQ(options.syncLTASwithSelection, before);
}

} // namespace
