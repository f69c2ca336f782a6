/*
 * Rewrites text typed with the other decimal separator into the locale's form before the base
 * validator judges it.
 */
#include "Dialogs/Export/Video/LenientDoubleValidator.h"

#include "Core/Text/LocaleNumberText.h"

LenientDoubleValidator::LenientDoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State LenientDoubleValidator::validate(QString& text, int& position) const
{
    const QString swapped = swapDecimalSeparator(text, locale());
    if (!swapped.isNull()) {
        bool keep = false;
        // The base check runs on copies because validate may edit its arguments; any verdict but
        // Invalid keeps the text.
        if (isThousandsGrouping(text, locale())) {
            QString copy = text;
            int copyPosition = position;
            keep = QDoubleValidator::validate(copy, copyPosition) != Invalid;
        }
        if (!keep)
            text = swapped;
    }
    return QDoubleValidator::validate(text, position);
}
