// Status tips of actions and widgets in the window's status bar.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QStatusBar>

void MainWindow::showStatusTip(const QString& tip)
{
    AppEngine* e = engine();
    const bool shown = e
        && (e->getOptions().windowLayout.windowVisibility & Options::WindowLayout::StatusBarBit)
        && m_statusBarBuilt;
    // Only the first line: the rest of a long tip belongs to the tool tip.
    if (shown)
        statusBar()->showMessage(tip.section(QLatin1Char('\n'), 0, 0));
}
