// The refresh of the command states that waits on the main window's timer, run at once where an
// action is triggered without a key.
#include "MainWindowFixture.h"

#include "Profiles/ActionID.h"

#include <QAction>

using namespace ActionID;

TEST_F(MainWindowTest, SettlingRunsTheWaitingRefreshOfTheCommandStatesAtOnce)
{
    start();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("take.wav").string()), 0, 0));
    settle();
    QAction* crop = window->getAction(ID_EDIT_CROPTOSELECTION);
    ASSERT_NE(crop, nullptr);
    ASSERT_FALSE(crop->isEnabled());

    // A selection set from outside the views, as remote control sets it.
    engine.setSelectionSeconds(0.01, 0.05);
    window->settleActionStates();
    EXPECT_TRUE(crop->isEnabled());

    engine.clearSelection(true);
    window->settleActionStates();
    EXPECT_FALSE(crop->isEnabled());
}
