// Status tips reach the program window's status bar, first line only, while it is shown.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <gtest/gtest.h>

namespace {

class StatusTips : public ProgramWindowFixture { };

TEST_F(StatusTips, TheFirstLineShowsWhileTheStatusBarIsOn)
{
    start();
    Options::WindowLayout& layout = engine.getOptions().windowLayout;
    // A precondition: the first half of the test needs the bit set without setting it itself.
    ASSERT_TRUE(layout.windowVisibility & Options::WindowLayout::StatusBarBit) << "on by default";
    window->createStatusBar();
    QStatusTipEvent tip(QStringLiteral("Open an existing audio file.\nIt opens in a new tab."));
    // sendEvent() delivers at once, so the message can be read on the next line. Its result tells
    // that the window handled the tip.
    EXPECT_TRUE(QCoreApplication::sendEvent(window.get(), &tip));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Open an existing audio file."));

    // Cleared first, so that an empty message later proves the second tip was not shown.
    window->statusBar()->clearMessage();
    // Only the option bit changes. The status bar object stays, so its message can still be read.
    layout.windowVisibility &= ~uint32_t(Options::WindowLayout::StatusBarBit);
    QStatusTipEvent hidden(QStringLiteral("Save the current recording."));
    EXPECT_TRUE(QCoreApplication::sendEvent(window.get(), &hidden)) << "consumed also without a status bar";
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    layout.windowVisibility |= Options::WindowLayout::StatusBarBit;
}

} // namespace
