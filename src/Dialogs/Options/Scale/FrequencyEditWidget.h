#pragma once

#include "Guides/Range/FrequencyEdit.h"
#include "Widgets/Editors/NumericEditWidget.h"

// A number editor in Hz that the frequency-range controller can drive.
//
// Threads: main thread only.
class FrequencyEditWidget : public NumericEditWidget, public FrequencyEdit {
    Q_OBJECT

public:
    explicit FrequencyEditWidget(QWidget* parent = nullptr);

    void init(double minimum, double maximum, double value, double step) override;
    void setValue(double value) override;
    double value() const override;
    void setValueChangedCallback(std::function<void(double)> callback) override;

private:
    std::function<void(double)> m_callback;
};
