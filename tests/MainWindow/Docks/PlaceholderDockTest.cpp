/*
 * Checks the optional placeholder dock of the main window and the status bar spacer tied to it.
 * The window makes the dock only if a setting asks for it, so the setting is written before the
 * window is built. The last test drives the widget alone, without a main window.
 */
#include "Window/MainWindowFixture.h"

#include "MainWindow/Docks/PlaceholderWidget.h"

#include <QSettings>
#include <QStatusBar>
#include <QTest>

namespace {

TEST_F(MainWindowTest, ThePlaceholderDockExistsOnlyWhenTheSettingAsksForIt)
{
    makeWindow();
    EXPECT_EQ(window->placeholderDock(), nullptr);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("PlaceholderWidget")), nullptr);
    // The first window goes before the setting is written, so that start builds a new one that
    // reads it.
    window.reset();

    QSettings().setValue(QStringLiteral("PlaceholderWidget"), true);
    start();
    PlaceholderWidget* dock = window->placeholderDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("PlaceholderWidget"));
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
}

TEST_F(MainWindowTest, TheStatusBarSpacerFollowsThePlaceholderDocksWidth)
{
    QSettings().setValue(QStringLiteral("PlaceholderWidget"), true);
    start();
    PlaceholderWidget* dock = window->placeholderDock();
    ASSERT_NE(dock, nullptr);
    auto* spacer = window->statusBar()->findChild<QWidget*>(QStringLiteral("PlaceholderSpacer"));
    ASSERT_NE(spacer, nullptr);
    EXPECT_EQ(dock->sizedWidget(), spacer);
    for (int width : { 180, 260 }) {
        window->resizeDocks({ dock }, { width }, Qt::Horizontal);
        settle();
        // Equal minimum and maximum widths pin the spacer to the dock's width.
        EXPECT_EQ(spacer->minimumWidth(), dock->width());
        EXPECT_EQ(spacer->maximumWidth(), dock->width());
    }
}

TEST(PlaceholderWidget, AResizeAfterItsWidgetIsGoneDoesNothing)
{
    PlaceholderWidget dock;
    auto* sized = new QWidget;
    dock.setSizedWidget(sized);
    dock.resize(120, 50);
    dock.show();
    QTest::qWait(20);
    EXPECT_EQ(sized->maximumWidth(), dock.width());
    delete sized;
    EXPECT_EQ(dock.sizedWidget(), nullptr);
    // No expectation follows: the test passes if handling this resize does not touch the deleted
    // widget.
    dock.resize(200, 50);
    QTest::qWait(20);
}

} // namespace
