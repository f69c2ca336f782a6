#pragma once

#include <QDoubleValidator>

// A QDoubleValidator that also takes a number typed with the other decimal separator ("." where
// the locale writes ",", and the reverse), turning it into the locale's. A text that the base
// validator accepts as a grouped thousand ("1.500" in a "," locale) stays as typed.
class LenientDoubleValidator : public QDoubleValidator {
    Q_OBJECT
public:
    LenientDoubleValidator(double bottom, double top, int decimals, QObject* parent);

    State validate(QString& text, int& position) const override;
};
