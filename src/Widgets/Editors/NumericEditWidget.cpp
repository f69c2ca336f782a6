/*
 * Joins a spin box and its arrow button into one field and passes the box's valueChanged on as its
 * own. Setup goes through the box's configure, which also sets up the button.
 */
#include "Widgets/Editors/NumericEditWidget.h"

#include "Widgets/Editors/NumericEditButton.h"
#include "Widgets/Editors/NumericEditSpinBox.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

NumericEditWidget::NumericEditWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_spinBox(new NumericEditSpinBox(this))
    , m_button(new NumericEditButton(this))
{
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_spinBox);
    m_layout->addWidget(m_button);
    setFocusPolicy(Qt::WheelFocus);
    // Focus given to the whole editor lands in the spin box, so callers need not know about the
    // inner widgets.
    setFocusProxy(m_spinBox);
    setSizePolicy(m_spinBox->sizePolicy());
    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, &NumericEditWidget::valueChanged);
}

void NumericEditWidget::init(
    NumericUnit unit, int decimals, NumericScale scale, double minimum, double maximum, double value, double step)
{
    m_spinBox->configure(m_button, unit, decimals, scale, minimum, maximum, value, step);
}

void NumericEditWidget::initInteger(int minimum, int maximum, int value, NumericUnit unit)
{
    init(unit, 0, NumericScale::Linear, minimum, maximum, value, 1.0);
}

void NumericEditWidget::setValue(double value)
{
    // With the box blocked, its own link to the slider does not run either, which is why the
    // slider is moved explicitly below.
    const QSignalBlocker widgetBlocker(this);
    {
        const QSignalBlocker boxBlocker(m_spinBox);
        m_spinBox->setValue(value);
    }
    m_button->setSliderFromValue(value / m_spinBox->singleStep());
}
