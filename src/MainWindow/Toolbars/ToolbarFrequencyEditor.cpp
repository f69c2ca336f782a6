/*
 * Adapts the number editor to the frequency interface, fixing the unit and the logarithmic scale
 * and passing value changes on to one stored callback.
 */
#include "MainWindow/Toolbars/ToolbarFrequencyEditor.h"

#include "Widgets/Editors/NumericEditSpinBox.h"

ToolbarFrequencyEditor::ToolbarFrequencyEditor(QWidget* parent)
    : NumericEditWidget(parent)
{
    // Connected once, the lambda reads the callback at each signal, so one set or replaced later
    // takes effect without reconnecting.
    connect(this, &NumericEditWidget::valueChanged, this, [this](double value) {
        if (m_callback)
            m_callback(value);
    });
}

void ToolbarFrequencyEditor::init(double minimum, double maximum, double value, double step)
{
    NumericEditWidget::init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, minimum, maximum, value, step);
}

void ToolbarFrequencyEditor::setValue(double value)
{
    NumericEditWidget::setValue(value);
}

double ToolbarFrequencyEditor::value() const
{
    return spinBox()->value();
}

void ToolbarFrequencyEditor::setValueChangedCallback(std::function<void(double)> callback)
{
    m_callback = std::move(callback);
}
