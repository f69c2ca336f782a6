/*
 * Checks that the engine's hovered frequency survives the opening of a popup menu and goes back to
 * zero when the menu closes.
 */
#include "Window/MainWindowFixture.h"

#include <QMenu>

namespace {

TEST_F(MainWindowTest, ClosingAMenuClearsTheHoveredFrequency)
{
    start();
    QMenu* menu = window->menuByIndex(0);
    ASSERT_NE(menu, nullptr);
    engine.setHoverFrequency(440.0);
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    settle();
    EXPECT_EQ(engine.getHoverFrequency(), 440.0) << "an open menu keeps it";
    menu->hide();
    settle();
    EXPECT_EQ(engine.getHoverFrequency(), 0.0);
}

} // namespace
