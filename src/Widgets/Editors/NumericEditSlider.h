#pragma once

#include <QSlider>

// The pop-up slider of a numeric editor: a small frameless window, 200
// pixels wide, that never takes the keyboard focus.
//
// Threads: main thread only.
class NumericEditSlider : public QSlider {
    Q_OBJECT

public:
    explicit NumericEditSlider(QWidget* parent);
};
