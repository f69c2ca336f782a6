/*
 * Forwards the controller's calls to the number editor and hands value changes back through one
 * replaceable callback.
 */
#include "Dialogs/Options/Scale/FrequencyEditWidget.h"

#include "Widgets/Editors/NumericEditSpinBox.h"

FrequencyEditWidget::FrequencyEditWidget(QWidget* parent)
    : NumericEditWidget(parent)
{
    connect(this, &NumericEditWidget::valueChanged, this, [this](double value) {
        // Looked up at each change, so the callback may be set later; calling an empty one would
        // throw.
        if (m_callback)
            m_callback(value);
    });
}

void FrequencyEditWidget::init(double minimum, double maximum, double value, double step)
{
    NumericEditWidget::init(NumericUnit::Hertz, 0, NumericScale::Logarithmic, minimum, maximum, value, step);
}

void FrequencyEditWidget::setValue(double value)
{
    // The qualified name is needed, or this would call itself.
    NumericEditWidget::setValue(value);
}

double FrequencyEditWidget::value() const
{
    return spinBox()->value();
}

void FrequencyEditWidget::setValueChangedCallback(std::function<void(double)> callback)
{
    m_callback = std::move(callback);
}
