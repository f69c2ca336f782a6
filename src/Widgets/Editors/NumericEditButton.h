#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Widgets/Editors/NumericUnit.h"

#include <QToolButton>

#include <cstdint>

class NumericEditSlider;
class QDoubleSpinBox;

// The narrow arrow button of a numeric editor. While the mouse button is held
// on it, a horizontal slider pops up under the pointer and its movements are
// reported in step units (value ÷ step): linearly, one position per step, or
// logarithmically over positions 1-100 with two significant digits.
//
// Threads: main thread only. The slider is owned (a child window).
class NumericEditButton : public QToolButton {
    Q_OBJECT

public:
    explicit NumericEditButton(QWidget* parent = nullptr);
    ~NumericEditButton() override;

    void setSpinBox(QDoubleSpinBox* spinBox) { m_spinBox = spinBox; }
    void setScale(NumericScale scale) { m_scale = scale; }
    // The slider's range for values from minimum to maximum step units.
    void setSliderRange(double minimumSteps, double maximumSteps);
    // Moves the slider to a value in step units without reporting it.
    void setSliderFromValue(double stepUnits);

    NumericEditSlider* slider() const { return m_slider; }

signals:
    void valueChanged(double stepUnits);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onSliderValueChanged(int position);
    void showPopupSlider();
    void updateHover(const QPointF& position);

    QDoubleSpinBox* m_spinBox = nullptr;
    NumericEditSlider* m_slider = nullptr;
    NumericScale m_scale = NumericScale::Linear;
    LinLogConverter m_converter { 0.01 };
    bool m_hovered = false;
    bool m_armed = false;
    bool m_firstMovePending = false;
    int32_t m_openCursorX = 0;
    int32_t m_sliderPosition = 0;
};

// The look of a narrow arrow button while it is neither pressed nor hovered:
// the style's down arrow alone.
void paintArrowOnly(QToolButton* button);
// Whether the button's rectangle holds the point (rounded to whole pixels).
bool arrowButtonContains(const QToolButton* button, const QPointF& position);
