#pragma once

// The hidden slider that StyledSliderItem paints through the widget style. Its
// own type lets the style recognise the sliders it draws for QML. The event
// handlers and the style option are opened to the item, which forwards its
// mouse input here. Main thread only.

#include <QSlider>

class StyledSliderTemplate : public QSlider {
    Q_OBJECT

public:
    StyledSliderTemplate();

    using QSlider::initStyleOption;
    using QSlider::mouseMoveEvent;
    using QSlider::mousePressEvent;
    using QSlider::mouseReleaseEvent;
};
