#pragma once

#include <QWidget>

// Shows an open window again in front of the others: restored if minimised, active and on top.
inline void showRaised(QWidget* window)
{
    window->show();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->activateWindow();
    window->raise();
}
