#pragma once

#include "Guides/Range/FrequencyEdit.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <functional>

// A frequency editor of the toolbar and of the scale settings: the number editor with its Hz unit, as
// the frequency-range controller drives it.
// Threads: main thread only.
class ToolbarFrequencyEditor : public NumericEditWidget, public FrequencyEdit {
    Q_OBJECT

public:
    explicit ToolbarFrequencyEditor(QWidget* parent = nullptr);

    void init(double minimum, double maximum, double value, double step) override;
    void setValue(double value) override;
    double value() const override;
    void setValueChangedCallback(std::function<void(double)> callback) override;

private:
    std::function<void(double)> m_callback;
};
