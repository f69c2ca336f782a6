#include "Widgets/Editors/LenientDoubleSpinBox.h"

#include "Core/Text/LocaleNumberText.h"

LenientDoubleSpinBox::LenientDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

bool LenientDoubleSpinBox::readsAsGroupedNumber(const QString& text) const
{
    // The grouping test looks at the number, without prefix and suffix.
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    return isThousandsGrouping(number.trimmed(), locale());
}

QString LenientDoubleSpinBox::chooseText(const QString& text) const
{
    const QString repaired = swapDecimalSeparator(text, locale());
    if (repaired.isNull())
        return text;
    if (readsAsGroupedNumber(text)) {
        QString typed = text;
        int position = typed.size();
        if (QDoubleSpinBox::validate(typed, position) != QValidator::Invalid)
            return text;
    }
    return repaired;
}

QValidator::State LenientDoubleSpinBox::validate(QString& text, int& position) const
{
    const QString chosen = chooseText(text);
    if (chosen == text)
        return QDoubleSpinBox::validate(text, position);
    QString repaired = chosen;
    const QValidator::State state = QDoubleSpinBox::validate(repaired, position);
    text = repaired;
    return state;
}

double LenientDoubleSpinBox::valueFromText(const QString& text) const
{
    // The same choice as validate, so that a grouped number that validated as
    // typed is also read as typed.
    return QDoubleSpinBox::valueFromText(chooseText(text));
}
