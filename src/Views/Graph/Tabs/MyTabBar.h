#pragma once

#include <QTabBar>

// A document tab bar on which the mouse wheel switches no tab.
// Threads: GUI thread only.
class MyTabBar : public QTabBar {
    Q_OBJECT

public:
    using QTabBar::QTabBar;

protected:
    // Turning the wheel over the tabs does not switch them.
    void wheelEvent(QWheelEvent*) override { }
};
