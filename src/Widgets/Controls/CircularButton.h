#pragma once

#include <QToolButton>

// A tool button that shows only its icon, darkened and shifted while pressed.
class CircularButton : public QToolButton {
public:
    explicit CircularButton(QWidget* parent = nullptr);

    // Logical pixels added to the icon's vertical position.
    double iconOffsetY = 0.0;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Halves the value and caps doubled saturation at 100, keeping hue and alpha.
QImage darkenPressedIcon(const QImage& image);
