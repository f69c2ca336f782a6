/*
 * Keeps a spin box and the slider behind its partner button in step. A changed value goes to
 * updateSliderFromValue, which divides it by the step and moves the slider without a report. A
 * slider movement comes back through setValueFromSlider, which multiplies by the step, writes the
 * box silently and then emits the value itself. The partner is null until configure has run, so
 * the other methods check it first. Keys and double clicks are caught on the line edit, before it
 * acts on them.
 */
#include "Widgets/Editors/NumericEditSpinBox.h"

#include "Widgets/Editors/NumericEditButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

NumericEditSpinBox::NumericEditSpinBox(QWidget* parent) : LenientDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, &NumericEditSpinBox::keepCursorBeforeSuffix);
}

void NumericEditSpinBox::configure(NumericEditButton* button, NumericUnit unit, int decimals, NumericScale scale,
    double minimum, double maximum, double value, double step)
{
    m_button = button;
    button->setSpinBox(this);
    // Range, decimals and value would each be able to emit while only half of the setup is done.
    // The earlier blocking states are kept and put back, so a caller that had already blocked
    // either object finds it still blocked.
    const bool boxBlocked = blockSignals(true);
    const bool buttonBlocked = button->blockSignals(true);

    button->setToolTip(toolTip());
    button->setScale(scale);
    // Decimals come before range and value because the spin box rounds both to the decimals in
    // force when they are set.
    setDecimals(decimals);
    setRange(minimum, maximum);
    // The slider counts steps, so the step must not be zero: a range of 0 to 10 with step 0.5
    // becomes 0 to 20.
    button->setSliderRange(minimum / step, maximum / step);
    setValue(value);
    button->setSliderFromValue(value / step);
    setSingleStep(step);
    setUnit(unit);

    // Unique connections let configure run again with the same button without each change being
    // handled twice.
    connect(this, &QDoubleSpinBox::valueChanged, this, &NumericEditSpinBox::updateSliderFromValue,
        Qt::UniqueConnection);
    connect(button, &NumericEditButton::valueChanged, this, &NumericEditSpinBox::setValueFromSlider,
        Qt::UniqueConnection);

    button->blockSignals(buttonBlocked);
    blockSignals(boxBlocked);
}

void NumericEditSpinBox::setUnit(NumericUnit unit)
{
    // Only the two angle-limit units set a prefix, so a box that changes from one of them to
    // another unit must lose it here.
    setPrefix(QString());
    switch (unit) {
    case NumericUnit::None:
        setSuffix(QString());
        break;
    case NumericUnit::Hertz:
        setSuffix(QStringLiteral(" Hz"));
        break;
    case NumericUnit::Percent:
        setSuffix(tr("%"));
        break;
    case NumericUnit::Decibel:
        setSuffix(QStringLiteral(" dB"));
        break;
    case NumericUnit::Cent:
        setSuffix(QLatin1Char(' ') + tr("cent"));
        break;
    case NumericUnit::Millisecond:
        setSuffix(QStringLiteral(" ms"));
        break;
    case NumericUnit::Second:
        setSuffix(QStringLiteral(" s"));
        break;
    case NumericUnit::Minute:
        setSuffix(QLatin1Char(' ') + tr("min"));
        break;
    case NumericUnit::Centimetre:
        setSuffix(QStringLiteral(" cm"));
        break;
    case NumericUnit::StepsPerSecond:
        setSuffix(QLatin1Char(' ') + tr("steps/s"));
        break;
    case NumericUnit::Degree:
        setSuffix(QStringLiteral("\u00B0"));
        break;
    case NumericUnit::DegreeAbove:
        setPrefix(QStringLiteral("> "));
        setSuffix(QStringLiteral("\u00B0"));
        break;
    case NumericUnit::DegreeBelow:
        setPrefix(QStringLiteral("< "));
        setSuffix(QStringLiteral("\u00B0"));
        break;
    case NumericUnit::Metre:
        setSuffix(QStringLiteral(" m"));
        break;
    case NumericUnit::Times:
        setSuffix(QStringLiteral("\u00D7"));
        break;
    }
}

void NumericEditSpinBox::setToolTipWithButton(const QString& text)
{
    if (m_button)
        m_button->setToolTip(text);
    setToolTip(text);
}

void NumericEditSpinBox::setVisible(bool visible)
{
    LenientDoubleSpinBox::setVisible(visible);
    if (m_button)
        m_button->setVisible(visible);
}

void NumericEditSpinBox::updateSliderFromValue(double value)
{
    const QSignalBlocker blocker(this);
    if (m_button)
        m_button->setSliderFromValue(value / singleStep());
}

// The box is written under a blocker and the signal is sent by hand, so each slider report gives
// exactly one valueChanged: 3 steps of 0.5 emit 1.5. That signal also runs updateSliderFromValue,
// which ends the round because it moves the slider silently.
void NumericEditSpinBox::setValueFromSlider(double stepUnits)
{
    {
        const QSignalBlocker blocker(this);
        setValue(stepUnits * singleStep());
    }
    emit valueChanged(stepUnits * singleStep());
}

void NumericEditSpinBox::keepCursorBeforeSuffix()
{
    if (suffix().isEmpty())
        return;
    QLineEdit* edit = lineEdit();
    // For "12.5 Hz" this is 7 characters minus 3, so the cursor may stand at 4 at most, right
    // after the number.
    const int end = std::max(0, static_cast<int>(edit->text().size() - suffix().size()));
    // Moving the cursor emits cursorPositionChanged and enters this method again; the second pass
    // finds it at the end position and stops.
    if (edit->cursorPosition() > end)
        edit->setCursorPosition(end);
}

bool NumericEditSpinBox::isInDialog() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (qobject_cast<QDialog*>(ancestor))
            return true;
    }
    return false;
}

// Accepting a shortcut override claims the key for the focused widget as an ordinary key press;
// leaving it ignored lets a matching shortcut run. The return value only says that the key was
// dealt with here, so callers must read the accepted flag separately.
bool NumericEditSpinBox::handleShortcutOverride(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        if (isInDialog()) {
            event->accept();
            return true;
        }
        // Not handled and not passed on: the application's shortcut on Space
        // takes effect.
        event->ignore();
        return true;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Taking the focus away and back commits the typed text.
        lineEdit()->clearFocus();
        lineEdit()->setFocus(Qt::OtherFocusReason);
        event->accept();
        return true;
    }
    return false;
}

bool NumericEditSpinBox::event(QEvent* event)
{
    // An ignored Space must not go on to the base class, where the line edit would claim it as
    // typed text.
    if (event->type() == QEvent::ShortcutOverride && handleShortcutOverride(static_cast<QKeyEvent*>(event)))
        return event->isAccepted();
    return LenientDoubleSpinBox::event(event);
}

bool NumericEditSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    // The line edit has the focus, so shortcut overrides reach it first.
    if (watched == lineEdit() && event->type() == QEvent::ShortcutOverride
        && handleShortcutOverride(static_cast<QKeyEvent*>(event)))
        return true;
    // Selects everything before the suffix, so that typing replaces the number and leaves the
    // unit; a prefix is part of the selection.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        QLineEdit* edit = lineEdit();
        const int length = std::max(0, static_cast<int>(edit->text().size() - suffix().size()));
        edit->setSelection(0, length);
        return true;
    }
    return LenientDoubleSpinBox::eventFilter(watched, event);
}
