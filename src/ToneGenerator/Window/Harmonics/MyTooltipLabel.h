#pragma once

#include <QLabel>

// A floating label in a tool-tip window of its own, placed beside a screen
// point the way a standard tool tip is placed.
//
// Threads: main thread only.
class MyTooltipLabel : public QLabel {
public:
    MyTooltipLabel();

    // Moves the label beside globalPos, kept on the screen that holds it.
    void placeTip(QPoint globalPos, QWidget* widget);
};
