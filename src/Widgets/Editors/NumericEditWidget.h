#pragma once

#include "Widgets/Editors/NumericUnit.h"

#include <QWidget>

class NumericEditButton;
class NumericEditSpinBox;
class QHBoxLayout;

// The editor of one number with its unit: a spin box and, beside it, an arrow
// button whose pop-up slider drags the value (linear or logarithmic).
//
// Threads: main thread only. Spin box and button are owned children.
class NumericEditWidget : public QWidget {
    Q_OBJECT

public:
    explicit NumericEditWidget(QWidget* parent = nullptr);

    // Configures spin box and slider together; emits nothing.
    void init(NumericUnit unit, int decimals, NumericScale scale, double minimum, double maximum, double value,
        double step);
    void initInteger(int minimum, int maximum, int value, NumericUnit unit);
    // Sets the value and the slider without emitting valueChanged.
    void setValue(double value);

    NumericEditSpinBox* spinBox() const { return m_spinBox; }
    NumericEditButton* button() const { return m_button; }

signals:
    // Committed typing, a step by keys or wheel, or each slider movement.
    void valueChanged(double value);

private:
    QHBoxLayout* m_layout;
    NumericEditSpinBox* m_spinBox;
    NumericEditButton* m_button;
};
