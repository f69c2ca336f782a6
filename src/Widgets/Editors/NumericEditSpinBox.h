#pragma once

#include "Widgets/Editors/LenientDoubleSpinBox.h"
#include "Widgets/Editors/NumericUnit.h"

class NumericEditButton;
class QKeyEvent;

// The spin box of a numeric editor: shows the value with its unit, commits
// typed text only on Return or loss of focus, keeps the cursor out of the
// suffix, and stays in step with its partner arrow button's pop-up slider.
//
// Threads: main thread only. The partner button is not owned (a sibling).
class NumericEditSpinBox : public LenientDoubleSpinBox {
    Q_OBJECT

public:
    explicit NumericEditSpinBox(QWidget* parent = nullptr);

    // Configures this box and its partner button together; emits nothing.
    void configure(NumericEditButton* button, NumericUnit unit, int decimals, NumericScale scale, double minimum,
        double maximum, double value, double step);
    // Clears the prefix, then sets prefix and suffix of the unit; a unit
    // outside the table leaves the suffix as it was.
    void setUnit(NumericUnit unit);
    void setToolTipWithButton(const QString& text);
    void setVisible(bool visible) override;

    NumericEditButton* button() const { return m_button; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateSliderFromValue(double value);
    void setValueFromSlider(double stepUnits);
    void keepCursorBeforeSuffix();
    // Space and Return; true when the event was dealt with.
    bool handleShortcutOverride(QKeyEvent* event);
    // Asked when the key comes, not when configured: a page of fields is often made and
    // configured before it is put into its dialog.
    bool isInDialog() const;

    NumericEditButton* m_button = nullptr;
};
