/*
 * Checks that one switch decides both whether the first menu offers the web link command and
 * whether the command does anything, with a new window for each state.
 */
#include "MainWindowFixture.h"

#include "Profiles/ActionID.h"

#include <QAction>
#include <QMenu>

namespace {

bool fileMenuOffers(MainWindow& window, QAction* action)
{
    return window.menuByIndex(0) && window.menuByIndex(0)->actions().contains(action);
}

TEST_F(MainWindowTest, OpenWebLinkIsOfferedAndRunsOnlyWhileWebLinksAreOn)
{
    for (bool on : { false, true }) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        services.webLinks = on;
        services.webLinkOpens = 0;
        makeWindow();
        start();
        QAction* action = window->getAction(ActionID::ID_FILE_OPEN_VIDEOLINK);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(fileMenuOffers(*window, action), on);
        // Called directly, so the command itself has to refuse when it is switched off.
        window->onFileOpenVideolink();
        EXPECT_EQ(services.webLinkOpens, on ? 1 : 0);
        window.reset();
    }
}

} // namespace
